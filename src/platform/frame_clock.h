// Says when frames are due, so that the game's speed is the same on every display.
#pragma once

#include <algorithm>
#include <chrono>

namespace skyclash {

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the lost time is given up: the player must get to see what hits them.
    static constexpr int mostFramesAtOnce = 4;

    /// The first frame is due at once.
    FrameClock(int framesPerSecond, Clock::time_point now)
        : period_(Clock::duration(std::chrono::seconds(1)) / framesPerSecond), next_(now) {}

    Clock::time_point nextFrame() const { return next_; }

    /// The number of frames to run now. They count as run.
    int takeDueFrames(Clock::time_point now) {
        if (now < next_) return 0;
        const auto due = (now - next_) / period_ + 1;
        next_ += due * period_;
        return static_cast<int>(std::min<Clock::rep>(due, mostFramesAtOnce));
    }

    /// Gives up all lost time, as after loading.
    void forgetDelay(Clock::time_point now) { next_ = std::max(next_, now); }

private:
    Clock::duration period_;
    Clock::time_point next_;
};

}  // namespace skyclash
