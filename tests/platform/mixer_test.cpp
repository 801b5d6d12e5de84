// The mixer's output, recorded through SDL's disk driver. Most test sounds are a pure tone of a pitch of
// their own.
#include "platform/audio/mixer.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

#include "tests/harness/process.h"
#include "tests/harness/recording.h"
#include "tests/platform/audio_thread_allocations.h"

namespace skyclash::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Sound shot{"shot"};
constexpr Sound whiff{"whiff"};
constexpr Sound call{"call", Sound::Kind::Announcer};
constexpr Sound track{"track", Sound::Kind::Music};
constexpr Sound murmur{"murmur"};
constexpr Sound hum{"hum"};
constexpr Sound hush{"hush", Sound::Kind::Announcer};
// The mixer is given this whole list, so each sound here needs a file in the fixture, even for a
// test that never plays it.
constexpr std::array catalog{shot, whiff, call, track, murmur, hum, hush};

// Each pitch is a multiple of 10 Hz and so makes whole cycles in the tenth of a second that is
// measured: 100 for the shot, 40 for the track. None of them lies on 3000 Hz, where a clipped shot
// would show.
constexpr double shotPitch = 1000;
constexpr double whiffPitch = 3700;
constexpr double callPitch = 2300;
constexpr double trackPitch = 400;
constexpr int tenthOfASecond = sampleRate / 10;
/// Where the announcer puts every other sound: 8 dB down.
constexpr double levelUnderCall = 0.4;
// The recording holds two channels of floats, so a frame takes 8 bytes.
constexpr int bytesPerFrame = 2 * sizeof(float);

/// `frames` of `sample`, which gives each sample from its number, as a mono WAV file. SDL goes by a file's
/// content, not by its name.
std::string wave(auto sample, int frames = sampleRate) {
    std::string file;
    const auto put = [&file](std::uint32_t value, unsigned bytes) {
        // WAV numbers have their lowest byte first. A negative sample arrives wrapped to 32 bits,
        // and its two lowest bytes are the 16-bit value wanted: -1 becomes FF FF.
        for (unsigned i = 0; i < bytes; ++i) file += static_cast<char>(value >> 8 * i);
    };
    const int size = 2 * frames;
    file += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of the 44-byte header remain, and
    // then the samples.
    put(36 + size, 4);
    file += "WAVEfmt ";
    // Two of these fields each pack a pair of 16-bit numbers, the low half first: 0x1'0001 is
    // format 1, plain PCM, with 1 channel, and 0x10'0002 is 2 bytes a frame with 16 bits a sample.
    for (const int field : {16, 0x1'0001, sampleRate, 2 * sampleRate, 0x10'0002}) put(field, 4);
    file += "data";
    put(size, 4);
    for (int i = 0; i < frames; ++i) put(std::lround(INT16_MAX * sample(i)), 2);
    return file;
}

/// A tone at full scale.
std::string tone(double hertz) {
    return wave([hertz](int i) { return std::sin(2 * std::numbers::pi * hertz * i / sampleRate); });
}

/// A quiet, even noise, which touches every level near silence.
std::string hiss() {
    // The generator starts from its default seed, so the noise is the same in every run. Its range
    // of 0.02 is about 655 levels of 16 bits, well past the 400 that are counted.
    std::minstd_rand noise;
    return wave([&noise](int /*i*/) { return std::uniform_real_distribution(-0.02, 0.02)(noise); });
}

/// A steady level: what comes out of it is the gain that it is given.
constexpr double humLevel = 0.25;
/// So short that a loop of it turns several times in every buffer that SDL mixes.
constexpr int humFrames = sampleRate / 100;

/// How many of the 16-bit levels from -400 to 400 the samples touch.
int levelsNearSilence(std::span<const double> samples) {
    constexpr int reach = 400;
    std::set<long> levels;
    for (const double sample : samples) {
        const long level = std::lround(sample * INT16_MAX);
        if (std::abs(level) <= reach) levels.insert(level);
    }
    return static_cast<int>(levels.size());
}

struct Mixing : testing::Test {
    Mixing() {
        // SDL reads these when the audio is opened, so they must be set before a test opens its
        // mixer. From then on the sound goes to a file in place of a device.
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", (folder / "output").c_str(), 1);
        folder.write("shot.ogg", tone(shotPitch));
        folder.write("whiff.ogg", tone(whiffPitch));
        folder.write("call.ogg", tone(callPitch));
        folder.write("track.ogg", tone(trackPitch));
        folder.write("murmur.ogg", hiss());
        folder.write("hum.ogg", wave([](int /*i*/) { return humLevel; }, humFrames));
        // An announcer's call that is silent itself: it lowers the others for a second and adds
        // nothing, so that the output shows the hum's gain alone.
        folder.write("hush.ogg", wave([](int /*i*/) { return 0; }));
    }

