// The last stage of the mix: it brings the quiet sum of the voices up to level, and never past a ceiling.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace skyclash {

class Limiter {
public:
    /// One decibel under full scale.
    static constexpr float ceiling = 29200;

    explicit Limiter(float gain) : gain_(gain) {}

    /// Takes interleaved stereo. A peak turns both sides down at once, and they come back gently.
    void process(std::span<std::int16_t> samples) {
        for (; samples.size() >= 2; samples = samples.subspan(2)) {
            const float left = gain_ * static_cast<float>(samples[0]);
            const float right = gain_ * static_cast<float>(samples[1]);
            peak_ = std::max({ceiling, peak_ * release, std::abs(left), std::abs(right)});
            samples[0] = static_cast<std::int16_t>(left * ceiling / peak_);
            samples[1] = static_cast<std::int16_t>(right * ceiling / peak_);
        }
    }

private:
    /// What is left of a peak after one sample: six decibels come back in about a sixth of a second.
    static constexpr float release = 0.9999F;

    float gain_;
    float peak_ = ceiling;
};

}  // namespace skyclash
