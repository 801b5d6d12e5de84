// Opens the audio device, decodes the effects, and decides which sound gets a voice.
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

#include "platform/background.h"

namespace skyclash {
namespace {

constexpr int sampleRate = Voice::sampleRate;
constexpr int stereo = Voice::stereo;
constexpr int samplesPerBuffer = 1024;

// The voices are mixed in floating point, which has room for any sum at full resolution, and the limiter
// sets the level of the whole once.
constexpr float masterLevel = 0.8F;

// The music and the effects step back under a call, and forward again, over a fiftieth of a second.
constexpr float stepBackEachFrame = 50.F / sampleRate;

std::span<float> samplesOf(void* bytes, int size) {
    return {static_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)};
}

}  // namespace

Mixer::Mixer(std::filesystem::path folder, std::span<const Sound> catalog, Console& console)
    : folder_(std::move(folder)), limiter_(masterLevel) {
    for (const Sound sound : catalog) {
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(fileOf(sound), ignored)) {
            throw PlatformError("the sound " + fileOf(sound).string() + " is missing");
        }
    }
    if (!openDevice()) {
        console.warn(std::string("no audio device, so the game is silent: ") + SDL_GetError());
        return;
    }
    effects_ = inBackground([this, catalog] { return decode(catalog); });
}

Mixer::~Mixer() {
    if (open_) {
        // SDL_mixer keeps its post-mix function across a close and the next open, so it is taken back first.
        // The library sets it under the device's lock, so once this returns the audio thread is done with us.
        Mix_SetPostMix(nullptr, nullptr);
        stream_.reset();
        effects_.wait();
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(Sound sound, int priority, Repeat repeat) {
    if (!open_) return;
    if (sound.kind == Sound::Kind::Music) {
        playTrack(sound, repeat == Repeat::Loop ? -1 : 0);
    } else {
        playEffect(sound, priority, repeat == Repeat::Loop);
    }
}

void Mixer::forEachVoiceOf(Sound sound, auto action) {
    const std::scoped_lock turn(turns_);
    for (Channel& channel : channels_) {
        if (channel.sound == sound) action(channel.voice);
    }
}

void Mixer::stop(Sound sound) {
    if (sound == track_) stream_.reset();
    forEachVoiceOf(sound, [](Voice& voice) { voice.stop(); });
}

void Mixer::stopAll() {
    stream_.reset();
    const std::scoped_lock turn(turns_);
    for (Channel& channel : channels_) channel.voice.stop();
}

void Mixer::pause(Sound sound) {
    if (sound == track_) Mix_PauseMusic();
    forEachVoiceOf(sound, [](Voice& voice) { voice.pause(); });
}

void Mixer::resume(Sound sound) {
    if (sound == track_) Mix_ResumeMusic();
    forEachVoiceOf(sound, [](Voice& voice) { voice.resume(); });
}

bool Mixer::isPlaying(Sound sound) const {
    if (sound == track_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0) return true;
    const std::scoped_lock turn(turns_);
    return std::ranges::any_of(channels_, [sound](const Channel& channel) {
        return channel.sound == sound && channel.voice.heard();
    });
}

bool Mixer::openDevice() {
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, stereo, samplesPerBuffer, nullptr, 0) == 0;
    if (!open_) return false;
    Mix_Init(MIX_INIT_OGG);  // Now, or two threads could both start the decoder on their first file.
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    Mix_SetPostMix(finishMix, this);
    return true;
}

// SDL_mixer has mixed the music alone by now: it plays no effect, as its own path for stepping a voice
// back would copy that voice into new memory at every buffer.
void Mixer::finishMix(void* mixer, Uint8* bytes, int size) {
    auto& self = *static_cast<Mixer*>(mixer);
    const std::span<float> samples = samplesOf(bytes, size);
    {
        const std::scoped_lock turn(self.turns_);
        self.mixEffects(samples);
    }
    self.limiter_.process(samples);
}

// Frame by frame, so that a call steps the rest back from its first frame and a sound ends on its last.
void Mixer::mixEffects(std::span<float> samples) {
    const auto levelUnder = [this](float under) { return 1 - stepBack_ * (1 - under); };
    for (; samples.size() >= stereo; samples = samples.subspan(stereo)) {
        const bool callHeard = std::ranges::any_of(
            channels_, [](const Channel& channel) { return channel.voice.stepsTheRestBack(); });
        stepBack_ = std::clamp(stepBack_ + (callHeard ? stepBackEachFrame : -stepBackEachFrame), 0.F, 1.F);
        samples[0] *= levelUnder(musicLevelUnderCall);
        samples[1] *= levelUnder(musicLevelUnderCall);
        const float effectLevel = levelUnder(levelUnderCall);
        for (Channel& channel : channels_) {
            if (!channel.voice.idle()) channel.voice.mixInto(samples.first<stereo>(), effectLevel);
        }
    }
}

std::filesystem::path Mixer::fileOf(Sound sound) const {
    return folder_ / (std::string(sound.name) + ".ogg");
}

Mixer::Effects Mixer::decode(std::span<const Sound> catalog) const {
    Effects effects;
    for (const Sound sound : catalog) {
        if (sound.kind == Sound::Kind::Music) continue;
        const Owned<Mix_Chunk, Mix_FreeChunk> decoded(Mix_LoadWAV(fileOf(sound).c_str()));
        if (!decoded) failWithSdlError("cannot load the sound " + fileOf(sound).string());
        const std::span<const float> samples = samplesOf(decoded->abuf, static_cast<int>(decoded->alen));
        std::vector<std::int16_t>& kept = effects[sound.name];
        kept.reserve(samples.size());
        for (const float sample : samples) {
            kept.push_back(
                static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.F, 1.F) * Voice::fullScale)));
        }
    }
    return effects;
}

void Mixer::playTrack(Sound track, int loops) {
    stream_.reset(Mix_LoadMUS_RW(SDL_RWFromFile(fileOf(track).c_str(), "rb"), SDL_TRUE));
    if (!stream_) failWithSdlError("cannot load the track " + fileOf(track).string());
    track_ = track;
    Mix_PlayMusic(stream_.get(), loops);
}

void Mixer::playEffect(Sound effect, int priority, bool loops) {
    const std::vector<std::int16_t>& samples = effects_.get().at(effect.name);
    const std::scoped_lock turn(turns_);
    const auto channel = channelFor(priority);
    if (!channel) return;
    Channel& taken = channels_.at(*channel);
    taken.voice.start(samples, loops, effect.kind != Sound::Kind::Announcer);
    taken.sound = effect;
    taken.priority = priority;
    taken.order = ++effectsStarted_;
}

// A free voice; failing that, the oldest of the least important, unless even that outranks the newcomer.
std::optional<int> Mixer::channelFor(int priority) const {
    const auto free =
        std::ranges::find_if(channels_, [](const Channel& channel) { return !channel.voice.taken(); });
    if (free != channels_.end()) return static_cast<int>(free - channels_.begin());
    const auto* weakest = std::ranges::min_element(
        channels_, {}, [](const Channel& channel) { return std::tuple(channel.priority, channel.order); });
    if (weakest->priority > priority) return std::nullopt;
    return static_cast<int>(weakest - channels_.begin());
}

}  // namespace skyclash
