// What SDL's disk audio driver has written: the game's output, as floating-point stereo at 44100 Hz.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "tests/harness/scratch_folder.h"

namespace skyclash::test {

inline constexpr int sampleRate = 44100;

/// The left channel, with full scale at 1.
inline std::vector<double> readRecording(const std::filesystem::path& file) {
    const std::string bytes = contentsOf(file);
    std::vector<float> stereo(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), std::span(stereo).size_bytes(),
                static_cast<char*>(static_cast<void*>(stereo.data())));
    std::vector<double> left;
    for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

inline double peakOf(std::span<const double> samples) {
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The largest step from one sample to the next. A step as large as the level is heard as a tick.
inline double largestStep(std::span<const double> samples) {
    double largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

/// The amplitude of one pitch in the samples.
inline double amplitudeOf(double hertz, std::span<const double> samples) {
    std::complex<double> sum;
    double phase = 0;
    for (const double sample : samples) {
        sum += sample * std::polar(1.0, phase);
        phase += 2 * std::numbers::pi * hertz / sampleRate;
    }
    return 2 * std::abs(sum) / static_cast<double>(samples.size());
}

}  // namespace skyclash::test