    /// How many frames have been written so far.
    std::size_t recorded() const { return std::filesystem::file_size(folder / "output") / bytesPerFrame; }

    /// A tenth of a second of what is coming out now.
    std::vector<double> listen() const {
        // Two tenths must be written and only the last is returned, so that the sound already on
        // its way, and any fade just begun, has passed before measuring.
        const auto until = recorded() + 2 * tenthOfASecond;
        EXPECT_TRUE(eventually([&] { return recorded() >= until; }));
        const std::vector<double> all = readRecording(folder / "output");
        return {all.end() - tenthOfASecond, all.end()};
    }

    Mixer open() { return {folder.path(), catalog, console}; }

    ScratchFolder folder;
    std::ostringstream terminal;
    Console console{terminal, false};
};

TEST_F(Mixing, ABurstOfShotsNeitherClipsNorCutsOffTheAnnouncerOrTheMusic) {
    Mixer mixer = open();
    mixer.play(track, 1, Audio::Repeat::Loop);
    mixer.play(call, 10, Audio::Repeat::Loop);
    // Four times as many shots as there are voices, so they have to compete for room while the
    // track and the call are already playing.
    for (int i = 0; i < 4 * Mixer::voiceCount; ++i) mixer.play(shot, 1, Audio::Repeat::Loop);
    mixer.play(whiff, 0, Audio::Repeat::Loop);

    const std::vector<double> heard = listen();
    for (const double pitch : {trackPitch, callPitch, shotPitch}) EXPECT_GT(amplitudeOf(pitch, heard), 0.02);
    EXPECT_LT(amplitudeOf(whiffPitch, heard), 0.005);
    EXPECT_LT(amplitudeOf(3 * shotPitch, heard), 0.005) << "a clipped tone has odd overtones";
    // The peak is taken over the whole recording, so the onset of the burst counts as well as its
    // steady part.
    EXPECT_LT(peakOf(readRecording(folder / "output")), 0.9);
}

TEST_F(Mixing, PauseResumeAndStopActOnTheNamedSoundAlone) {
    Mixer mixer = open();
    // A paused sound must count as not playing, just as a stopped one does. Both ways of asking,
    // the recording and the mixer's word, have to agree.
    const auto expectOnly = [&](bool shotHeard, bool trackHeard) {
        const std::vector<double> heard = listen();
        EXPECT_EQ(amplitudeOf(shotPitch, heard) > 0.3, shotHeard);
        EXPECT_EQ(amplitudeOf(trackPitch, heard) > 0.3, trackHeard);
        EXPECT_EQ(mixer.isPlaying(shot), shotHeard);
        EXPECT_EQ(mixer.isPlaying(track), trackHeard);
    };
    mixer.play(track, 1, Audio::Repeat::Loop);
    mixer.play(shot, 1, Audio::Repeat::Loop);
    mixer.pause({"another track", Sound::Kind::Music});
    mixer.stop(whiff);
    expectOnly(true, true);
    mixer.pause(track);
    expectOnly(true, false);
    mixer.resume(track);
    mixer.stop(shot);
    expectOnly(false, true);

    // stopAll must end a paused track too, or the resume after it would bring the old music back.
    mixer.pause(track);
    mixer.stopAll();
    mixer.resume(track);
    expectOnly(false, false);
    // Nothing plays at this point, and a pause of nothing must not hold back the track that is
    // started next.
    mixer.pause(track);
    mixer.play(track, 1, Audio::Repeat::Loop);
    expectOnly(false, true);
}

TEST_F(Mixing, ASoundPlayedOnceEndsAndALoopGoesOn) {
    Mixer mixer = open();
    mixer.play(track, 1, Audio::Repeat::Loop);
    mixer.play(shot, 1, Audio::Repeat::Once);
    EXPECT_TRUE(eventually([&] { return !mixer.isPlaying(shot); }));
    EXPECT_NEAR(amplitudeOf(trackPitch, listen()), 0.8, 0.15);
}

TEST_F(Mixing, KeepsEveryLevelOfAQuietSound) {
    Mixer mixer = open();
    mixer.play(murmur, 1, Audio::Repeat::Loop);
    EXPECT_GT(levelsNearSilence(listen()), 700) << "of 801";
}

