// The audio port: effects from memory on a fixed number of voices, mixed here, and one track that SDL_mixer
// streams.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <future>
#include <mutex>
#include <vector>

#include "platform/audio/limiter.h"
#include "platform/audio/voice.h"
#include "platform/console.h"
#include "platform/quiet_libraries.h"
#include "platform/sdl.h"

namespace skyclash {

class Mixer final : public Audio {
public:
    static constexpr int voiceCount = 15;
    /// While the announcer speaks, every other effect steps back, so that a call is heard over the first
    /// blows of a fight.
    static constexpr float levelUnderCall = 0.4F;  // -8 dB
    /// And so does the music, by as much: a speech recogniser understands the calls over every track from
    /// there on, and hardly better from further down.
    static constexpr float musicLevelUnderCall = 0.4F;  // -8 dB

    /// Without an audio device it warns once and stays silent. A sound that is missing throws PlatformError
    /// here; a damaged one does when sounds are first played, because they are decoded in the background.
    Mixer(std::filesystem::path folder, std::span<const Sound> catalog, Console& console);
    ~Mixer() override;

    void play(Sound sound, int priority, Repeat repeat) override;
    void stop(Sound sound) override;
    void stopAll() override;
    void pause(Sound sound) override;
    void resume(Sound sound) override;
    bool isPlaying(Sound sound) const override;

private:
    /// The effects as they are kept: 16-bit interleaved stereo at the device's rate. The audio thread mixes
    /// them straight from here.
    using Effects = std::map<std::string_view, std::vector<std::int16_t>>;

    /// A voice, and what the mixer needs to know of the sound that it was last given.
    struct Channel {
        Sound sound;
        int priority = 0;
        std::uint64_t order = 0;
        Voice voice;
    };

    bool openDevice();
    /// Adds the effects to the music that SDL has mixed, steps them back under a call, and limits the sum.
    /// SDL calls it on the audio thread for every buffer.
    static void finishMix(void* mixer, Uint8* bytes, int size);
    void mixEffects(std::span<float> samples);
    std::filesystem::path fileOf(Sound sound) const;
    Effects decode(std::span<const Sound> catalog) const;
    void playTrack(Sound track, int loops);
    void playEffect(Sound effect, int priority, bool loops);
    std::optional<int> channelFor(int priority) const;
    void forEachVoiceOf(Sound sound, auto action);

    std::filesystem::path folder_;
    QuietAlsa quietAlsa_;

    // These belong to the audio thread while the device is open.
    Limiter limiter_;
    float stepBack_ = 0;  ///< How far the call has stepped the other sounds back, from 0 to all the way.

    // The game's thread and the audio thread take turns at these.
    mutable std::mutex turns_;
    std::array<Channel, voiceCount> channels_;

    // And these belong to the game's thread.
    bool open_ = false;
    std::shared_future<Effects> effects_;
    std::uint64_t effectsStarted_ = 0;
    Owned<Mix_Music, Mix_FreeMusic> stream_;
    Sound track_;  ///< What `stream_` holds.
};

}  // namespace skyclash
