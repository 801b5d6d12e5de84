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

/// Discards the standard error stream while it lives. The system's sound and display libraries complain
/// there at length while SDL tries one after another, which would bury the one line that helps.
class QuietDrivers {
public:
    QuietDrivers();
    QuietDrivers(const QuietDrivers&) = delete;
    QuietDrivers& operator=(const QuietDrivers&) = delete;
    ~QuietDrivers();

private:
    int original_;
};

}  // namespace skyclash