TEST_F(Mixing, TheAnnouncerLowersTheOtherEffectsAndTheMusicAlikeBy8Decibels) {
    Mixer mixer = open();
    mixer.play(track, 1, Audio::Repeat::Loop);
    mixer.play(shot, 1, Audio::Repeat::Loop);
    // Both tones come from the same stretch of sound, so whatever scales the whole mix cancels out
    // of the ratio.
    const auto against = [this](double pitch, double reference) {
        const std::vector<double> heard = listen();
        return amplitudeOf(pitch, heard) / amplitudeOf(reference, heard);
    };
    EXPECT_NEAR(against(shotPitch, trackPitch), 1, 0.05);
    mixer.play(call, 10, Audio::Repeat::Once);
    const std::vector<double> underCall = listen();
    const double callLevel = amplitudeOf(callPitch, underCall);
    // Comparing with the call works because, at volume 10, it comes out as strong as another sound
    // at volume 1 would without it. What is left of the shot beside it is the lowering alone.
    EXPECT_NEAR(amplitudeOf(shotPitch, underCall) / callLevel, levelUnderCall, 0.02);
    EXPECT_NEAR(amplitudeOf(trackPitch, underCall) / callLevel, levelUnderCall, 0.02) << "and the music too";
    EXPECT_TRUE(eventually([&] { return !mixer.isPlaying(call); }));
    EXPECT_NEAR(against(shotPitch, trackPitch), 1, 0.05);
}

// Giving up a fight stops every sound, and the next screen's must not stay down for the rest of the call.
TEST_F(Mixing, AStoppedCallLetsTheOtherSoundsBackUp) {
    // The plus turns each lambda into a plain function pointer, so that two lambdas of different
    // types fit in one array.
    const std::array stops = {
        +[](Mixer& mixer) { mixer.stop(hush); },
        +[](Mixer& mixer) {
            // This silences the hum too, so it is started afresh to have something to measure, as
            // a next screen's sound would be.
            mixer.stopAll();
            mixer.play(hum, 1, Audio::Repeat::Loop);
        },
    };
    for (const auto stopTheCall : stops) {
        Mixer mixer = open();
        mixer.play(hum, 1, Audio::Repeat::Loop);
        // The hum is a steady level, so a single sample tells its gain.
        const double full = listen().back();
        mixer.play(hush, 10, Audio::Repeat::Once);
        EXPECT_LT(listen().back(), 0.5 * full) << "it never stepped back";
        stopTheCall(mixer);
        EXPECT_FALSE(mixer.isPlaying(hush));
        // The call would have lasted a second, and the two listens since it began wait for only
        // about 0.4 seconds of sound. The hum is therefore back because of the stop, not because
        // the call ran out.
        EXPECT_NEAR(listen().back(), full, 1e-6);
    }
}

// Stopping a sound dead would leave a step in the wave, which is heard as a tick.
TEST_F(Mixing, AStoppedSoundFadesOutAtOnceAndWithoutATick) {
    const std::array stops = {
        +[](Mixer& mixer) { mixer.stop(hum); },
        +[](Mixer& mixer) { mixer.stopAll(); },
    };
    for (const auto stopTheHum : stops) {
        Mixer mixer = open();
        mixer.play(hum, 1, Audio::Repeat::Loop);
        const double full = listen().back();
        // Taken before the stop, so the fade cannot begin ahead of this mark.
        const std::size_t stoppedAt = recorded();
        stopTheHum(mixer);
        EXPECT_FALSE(mixer.isPlaying(hum)) << "as soon as it is stopped, while it fades";
        listen();

        const std::vector<double> heard = readRecording(folder / "output");
        // Starting one sample before the mark includes the step from the last sample already
        // written to the first one after it.
        const std::span after = std::span(heard).subspan(stoppedAt - 1);
        EXPECT_EQ(after.back(), 0);
        EXPECT_LT(largestStep(after), full / 50) << "it fades over more than fifty samples";
        const auto silent = std::ranges::find(after, 0.0);
        EXPECT_LT(silent - after.begin(), 2 * 1024 + sampleRate / 100) << "and within a buffer and 10 ms";
    }
}

// An allocation can wait on a lock that the game's thread holds, and the sound would break up.
TEST_F(Mixing, SteadyPlayAllocatesNothingOnTheAudioThread) {
    Mixer mixer = open();
    mixer.play(track, 1, Audio::Repeat::Loop);
    for (const Sound sound : {shot, whiff, murmur, hum}) mixer.play(sound, 1, Audio::Repeat::Loop);
    mixer.play(call, 10, Audio::Repeat::Loop);
    // Starting the sounds may still allocate, so the mixer is left to settle before the count
    // begins.
    listen();

    const AudioThreadAllocations allocations;
    const std::size_t countedFrom = recorded();
    // A count of zero would prove nothing if no thread bore the expected name, so its presence is
    // checked while the mixer is open.
    const bool seen = audioThreadRuns();
    listen();
    // A sound that stops and one that starts are part of steady play, so both fall within the
    // count.
    mixer.stop(whiff);
    mixer.play(shot, 1, Audio::Repeat::Once);
    listen();
    EXPECT_TRUE(seen && recorded() > countedFrom) << "the audio thread was never seen at work";
    EXPECT_EQ(allocations.count(), 0);
}

