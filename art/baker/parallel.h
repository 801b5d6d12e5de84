// Spreads independent jobs over every core.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace skyclash::art {

/// Calls `job(i)` for every i below `count`. An exception thrown by a job is thrown again from here.
template <typename Job>
void inParallel(std::size_t count, const Job& job) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < count; i = next++) job(i);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace skyclash::art
