// A child process whose output can be watched. It never outlives its owner.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/harness/scratch_folder.h"

namespace skyclash::test {

using Seconds = std::chrono::duration<double>;
using Words = std::vector<std::string>;
/// Changes to the environment. An empty value removes the variable.
using Environment = std::map<std::string, std::string>;

/// Far longer than anything takes, even under the sanitizers on a busy machine.
inline constexpr Seconds patience{90};

/// Whether `done` came to hold in time.
bool eventually(auto done, Seconds limit = patience) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class Process {
public:
    explicit Process(const Words& command, const Environment& environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Standard output and standard error so far.
    std::string output() const { return folder_.read("output"); }
    /// Whether the text has been written since the last time that this returned true.
    bool hasSaid(std::string_view text);
    /// Throws, quoting the output, if the process ends or stays silent instead.
    void awaitOutput(std::string_view text);

    bool running();
    /// The exit status, or 128 plus the signal that killed it. Throws if the process does not end.
    int wait();
    /// Sends SIGTERM, and waits.
    int terminate();

    /// Of all its threads.
    Seconds processorTime() const;
    double residentMegabytes() const { return megabytesOf("VmRSS:"); }
    double peakMegabytes() const { return megabytesOf("VmHWM:"); }

private:
    double megabytesOf(std::string_view field) const;

    ScratchFolder folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
    std::size_t heard_ = 0;
};

}  // namespace skyclash::test
