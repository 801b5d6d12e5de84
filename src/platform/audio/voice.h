// One voice of the mixer: a sound kept in memory, its fades as it is paused, resumed or stopped, and the tail
// of what the voice played before, fading out beside it. It knows nothing of the device.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace skyclash {

class Voice {
public:
    /// The device's, at which the sounds are kept: frames a second.
    static constexpr int sampleRate = 44100;
    static constexpr int stereo = 2;
    /// The kept sounds are 16-bit.
    static constexpr float fullScale = 32767;

    /// Plays the interleaved stereo `samples` from their start, at once, and lets what the voice played
    /// fade out beside them rather than be cut off. A sound that `stepsBack` does so under a call.
    void start(std::span<const std::int16_t> samples, bool loops, bool stepsBack);
    void stop();
    void pause();
    void resume();

    /// Playing a sound that has not been stopped, paused or not: as far as the game is concerned, the voice
    /// is taken, and the sound is still its.
    bool taken() const { return playing_.holdsItsVoice(); }
    bool heard() const { return playing_.heard(); }
    /// A call that is heard steps every other sound back.
    bool stepsTheRestBack() const { return heard() && !playing_.stepsBack; }
    /// With nothing left on it to play, not even a paused sound or a tail.
    bool idle() const { return playing_.over() && fading_.over() && tailLength_ == 0; }

    /// Adds the voice's next frame to `out`, what steps back under a call `stepBackLevel` times.
    void mixInto(std::span<float, stereo> out, float stepBackLevel);

private:
    /// A sound stopped or paused fades out over 5 ms rather than stopping dead, which would tick; one resumed
    /// fades in again. A sound that starts is heard at once, as its own onset is short.
    static constexpr float fadeEachFrame = 200.F / sampleRate;

    /// How many frames a sound goes on for once stopped, at the most: those of a whole fade, counted as they
    /// are mixed.
    static constexpr std::size_t longestFade = [] {
        std::size_t frames = 0;
        for (float presence = 1; presence > 0; presence = std::max(presence - fadeEachFrame, 0.F)) ++frames;
        return frames;
    }();

    /// Where one sound has got to, and how present it is: it fades in or out over a few milliseconds as it
    /// is resumed, paused or stopped.
    struct Playhead {
        std::span<const std::int16_t> samples;  ///< Empty once the sound is over.
        std::size_t next = 0;                   ///< The next sample, left of a pair.
        bool loops = false;
        bool stepsBack = false;
        bool stopped = false;  ///< It fades out and is then over.
        bool paused = false;   ///< It fades out and then waits where it is.
        bool begun = false;    ///< Some of it has been mixed, so it must not stop dead.
        float presence = 1;

        bool over() const { return samples.empty(); }
        bool holdsItsVoice() const { return !over() && !stopped; }
        bool heard() const { return holdsItsVoice() && !paused; }
        /// Adds this frame of the sound to `out`, `level` times, and moves on.
        void mixInto(std::span<float, stereo> out, float level);
    };

    /// One frame of the tail. What steps back under a call is kept apart, as the step can change while the
    /// tail plays.
    struct TailFrame {
        std::array<float, stereo> stepsBack{};
        std::array<float, stereo> steady{};
    };

    /// Mixes the rest of the fade of a stopped sound into the tail now.
    void mixAhead(Playhead sound);
    void mixTailInto(std::span<float, stereo> out, float stepBackLevel);

    Playhead playing_;
    Playhead fading_;  ///< What the voice played before, fading out beside the newcomer.
    /// What is left to play of the fades of the sounds before that, mixed ahead. It is a ring: it goes on
    /// from `tailStart_` for `tailLength_` frames, and is clear elsewhere.
    std::array<TailFrame, longestFade> tail_{};
    std::size_t tailStart_ = 0;
    std::size_t tailLength_ = 0;
};

}  // namespace skyclash
