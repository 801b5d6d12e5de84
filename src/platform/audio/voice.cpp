// How a voice mixes its sound and the tail of the one before, frame by frame.
#include "platform/audio/voice.h"

#include <algorithm>

namespace skyclash {
namespace {

// A sound stopped or paused fades out over 5 ms rather than stopping dead, which would tick; one resumed
// fades in again. A sound that starts is heard at once, as its own onset is short.
constexpr float fadeEachFrame = 200.F / Voice::sampleRate;

}  // namespace

void Voice::start(std::span<const std::int16_t> samples, bool loops, bool stepsBack) {
    if (!playing_.over()) {
        fading_ = playing_;
        fading_.stopped = true;
    }
    playing_ = {.samples = samples, .loops = loops, .stepsBack = stepsBack};
}

void Voice::stop() {
    playing_.stopped = true;
}

void Voice::pause() {
    playing_.paused = true;
}

void Voice::resume() {
    playing_.paused = false;
}

void Voice::mixInto(std::span<float, stereo> out, float stepBackLevel) {
    for (Playhead* playhead : {&playing_, &fading_}) {
        if (!playhead->over()) playhead->mixInto(out, playhead->stepsBack ? stepBackLevel : 1);
    }
}

void Voice::Playhead::mixInto(std::span<float, stereo> out, float level) {
    if (paused && presence == 0) {
        // Paused into silence, it waits where it is, unless it has been stopped since.
        if (stopped) samples = {};
        return;
    }
    const bool fadesOut = stopped || paused;
    presence = std::clamp(presence + (fadesOut ? -fadeEachFrame : fadeEachFrame), 0.F, 1.F);
    const float gain = level * presence / fullScale;
    out[0] += gain * static_cast<float>(samples[next]);
    out[1] += gain * static_cast<float>(samples[next + 1]);
    next += stereo;
    if (next + 1 >= samples.size()) {
        next = 0;
        if (!loops) samples = {};
    }
    if (stopped && presence == 0) samples = {};
}

}  // namespace skyclash
