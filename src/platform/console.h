// The game's messages to the terminal: warnings always, the debug log when asked for.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

#include "runtime/ports.h"

namespace skyclash {

class Console final : public DebugLog {
public:
    Console(std::ostream& out, bool verbose) : out_(out), verbose_(verbose) {}

    void write(std::string_view message) override;
    /// Something went wrong, and play goes on.
    void warn(std::string_view message);

private:
    std::ostream& out_;
    bool verbose_;
};

/// The standard error stream as it is when the libraries are not silenced: a copy of it is kept aside, so
/// that what the game itself writes here reaches the player even while `QuietLibraries` is in force on any
/// thread. Each line goes out in one piece.
class Terminal {
public:
    Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

    std::ostream& stream() { return stream_; }

private:
    class Lines final : public std::streambuf {
    public:
        explicit Lines(int descriptor) : descriptor_(descriptor) {}

    protected:
        int_type overflow(int_type character) override;
        std::streamsize xsputn(const char* text, std::streamsize size) override;
        int sync() override;

    private:
        int descriptor_;
        std::string line_;
    };

    int descriptor_;
    Lines lines_;
    std::ostream stream_;
};

/// Sends the standard error stream to nowhere while any of these lives, on whichever thread. The system's
/// sound, display and picture libraries complain there in their own words, which would bury the one line
/// that helps; the game names a missing or damaged file itself, through a `Terminal`. Each holds it for the
/// work of a library that makes such chatter, and the last to end gives the stream back.
class QuietLibraries {
public:
    QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;
    ~QuietLibraries();
};

}  // namespace skyclash
