// How a voice mixes its sound and the fades of those before, frame by frame.
#include "platform/audio/voice.h"

#include <algorithm>

namespace skyclash {

// What the voice had fades out beside the newcomer rather than being cut off. Handed on again within that
// fade, the voice moves the fade on into the tail, which has room for any number of them, so that no sound
// ever stops dead. The fade of a sound that was never mixed just goes: none of it was heard, so nothing is
// cut, and in a burst of sounds given at once their fades would only add up into a blare.
void Voice::start(std::span<const std::int16_t> samples, bool loops, bool stepsBack) {
    if (!playing_.over()) {
        if (fading_.begun && !fading_.over()) mixAhead(fading_);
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
    if (tailLength_ > 0) mixTailInto(out, stepBackLevel);
}

// On the game's thread, and at most a fade's worth of frames, so that the audio thread need only add them.
void Voice::mixAhead(Playhead sound) {
    std::size_t frames = 0;
    for (; !sound.over() && frames < tail_.size(); ++frames) {
        TailFrame& frame = tail_[(tailStart_ + frames) % tail_.size()];
        sound.mixInto(sound.stepsBack ? frame.stepsBack : frame.steady, 1);
    }
    tailLength_ = std::max(tailLength_, frames);
}

void Voice::mixTailInto(std::span<float, stereo> out, float stepBackLevel) {
    TailFrame& frame = tail_[tailStart_];
    for (std::size_t side = 0; side < stereo; ++side)
        out[side] += stepBackLevel * frame.stepsBack[side] + frame.steady[side];
    frame = {};
    tailStart_ = (tailStart_ + 1) % tail_.size();
    --tailLength_;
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
    begun = true;
    next += stereo;
    if (next + 1 >= samples.size()) {
        next = 0;
        if (!loops) samples = {};
    }
    if (stopped && presence == 0) samples = {};
}

}  // namespace skyclash
