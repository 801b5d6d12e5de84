// Blocking, ki blasts, the gamepad's part in them, the touch panel and the debug keys.
#include <gmock/gmock.h>

#include "fight/combat/bullet.h"
#include "fight/fighter/player/player_states.h"
#include "opponent/ai.h"
#include "runtime/explosion.h"
#include "tests/support/match.h"

namespace skyclash::test {
namespace {

// Plays whole matches through keys, gamepad events and pointer events, then reads the fighters'
// states, the sounds played and the sprites drawn. Each test builds its own Match and chains its
// calls; hold and release only change the input, and run lets the game act on it. Where a
// situation is hard to reach by input, the test sets ki, positions or the opponent's state
// directly.
TEST(Block, TakesTwoThirdsAndGoesOnWhileTheKeyIsHeld) {
    Match match({.room = RoomId::Fight_Tournament});
    // Key::R is held together with the block, and the reduced damage below shows that the block
    // wins over the attack.
    match.place({900, floorLevel}, {932, floorLevel}).hold(Key::T).hold(Key::R).run(2);
    match.opponent().state = match.opponent().moves.attack3;
    const double taken = match.runUntilHurt(Side::Player1);
    // The blow would take 4 * 1.3 = 5.2, and the block divides it by 1.5, leaving about 3.47.
    EXPECT_NEAR(taken, 4 * 1.3 / 1.5, 1e-9);  // Power 80 against 50.
    // The tournament keeps a life of its own in global.hp, apart from the fighter's hp.
    EXPECT_DOUBLE_EQ(match.global.hp, 99.5);
    EXPECT_EQ(match.opponent().combo, 0);

    // The opponent is put to rest so that no further blow disturbs the 20 frames in which the
    // block must last.
    match.opponent().rest();
    match.run(20);
    EXPECT_EQ(match.player().state, &PlayerState_Block);
    match.release(Key::T).run();
    EXPECT_EQ(match.player().state, &PlayerState_Normal);
}

TEST(Block, WithAGamepadEndsOnlyByItsButton) {
    Match match;
    match.game.receive(PadConnectionEvent{0, true});
    // The key has been let go again, yet with a gamepad connected that does not end the block.
    match.tap(Key::T).run(5);
    EXPECT_EQ(match.player().state, &PlayerState_Block);
    // Press and release arrive between two frames, and even so short a press must count.
    match.game.receive(PadButtonEvent{0, PadButton::Face2, true});
    match.game.receive(PadButtonEvent{0, PadButton::Face2, false});
    match.run(2);
    EXPECT_EQ(match.player().state, &PlayerState_Normal);
}

TEST(Block, LetGoDuringThePauseEndsOnResuming) {
    Match match;
    // The key goes up while the game is paused, so the block sees no release as it happens; the
    // click then resumes the fight.
    match.hold(Key::T).run(2).tap(Key::Escape).release(Key::T).run(2).click({320, 215});
    EXPECT_EQ(match.player().state, &PlayerState_Normal);
}

TEST(KiBlasts, LeaveEverySevenFramesUntilTheKiIsGone) {
    Match match;
    match.hold(Key::F).run(6);
    EXPECT_EQ(match.audio.timesPlayed(soundKi), 0);
    // The first blast leaves on frame 7. These 22 frames bring the total to 28, so blasts leave on
    // frames 7, 14, 21 and 28.
    match.run(1 + 3 * 7);
    EXPECT_EQ(match.audio.timesPlayed(soundKi), 4);
    EXPECT_DOUBLE_EQ(match.player().ki, 30);
    match.run(100);
    // Four blasts left 30 ki and six more use it up, so a blast costs 5. All ten must have
    // exploded by now.
    EXPECT_EQ(match.audio.timesPlayed(soundKiExplotion), 10);
    EXPECT_EQ(match.player().state, &PlayerState_Normal);
}

TEST(KiBlasts, CancelHeadOnWhateverTheDistance) {
    // Steps of 7 units change where the blasts stand when they come together. They move tens of
    // units a frame, so at some distances they could otherwise pass through each other between
    // frames.
    for (int distance = 300; distance < 360; distance += 7) {
        Match match;
        match.place({700, midAir}, {700.0 + distance, midAir});
        fireBullet(match.player(), 0, 1);
        fireBullet(match.opponent(), 0, 1);
        EXPECT_TRUE(match.runUntil([&] { return match.count(explosionEffect) == 2; }, 7)) << distance;
        EXPECT_EQ(match.count(objBullet1) + match.count(objBullet4), 0);
    }
}

TEST(KiBlasts, WaitOutACinematicAndExplodeWhereTheyMeetTheWall) {
    Match match;
    match.place({700, midAir}, {1100, midAir - 5});
    const Instance& bullet = fireBullet(match.player(), 0, 1);
    // Once the blast is fired, its target is moved to the floor, so that the blast misses it and
    // flies on to the wall.
    match.opponent().position.y = floorLevel;
    match.launch(Side::Player2, Slot::First).run(20);
    // After 20 frames of the cinematic the blast is still where it was fired.
    EXPECT_EQ(bullet.position.x, 700);
    match.opponent().rest();
    ASSERT_TRUE(match.runUntil([&] { return match.shows("sBurst"); }));
    EXPECT_NEAR(match.drawn("sBurst")->position.x, 1260, 30);
    // The blast was aimed at the opponent's height when fired, so it ends there, 5 units above its
    // start, and not at the floor where the opponent is now.
    EXPECT_NEAR(match.drawn("sBurst")->position.y, midAir - 5, 0.01);
}

TEST(TouchPanel, FliesWithOneFingerAndStrikesWithAnother) {
    Match match;
    const auto press = [&](Vec2 onGui, int finger) {
        // Pointer events carry fractions of the screen, so positions on the 320 by 180 interface
        // are divided by its size: {40, 125} becomes about {0.125, 0.694}.
        match.game.receive(PointerEvent{PointerEvent::Phase::Press, {onGui.x / 320, onGui.y / 180}, finger});
    };
    press({40, 125}, 1);
    match.run(5);
    EXPECT_LT(match.player().position.y, 650);
    // The first finger is still down, so this press must be told apart by its finger number and
    // must not end the flight. Since y grows downward, the check before it means that the player
    // has risen.
    press({300, 140}, 2);
    match.run(2);
    EXPECT_EQ(match.player().state, match.player().moves.airattack);
}

// The move icons tell that a move is ready even on a desktop, where nothing ever touches the screen.
TEST(TouchPanel, ShowsItsKeysAtHalfStrengthOnlyWhileAFingerIsOnTheScreenAndTheMoveIconsAlways) {
    Match match({.progress = {.formMax = 1}});
    // Full ki puts both specials and the transformation on offer, so all the icons are drawn;
    // value() would throw for one that is not.
    match.player().ki = match.player().kiCap();
    const auto strengths = [&] {
        std::vector<double> alphas;
        for (const char* name : {"sTouchPanel", "sSpecial1Icon", "sSpecial2Icon", "sTransformIcon"})
            alphas.push_back(match.drawn(name).value().alpha);
        return alphas;
    };
    using testing::ElementsAre;
    using testing::Lt;
    match.run();
    EXPECT_THAT(strengths(), ElementsAre(Lt(0.25), 0.5, 0.5, 0.5));
    match.game.receive(PointerEvent{PointerEvent::Phase::Press, {0.5, 0.5}, 1});
    match.run();
    EXPECT_THAT(strengths(), ElementsAre(0.5, 0.5, 0.5, 0.5));
    match.game.receive(PointerEvent{PointerEvent::Phase::Release, {0.5, 0.5}, 1});
    match.run(2);
    EXPECT_THAT(strengths(), ElementsAre(Lt(0.25), 0.5, 0.5, 0.5));
}

TEST(TouchPanel, LightsTheMovesOnOffer) {
    Match match({.progress = {.formMax = 1}});
    const auto iconsAt = [&](double ki) {
        match.player().ki = ki;
        match.run();
        return std::array{match.shows("sSpecial1Icon"), match.shows("sSpecial2Icon"),
                          match.shows("sTransformIcon")};
    };
    // The first special is on offer from exactly 40 ki, while the transformation does not wait for
    // that.
    EXPECT_EQ(iconsAt(39.9), (std::array{false, false, true}));
    EXPECT_EQ(iconsAt(40), (std::array{true, false, true}));
    match.tap(Key::H);
    // With formMax at 1 the transformation has been used up, so its icon is gone although there is
    // now ki for both specials.
    EXPECT_EQ(iconsAt(70), (std::array{true, true, false}));
}

TEST(DebugKeys, SaveTheirChoicePastTheUnlocksButNotPastTheTable) {
    struct Case {
        Key up;
        Key down;
        const char* saveKey;
        double last;
    };
    for (const auto& [up, down, saveKey, last] :
         {Case{Key::Digit0, Key::Digit9, "Special1", 4}, Case{Key::Digit8, Key::Digit7, "Special2", 3},
          Case{Key::O, Key::P, "Hair", 3}, Case{Key::U, Key::I, "Ropa", 2}}) {
        Match match;
        // A tap every second frame for 20 frames makes more presses than any of these tables has
        // entries, so the choice runs into its end and must stay there.
        match.tapEvery(2, up, 20);
        EXPECT_EQ(match.storage.numbers->at(saveKey), last);
        match.tapEvery(2, down, 20);
        EXPECT_EQ(match.storage.numbers->at(saveKey), 0);
    }
}

}  // namespace
}  // namespace skyclash::test
