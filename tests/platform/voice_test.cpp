// The rules of one voice, mixed frame by frame from samples made here: no device, no clock.
#include "platform/audio/voice.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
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

struct Voicing : testing::Test {
    /// The left side of the voice's next frames, at full level.
    std::vector<double> mix(int frames) {
        std::vector<double> left;
        for (int i = 0; i < frames; ++i) {
            std::array<float, Voice::stereo> out{};
            voice.mixInto(out, 1);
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
