// The pace of the game, whatever the display and the machine do.
#include "platform/frame_clock.h"

#include <gtest/gtest.h>

namespace skyclash {
namespace {

using namespace std::chrono_literals;
// The clock is told the time at each call, so the tests run through minutes of play without
// waiting.
constexpr FrameClock::Clock::time_point start;

TEST(FrameClock, KeepsItsRateOnEveryDisplay) {
    for (const int frameRate : {10, 30, 120}) {
        for (const int displayRate : {50, 60, 144}) {
            FrameClock clock(frameRate, start);
            int frames = 0;
            for (int refresh = 0; refresh < 100 * displayRate; ++refresh) {
                // Multiplying before dividing keeps the rounding below a microsecond at every
                // refresh, instead of letting it add up over the 100 seconds.
                frames += clock.takeDueFrames(start + refresh * 1'000'000us / displayRate);
            }
            EXPECT_NEAR(frames, 100 * frameRate, 3) << frameRate << " on " << displayRate;
        }
    }
}

TEST(FrameClock, MakesUpLittleAfterAStallAndNothingAfterLoading) {
    FrameClock clock(30, start);
    EXPECT_EQ(clock.takeDueFrames(start + 5s), FrameClock::mostFramesAtOnce);
    // Of the 150 frames missed in 5 seconds, those beyond the limit are dropped, not owed to the
    // next call.
    EXPECT_EQ(clock.takeDueFrames(start + 5s), 0);

    clock.forgetDelay(start + 6s);
    EXPECT_EQ(clock.takeDueFrames(start + 6s), 1);
}

}  // namespace
}  // namespace skyclash
