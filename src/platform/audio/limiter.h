// The last stage of the mix: it sets the level of the sum of the voices, and never lets it past a ceiling.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace skyclash {

class Limiter {
public:
    /// One decibel under full scale.
    static constexpr float ceiling = 0.891F;

    explicit Limiter(float gain) : gain_(gain) {}

    /// Takes interleaved stereo. A peak turns both sides down at once, and they come back gently.
    void process(std::span<float> samples) {
        for (; samples.size() >= 2; samples = samples.subspan(2)) {
            const float left = gain_ * samples[0];
            const float right = gain_ * samples[1];
            peak_ = std::max({ceiling, peak_ * release, std::abs(left), std::abs(right)});
            samples[0] = left * ceiling / peak_;
            samples[1] = right * ceiling / peak_;
        }
    }

private:
    /// What is left of a peak after one frame, a sample of each side: six decibels come back in about a sixth
    /// of a second.
    static constexpr float release = 0.9999F;

    float gain_;
    float peak_ = ceiling;
};

}  // namespace skyclash
