// The rules of one voice, mixed frame by frame from samples made here: no device, no clock.
#include "platform/audio/voice.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "tests/harness/recording.h"

namespace skyclash::test {
namespace {

/// A steady level on both sides, so that any step in what comes out is the voice's own doing.
constexpr double level = 0.25;
/// Far longer than a fade, which takes 5 ms.
constexpr int fadeAndMore = Voice::sampleRate / 50;
/// A fifth of the steps of the fade, which takes more than two hundred frames.
constexpr double smallStep = level / 50;

std::vector<std::int16_t> steady(double value) {
    return std::vector<std::int16_t>(Voice::stereo * Voice::sampleRate / 10,
                                     static_cast<std::int16_t>(std::lround(value * Voice::fullScale)));
}

/// A sound of `frames` that is heard at `value` and then, as a real one does, dies away by itself over its
/// second half, so that any sudden drop in what comes out is the voice cutting a sound short.
std::vector<std::int16_t> dyingAway(double value, int frames) {
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < frames; ++frame) {
        const double left = std::min(1.0, 2.0 * (frames - frame) / frames);
        samples.insert(samples.end(), Voice::stereo,
                       static_cast<std::int16_t>(std::lround(value * left * Voice::fullScale)));
    }
    return samples;
}

/// The largest fall from one sample to the next. Where every sound is above zero, a sound that starts
/// only rises, and a fall as large as a sound's level is that sound stopping dead.
double largestFall(std::span<const double> samples) {
    double largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, samples[i - 1] - samples[i]);
    return largest;
}

struct Voicing : testing::Test {
    /// The left side of the voice's next frames, at full level. As in the mixer, a voice that is idle is
    /// not mixed at all.
    std::vector<double> mix(int frames) {
        std::vector<double> left;
        for (int i = 0; i < frames; ++i) {
            std::array<float, Voice::stereo> out{};
            if (!voice.idle()) voice.mixInto(out, 1);
            left.push_back(out[0]);
        }
        return left;
    }

    /// Mixes them on to what was heard.
    void listen(int frames) {
        const std::vector<double> more = mix(frames);
        heard.insert(heard.end(), more.begin(), more.end());
    }

    const std::vector<std::int16_t> loud = steady(level);
    const std::vector<std::int16_t> silence = steady(0);
    /// Far longer than a fade, and a click far shorter than one, quiet enough to die away smoothly.
    const std::vector<std::int16_t> blow = dyingAway(level, Voice::sampleRate / 10);
    const std::vector<std::int16_t> click = dyingAway(level / 10, 60);
    Voice voice;
    std::vector<double> heard;
};

// A burst of blows can hand a voice on several times within a fade, and each sound that it had must fade out.
TEST_F(Voicing, EverySoundTakenOverFadesOutHoweverOftenTheVoiceChangesHands) {
    struct Case {
        int takeovers;
        int framesBetween;
    };
    for (const Case handsOn : {Case{2, 0}, Case{3, 1}, Case{40, 0}, Case{12, 10}}) {
        voice = {};
        heard.clear();
        voice.start(loud, true, true);
        listen(fadeAndMore);
        for (int i = 0; i < handsOn.takeovers; ++i) {
            voice.start(silence, true, true);
            listen(handsOn.framesBetween);
        }
        listen(fadeAndMore);
        EXPECT_LT(largestStep(heard), smallStep)
            << handsOn.takeovers << " takeovers, " << handsOn.framesBetween << " frames apart";
        EXPECT_EQ(heard.back(), 0);
    }
}

// The fades that the voice mixes ahead share one ring, which each must join where the last left off and keep
// playing for as long as the longest of them, even once every sound of the voice's own has ended.
TEST_F(Voicing, NoSoundThatWasHeardIsCutShortHoweverItsFadeEndsUpMixed) {
    struct Start {
        const std::vector<std::int16_t>* sound;
        int thenFrames;
    };
    struct Case {
        const char* what;
        std::vector<Start> starts;
    };
    const std::vector<Case> cases{
        {"a fade mixed ahead after an earlier one has played out",
         {{&blow, 300}, {&blow, 10}, {&blow, 400}, {&blow, 10}, {&click, 10}}},
        {"a short fade mixed ahead into a longer one", {{&blow, 300}, {&click, 1}, {&click, 5}, {&click, 0}}},
        {"a fade that outlasts every sound of the voice", {{&blow, 300}, {&click, 1}, {&click, 0}}},
    };
    for (const Case& handsOn : cases) {
        voice = {};
        heard.clear();
        for (const Start start : handsOn.starts) {
            voice.start(*start.sound, false, true);
            listen(start.thenFrames);
        }
        listen(static_cast<int>(blow.size()) / Voice::stereo + fadeAndMore);
        EXPECT_LT(largestFall(heard), smallStep) << handsOn.what;
        EXPECT_TRUE(voice.idle()) << handsOn.what;
        EXPECT_EQ(heard.back(), 0) << handsOn.what;
    }
}

// Sounds that a voice is handed before it plays a frame of them were never heard, and their fades would only
// add up into a burst as loud as there were sounds.
TEST_F(Voicing, SoundsHandedOnBeforeAnyOfThemIsPlayedAddNoFades) {
    for (int i = 0; i < 40; ++i) voice.start(loud, true, true);
    EXPECT_LT(mix(1).front(), 2 * level) << "the last sound, and one fade beside it";
}

TEST_F(Voicing, ASoundPausedToSilenceAndThenStoppedIsOver) {
    voice.start(loud, true, true);
    listen(fadeAndMore);
    voice.pause();
    listen(fadeAndMore);
    voice.stop();
    EXPECT_FALSE(voice.taken());
    listen(1);
    EXPECT_TRUE(voice.idle());
    EXPECT_LT(largestStep(heard), smallStep);
}

}  // namespace
}  // namespace skyclash::test
