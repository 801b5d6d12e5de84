// Keeps the chatter of the system libraries that SDL loads off the error stream, by each library's own means,
// and lets Wayland's through once SDL has found its display.
#pragma once

namespace skyclash {

/// A system library, loaded by name while this lives. SDL loads it by the same name when it needs it, and so
/// gets the same one, with whatever was set in it here.
class SystemLibrary {
public:
    explicit SystemLibrary(const char* name);
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;
    ~SystemLibrary();

    /// The function of that name, or null when the library or the function is not there.
    template <typename Function>
    Function* find(const char* name) const {
        // A function is looked up as an address: POSIX guarantees that the two convert.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
        return reinterpret_cast<Function*>(address(name));
    }

private:
    void* address(const char* name) const;

    void* handle_;
};

/// ALSA writes every step of a search for a sound device that is not there, in its own words, which would
/// bury the game's one line about it. While this lives, it is given a handler for its messages that drops
/// them; then its own, which writes them, is given back.
class QuietAlsa {
public:
    QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
    ~QuietAlsa();

private:
    SystemLibrary library_{"libasound.so.2"};
};

/// The Wayland library's messages, which it writes on the error stream. SDL looks for a Wayland display
/// before it settles on another, and the library, finding none, says so there: from the making of this until
/// `displayFound`, they are dropped. From then on each is written whole, in one write, as the library's own
/// handler writes it, which cannot be given back: where the window is on Wayland, a compositor that ends the
/// game gives its reason only in one of them.
class WaylandMessages {
public:
    WaylandMessages();

    /// SDL has settled on a display: every message after this is written.
    void displayFound();

private:
    SystemLibrary library_{"libwayland-client.so.0"};
};

}  // namespace skyclash
