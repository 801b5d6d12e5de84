// The audio port on SDL_mixer: effects from memory on a fixed number of voices, and one streamed track.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <future>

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
    using Effects = std::map<std::string_view, Owned<Mix_Chunk, Mix_FreeChunk>>;

    /// What a channel of the mixer was last given.
    struct Voice {
        Sound sound;
        int priority = 0;
        std::uint64_t order = 0;
    };

    bool openDevice();
    std::filesystem::path fileOf(Sound sound) const;
    Effects decode(std::span<const Sound> catalog) const;
    void playTrack(Sound track, int loops);
    void playEffect(Sound effect, int priority, int loops);
    std::optional<int> channelFor(int priority) const;
    void forEachChannelOf(Sound sound, auto action) const;

    std::filesystem::path folder_;
    Limiter limiter_;  ///< Belongs to the audio thread while the device is open.
    bool open_ = false;
    std::shared_future<Effects> effects_;
    std::array<Voice, voiceCount> voices_;
    std::uint64_t effectsStarted_ = 0;
    Owned<Mix_Music, Mix_FreeMusic> stream_;
    Sound track_;  ///< What `stream_` holds.
};

}  // namespace skyclash