// SDL's mixer keeps what it is given across a close, and the next device must not call into a mixer that is
// gone.
TEST_F(Mixing, LeavesNothingOfItselfWithTheLibraryOnceClosed) {
    // Opened and closed at once. The device below is then opened through SDL_mixer directly, so
    // anything that the closed mixer left registered there would be called, or would alter the
    // level.
    std::make_unique<Mixer>(folder.path(), catalog, console).reset();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0), 0);
    const Owned<Mix_Chunk, Mix_FreeChunk> level(Mix_LoadWAV((folder / "hum.ogg").c_str()));
    ASSERT_NE(level, nullptr);
    Mix_PlayChannel(0, level.get(), -1);
    EXPECT_NEAR(peakOf(listen()), humLevel, 1e-4) << "at its own level, with nothing of the closed mixer's";
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(Mixing, TheOtherEffectsStepBackAndForwardWithoutAJolt) {
    Mixer mixer = open();
    mixer.play(hum, 1, Audio::Repeat::Loop);
    listen();
    mixer.play(hush, 10, Audio::Repeat::Once);
    // The call has to end by itself, and the listen after it gives the hum time to come all the
    // way back.
    EXPECT_TRUE(eventually([&] { return !mixer.isPlaying(hush); }));
    listen();

    const std::vector<double> heard = readRecording(folder / "output");
    // The recording opens with silence, so the first sample that is not zero is the hum before any
    // call, at its full gain.
    const auto start = std::ranges::find_if(heard, [](double sample) { return sample != 0; });
    ASSERT_NE(start, heard.end());
    const double full = *start;
    constexpr double rounding = 1e-6;
    // The end of the way down: the first sample at 0.4 of the full level. It splits the recording
    // into a part that may only fall or stay level and a part that may only rise or stay level.
    const auto under = std::find_if(
        start, heard.end(), [&](double sample) { return sample <= levelUnderCall * full + rounding; });
    ASSERT_NE(under, heard.end()) << "it never stepped back all the way";
    const auto rises = [](double before, double after) { return after > before + rounding; };
    const auto falls = [](double before, double after) { return after < before - rounding; };
    // adjacent_find gives the end of its range when no neighbouring pair matches, so equality here
    // means that no sample rose above the one before it.
    EXPECT_TRUE(std::adjacent_find(start, under, rises) == under) << "it stepped back unevenly";
    EXPECT_TRUE(std::adjacent_find(under, heard.end(), falls) == heard.end())
        << "it stepped forward unevenly";
    EXPECT_NEAR(heard.back(), full, rounding);
}

TEST_F(Mixing, WithoutADeviceItWarnsOnceAndEveryCallIsHarmless) {
    // Replaces the disk driver that the fixture chose, with a name that SDL does not know.
    SDL_setenv("SDL_AUDIODRIVER", "none such", 1);
    Mixer mixer = open();
    for (const Sound sound : catalog) {
        mixer.play(sound, 1, Audio::Repeat::Once);
        mixer.pause(sound);
        mixer.resume(sound);
        EXPECT_FALSE(mixer.isPlaying(sound));
        mixer.stop(sound);
    }
    mixer.stopAll();
    // One line in all, from the opening and the five calls made for each of the seven sounds.
    EXPECT_THAT(terminal.str(), testing::MatchesRegex("[^\n]*no audio device[^\n]*\n"));
}

TEST_F(Mixing, ADamagedOrMissingSoundIsNamed) {
    folder.write("whiff.ogg", "OggS and then nothing");
    // The damaged sound is not the one played: playing a sound that is whole still reports it.
    // Opening and playing are both inside, so the error may come from either.
    EXPECT_THAT([this] { open().play(shot, 1, Audio::Repeat::Once); },
                ThrowsMessage<PlatformError>(HasSubstr("whiff.ogg")));
    std::filesystem::remove(folder / "track.ogg");
    // Here opening alone must fail. The whiff is still damaged, yet the error has to name the
    // missing track.
    EXPECT_THAT([this] { open(); }, ThrowsMessage<PlatformError>(HasSubstr("track.ogg")));
}

}  // namespace
}  // namespace skyclash::test
