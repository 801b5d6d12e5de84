// The default fighter's forms and overload, and the shake that comes with them.
#include <gmock/gmock.h>

#include "fight/director/screen_shake.h"
#include "tests/support/match.h"

namespace skyclash::test {
namespace {

// Plays the form key and the overload through whole matches and reads back the power cap, ki,
// life, drawn sprites and camera. Tests that need forms to have effect start from this story bout
// with three forms open, while the versus checks build their own. Key presses go in first, then
// frames are run, since a match moves on only when it is told to.
const Bout storyWithForms{.room = RoomId::Fight_Story, .progress = {.formMax = 3}};

TEST(Forms, MultiplyThePowerAndDrainItUntilItIsBackAtTheBase) {
    Match match(storyWithForms);
    const std::vector<std::pair<double, double>> capsAndDrains{{200, 1}, {400, 3}, {2000, 17}};
    for (const auto& [cap, drain] : capsAndDrains) {
        match.tap(Key::H);
        // Ki is read after the tap, so the difference below covers just the frame run next: 1, 3
        // or 17.
        const double ki = match.player().ki;
        match.run();
        EXPECT_EQ(match.player().maxPL, cap);
        EXPECT_DOUBLE_EQ(ki - match.player().ki, drain);
    }
    EXPECT_TRUE(match.shows("sGodTransform"));
    // A fourth tap has no form left to open, because formMax is 3.
    match.tap(Key::H);
    EXPECT_EQ(match.player().form, 3);

    // Running dry drops the fighter from form 3 straight to 0, not to 2.
    match.runUntil([&] { return match.player().form != 3; });
    EXPECT_EQ(match.player().form, 0);
    EXPECT_EQ(match.player().ki, 25);
    EXPECT_EQ(match.player().maxPL, 100);
}

TEST(Forms, AreOnlyALookInVersusAndClosedInTheIntro) {
    Match match({.progress = {.formMax = 3}, .skipIntro = false});
    // The first tap falls in the intro and is lost. Had both counted, the form would be 2.
    match.tap(Key::H).run(100).tap(Key::H).run(60);
    EXPECT_EQ(match.player().form, 1);
    EXPECT_EQ(match.player().ki, 50);
    EXPECT_EQ(match.player().maxPL, 100);
}

TEST(Overload, ComesAfter112FramesAtFullKiAndBurnsLife) {
    Match match(storyWithForms);
    // 161 frames end one short. Frame 162 is the 112th, counted from frame 51.
    match.hold(Key::Y).run(1 + 50 + 110);
    EXPECT_FALSE(match.player().Override);
    match.run(1);
    EXPECT_TRUE(match.player().Override);
    EXPECT_EQ(match.player().ki, 150);
    match.run(10);
    EXPECT_NEAR(match.player().hp, 98, 1e-9);
    EXPECT_TRUE(match.shows("sOverrideAura"));
    EXPECT_EQ(match.drawn("BaseCharge")->tint, (Colour{255, 155, 155}));

    // 300 frames are far beyond the 162 that were enough in the story.
    Match versus;
    versus.hold(Key::Y).run(300);
    EXPECT_FALSE(versus.player().Override);
}

TEST(Shake, RidesOnTheCameraAndLeavesNoTrace) {
    Match match(storyWithForms);
    // Recording has to be on before the taps, or the first line of the shake would be missed.
    match.log.recording = true;
    match.place({700, midAir}, {1100, midAir}).tap(Key::H).tap(Key::H).run(12);
    EXPECT_EQ(match.count(obj_ScreenShake), 1);

    match.place({900, midAir}, {1100, midAir});
    // The reference is taken once and read again after more frames, so it must go on showing the
    // current picture.
    const DrawList& picture = match.game.drawList();
    EXPECT_NEAR(picture.view.centre().x, 1000, 1);
    EXPECT_NE(picture.view.centre().x, 1000);
    EXPECT_NE(picture.viewAngle, 0);

    // The comparison is exact: a shake that added itself to the camera's own position would leave
    // a remainder here.
    match.run(40);
    EXPECT_EQ(picture.view.centre().x, 1000);
    EXPECT_EQ(picture.viewAngle, 0);
    // Two taps give one shake, so each line appears once, in this order.
    EXPECT_THAT(match.log.lines,
                testing::ElementsAre("Screenshake started!", "Delay ended!", "Screenshake destroyed!"));
}

}  // namespace
}  // namespace skyclash::test
