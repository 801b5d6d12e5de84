// The game's messages to the terminal: warnings always, the debug log when asked for.
#pragma once

#include <ostream>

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

/// Discards the standard error stream while it lives. The system's sound, display and picture libraries
/// complain there in their own words, which would bury the one line that helps.
class QuietLibraries {
public:
    QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;
    ~QuietLibraries();

private:
    int original_;
};

}  // namespace skyclash
