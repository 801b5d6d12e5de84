// The audio port on SDL_mixer: effects from memory on a fixed number of voices, and one streamed track.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <future>
#include <vector>

#include "platform/audio/limiter.h"
#include "platform/console.h"
#include "platform/sdl.h"

namespace skyclash {

class Mixer final : public Audio {
public:
    static constexpr int voiceCount = 15;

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
    /// The effects as they are kept: 16-bit samples at the device's rate, half the size of the floats that
    /// the device mixes. A voice widens its sound to floats as it starts it.
    using Effects = std::map<std::string_view, std::vector<std::int16_t>>;

    /// What a channel of the mixer was last given.
    struct Voice {
        Sound sound;
        int priority = 0;
        std::uint64_t order = 0;
        std::vector<float> samples;  ///< The sound, widened; it lives as long as the channel plays it.
        Owned<Mix_Chunk, Mix_FreeChunk> chunk;  ///< Borrows `samples`.
    };

    /// How much of a voice SDL has handed its effects in the buffer that it is mixing. A looping voice comes
    /// in pieces, a new one at each turn of its loop, and each piece is only told its own length.
    struct Handed {
        std::int64_t buffer = -1;  ///< The frame at which that buffer starts.
        std::int64_t frames = 0;
    };

    bool openDevice();
    /// Limits the mix, and counts it. SDL calls it on the audio thread once all voices are mixed.
    static void finishMix(void* mixer, Uint8* bytes, int size);
    /// Lowers an effect while the announcer speaks. SDL calls it on the audio thread for each voice.
    static void stepBackForCall(int channel, void* bytes, int size, void* mixer);
    /// Notes when a call is first mixed. SDL calls it on the audio thread for the announcer's voice.
    static void markCall(int channel, void* bytes, int size, void* mixer);
    float effectLevelAt(std::int64_t frame) const;
    std::filesystem::path fileOf(Sound sound) const;
    Effects decode(std::span<const Sound> catalog) const;
    /// Gives the channel its own copy of the effect in the device's floats, once it is silent.
    Mix_Chunk& load(int channel, const std::vector<std::int16_t>& effect);
    void playTrack(Sound track, int loops);
    void playEffect(Sound effect, int priority, int loops);
    std::optional<int> channelFor(int priority) const;
    void forEachChannelOf(Sound sound, auto action) const;

    std::filesystem::path folder_;
    /// The length of a call just given to a voice, until the audio thread notes when it is heard.
    std::array<std::atomic<std::int64_t>, voiceCount> callsToMark_{};

    // These belong to the audio thread while the device is open.
    Limiter limiter_;
    std::int64_t framesMixed_ = 0;
    std::int64_t callHeardUntil_ = 0;  ///< Where the calls noted so far end.
    std::int64_t callStart_ = 0;       ///< The frames over which the other effects step back.
    std::int64_t callEnd_ = 0;
    std::array<Handed, voiceCount> handed_;

    // And these to the game's thread.
    bool open_ = false;
    std::shared_future<Effects> effects_;
    std::array<Voice, voiceCount> voices_;
    std::uint64_t effectsStarted_ = 0;
    Owned<Mix_Music, Mix_FreeMusic> stream_;
    Sound track_;  ///< What `stream_` holds.
};

}  // namespace skyclash
