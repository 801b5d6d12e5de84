// Opens the audio device, decodes the effects, and decides which sound gets a voice.
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

#include "platform/background.h"

namespace skyclash {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int samplesPerBuffer = 1024;
constexpr int bytesPerFrame = stereo * sizeof(float);
constexpr float fullScale = 32767;  // The kept effects are 16-bit.

// The voices are mixed in floating point, which has room for any sum at full resolution, and the limiter
// sets the level of the whole once.
constexpr float masterLevel = 0.8F;

// While the announcer speaks, the other effects step back, so that a call is heard over the first blows of
// a fight. The music keeps its level. They step back and forward again over a fiftieth of a second.
constexpr float levelUnderCall = 0.4F;  // -8 dB
constexpr std::int64_t framesOfStep = sampleRate / 50;

constexpr int everyChannel = -1;
constexpr int forever = -1;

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
        stopAll();
        effects_.wait();
        effects_ = {};
        for (Voice& voice : voices_) voice.chunk.reset();  // While the mixer that knows them is open.
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(Sound sound, int priority, Repeat repeat) {
    if (!open_) return;
    const int loops = repeat == Repeat::Loop ? forever : 0;
    if (sound.kind == Sound::Kind::Music) {
        playTrack(sound, loops);
    } else {
        playEffect(sound, priority, loops);
    }
}

void Mixer::forEachChannelOf(Sound sound, auto action) const {
    for (int channel = 0; channel < voiceCount; ++channel) {
        if (voices_.at(channel).sound == sound) action(channel);
    }
}

void Mixer::stop(Sound sound) {
    if (sound == track_) stream_.reset();
    forEachChannelOf(sound, Mix_HaltChannel);
}

void Mixer::stopAll() {
    stream_.reset();
    if (open_) Mix_HaltChannel(everyChannel);
}

void Mixer::pause(Sound sound) {
    if (sound == track_) Mix_PauseMusic();
    forEachChannelOf(sound, Mix_Pause);
}

void Mixer::resume(Sound sound) {
    if (sound == track_) Mix_ResumeMusic();
    forEachChannelOf(sound, Mix_Resume);
}

bool Mixer::isPlaying(Sound sound) const {
    bool heard = sound == track_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
    forEachChannelOf(sound, [&heard](int channel) {
        heard = heard || (Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0);
    });
    return heard;
}

bool Mixer::openDevice() {
    const QuietLibraries quiet;
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, stereo, samplesPerBuffer, nullptr, 0) == 0;
    if (!open_) return false;
    Mix_Init(MIX_INIT_OGG);  // Now, or two threads could both start the decoder on their first file.
    Mix_AllocateChannels(voiceCount);
    Mix_Volume(everyChannel, MIX_MAX_VOLUME);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    Mix_SetPostMix(finishMix, this);
    return true;
}

void Mixer::finishMix(void* mixer, Uint8* bytes, int size) {
    auto& self = *static_cast<Mixer*>(mixer);
    self.limiter_.process(samplesOf(bytes, size));
    self.framesMixed_ += size / bytesPerFrame;
    // Some voices were mixed before a new call was noted, so all of them step back together from the next
    // buffer on, a buffer after the call begins.
    if (self.callHeardUntil_ > self.callEnd_) {
        if (self.framesMixed_ >= self.callEnd_) self.callStart_ = self.framesMixed_;
        self.callEnd_ = self.callHeardUntil_;
    }
}

// A voice given a sound starts it at the beginning of the next buffer that SDL mixes.
void Mixer::markCall(int channel, void* /*bytes*/, int /*size*/, void* mixer) {
    auto& self = *static_cast<Mixer*>(mixer);
    const std::int64_t frames = self.callsToMark_.at(channel).exchange(0);
    if (frames > 0) self.callHeardUntil_ = std::max(self.callHeardUntil_, self.framesMixed_ + frames);
}

void Mixer::stepBackForCall(int channel, void* bytes, int size, void* mixer) {
    auto& self = *static_cast<Mixer*>(mixer);
    const std::span<float> samples = samplesOf(bytes, size);
    Handed& handed = self.handed_.at(channel);
    if (handed.buffer != self.framesMixed_) handed = {self.framesMixed_, 0};
    std::int64_t frame = handed.buffer + handed.frames;
    handed.frames += static_cast<std::int64_t>(samples.size()) / stereo;
    for (std::size_t i = 0; i + 1 < samples.size(); i += stereo, ++frame) {
        const float level = self.effectLevelAt(frame);
        samples[i] *= level;
        samples[i + 1] *= level;
    }
}

float Mixer::effectLevelAt(std::int64_t frame) const {
    const auto stepped = [](std::int64_t frames) {
        return std::clamp(static_cast<float>(frames) / static_cast<float>(framesOfStep), 0.F, 1.F);
    };
    const float back = std::min(stepped(frame - callStart_), stepped(callEnd_ - frame));
    return 1 - back * (1 - levelUnderCall);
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
            kept.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.F, 1.F) * fullScale)));
        }
    }
    return effects;
}

Mix_Chunk& Mixer::load(int channel, const std::vector<std::int16_t>& effect) {
    Voice& voice = voices_.at(channel);
    voice.chunk.reset();
    voice.samples.resize(effect.size());
    std::ranges::transform(effect, voice.samples.begin(),
                           [](std::int16_t sample) { return static_cast<float>(sample) / fullScale; });
    voice.chunk.reset(Mix_QuickLoad_RAW(static_cast<Uint8*>(static_cast<void*>(voice.samples.data())),
                                        static_cast<Uint32>(voice.samples.size() * sizeof(float))));
    if (!voice.chunk) failWithSdlError("cannot play a sound");
    return *voice.chunk;
}

void Mixer::playTrack(Sound track, int loops) {
    stream_.reset(Mix_LoadMUS_RW(SDL_RWFromFile(fileOf(track).c_str(), "rb"), SDL_TRUE));
    if (!stream_) failWithSdlError("cannot load the track " + fileOf(track).string());
    track_ = track;
    Mix_PlayMusic(stream_.get(), loops);
}

void Mixer::playEffect(Sound effect, int priority, int loops) {
    const auto channel = channelFor(priority);
    if (!channel) return;
    const std::vector<std::int16_t>& samples = effects_.get().at(effect.name);
    // A channel's effects go when its sound does; so they are set while it is silent, before a sound starts.
    Mix_HaltChannel(*channel);
    Mix_UnregisterAllEffects(*channel);
    Mix_Chunk& chunk = load(*channel, samples);
    if (effect.kind == Sound::Kind::Announcer) {
        callsToMark_.at(*channel) = chunk.alen / bytesPerFrame;
        Mix_RegisterEffect(*channel, markCall, nullptr, this);
    } else {
        Mix_RegisterEffect(*channel, stepBackForCall, nullptr, this);
    }
    Mix_PlayChannel(*channel, &chunk, loops);
    Voice& voice = voices_.at(*channel);
    voice.sound = effect;
    voice.priority = priority;
    voice.order = ++effectsStarted_;
}

// A free voice; failing that, the oldest of the least important, unless even that outranks the newcomer.
std::optional<int> Mixer::channelFor(int priority) const {
    for (int channel = 0; channel < voiceCount; ++channel) {
        if (Mix_Playing(channel) == 0) return channel;
    }
    const auto* weakest = std::ranges::min_element(
        voices_, {}, [](const Voice& voice) { return std::tuple(voice.priority, voice.order); });
    if (weakest->priority > priority) return std::nullopt;
    return static_cast<int>(weakest - voices_.begin());
}

}  // namespace skyclash
