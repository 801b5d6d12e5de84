// Keeps the ALSA library's reports of a failed search for a sound device off the error stream.
#pragma once

namespace skyclash {

/// ALSA writes every step of a search for a device that is not there on the error stream, in its own words,
/// which would bury the game's one line about it; it takes a handler for them instead. SDL loads the library
/// by itself, by the same name, so the handler set here is the one that SDL's device hears. While this lives,
/// ALSA says nothing; without ALSA it does nothing.
class QuietAlsa {
public:
    QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
    ~QuietAlsa();

private:
    void* library_ = nullptr;
};

}  // namespace skyclash
