// Two specials meet, and mashing decides between them.
#include <gtest/gtest.h>

#include "fight/combat/projectile_types.h"
#include "fight/fighter/player/player_states.h"
#include "tests/support/match.h"

namespace skyclash::test {
namespace {

// Starts a beam clash and checks who wins it, what is drawn meanwhile and what is left when one
// side drops out. The constructor places the fighters around x = 900, fires both first specials
// and runs until the ball exists, so each test begins inside a clash. A negative distance swaps
// the sides: at -150 player one stands at 975 and the opponent at 825. Presses of Key::R push the
// ball toward the opponent, and without them it drifts to player one.
struct Clash : Match {
    explicit Clash(double distance = 376, const Bout& bout = {}) : Match(bout) {
        // This must come before the launches, so that both sides fire the same special.
        global.player2Special1 = global.special1;
        place({900 - distance / 2, midAir}, {900 + distance / 2, midAir});
        launch(Side::Player1, Slot::First).launch(Side::Player2, Slot::First);
        EXPECT_TRUE(runUntil([this] { return find(objClash) != nullptr; }));
    }

    void runToItsEnd(bool mashing) {
        // The limit of 1000 frames keeps a clash that never ends from hanging the test.
        for (int frame = 0; frame < 1000 && find(objClash) != nullptr; ++frame) {
            // Key down and key up both arrive before the frame runs, so each press is a tap of its
            // own, on frames 0, 4, 8 and so on.
            if (mashing && frame % 4 == 0) hold(Key::R).release(Key::R);
            run();
        }
    }
};

TEST(BeamClash, IsDecidedByTheBallAtAnyDistanceAndOnEitherSide) {
    for (const double distance : {150, 376, 600, -150, -376, -600}) {
        // The same figures are expected at both frame rates, so the outcome must not depend on how
        // often frames are drawn.
        for (const int frameRate : {30, 60}) {
            SCOPED_TRACE(testing::Message() << distance << " apart at " << frameRate);
            Clash won(distance, {.frameRate = frameRate});
            won.runToItsEnd(true);
            EXPECT_EQ(won.player().hp, 100);
            EXPECT_NEAR(won.opponent().hp, 100 - 35 * 0.6, 1e-9);  // Power 60 against 100.
            EXPECT_EQ(won.count(objSpecial_Parent) + won.count(objSpecial2_Parent), 0);

            Clash lost(distance, {.frameRate = frameRate});
            lost.runToItsEnd(false);
            // 32 * 1.4 = 44.8, which leaves player one 55.2; the opponent, who won, loses nothing.
            EXPECT_NEAR(lost.player().hp, 100 - 32 * 1.4, 1e-9);
            EXPECT_EQ(lost.opponent().hp, 100);
        }
    }
}

TEST(BeamClash, OnePressInThirtyFramesHoldsTheBallInPlace) {
    Clash match;
    const double start = match.find(objClash)->position.x;
    match.tapEvery(30, Key::R, 300);
    // The ball still drifts between presses, so it only has to stay within 30 units of its start.
    EXPECT_NEAR(match.find(objClash)->position.x, start, 30);
}

TEST(BeamClash, BothBeamsAreDrawnUpToTheBall) {
    Clash match(600);
    match.tapEvery(4, Key::R, 40);
    int beams = 0;
    for (const SpriteDraw& draw : match.sprites()) {
        if (draw.sprite != "BasewavoTrail"_sprite) continue;
        ++beams;
        // The trail is 32 units long before scaling and starts at its drawn position, so its far
        // end lies 32 * scale.x along its angle; at a scale of 5 that is 160 units.
        const Vec2 tip = draw.position + heading(draw.angle) * (32 * draw.scale.x);
        EXPECT_LT(length(tip - match.find(objClash)->position), 1);
    }
    EXPECT_EQ(beams, 2);
}

TEST(BeamClash, ABlastThatSurvivesIsSeenAgainUnlessItsTimeRanOut) {
    // The clash uses up the blast's time: after 30 frames some is left, after 150 none.
    for (const auto& [framesInClash, survives] : {std::pair{30, true}, {150, false}}) {
        Clash match(600, {.progress = {.special1 = 4}});
        match.tapEvery(30, Key::R, framesInClash);
        EXPECT_FALSE(match.shows("sHalvex"));
        // Removing the other side's heads and clearing its clash flag leaves the blast without an
        // opponent, and two frames let the game notice.
        match.game.room().destroyAll(objSpecial2_Parent);
        match.opponent().clash = false;
        match.run(2);
        EXPECT_EQ(match.shows("sHalvex"), survives);
        EXPECT_EQ(match.count(objSpecial_Parent), survives ? 1 : 0);
    }
}

TEST(BeamClash, ABlastThatSurvivesFliesOnTheWayItWasFired) {
    // Player one stops mashing, and the clash last drives every head back at it; or it mashes on, and the
    // heads go last toward the opponent.
    for (const auto& [caster, pressEvery] : {std::pair{Side::Player1, 30}, {Side::Player2, 4}}) {
        for (const double distance : {600, -600}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(caster) << " at " << distance);
            Clash match(distance, {.progress = {.special1 = 4}});
            match.tapEvery(pressEvery, Key::R, 30);
            // The kind to destroy is looked up from the caster's side, so the same lines serve
            // whichever fighter fired.
            match.game.room().destroyAll(*projectilesOf(caster).clashesWith.front());
            match.fighter(otherSide(caster)).clash = false;
            match.run(2);
            Instance* blast = nullptr;
            forEachHead(match.game.room(), caster,
                        [&](const HeadKind& /*kind*/, Instance& head) { blast = &head; });
            ASSERT_NE(blast, nullptr);
            const Fighter& target = match.fighter(otherSide(caster));
            // The distance is taken without its sign, so it shrinks when the blast flies at its
            // target from either side.
            const double gap = std::abs(target.position.x - blast->position.x);
            match.run(3);
            // Three frames must bring the blast 30 units nearer, 10 a frame; one flying back the
            // way it was last pushed would widen the gap.
            EXPECT_NEAR(std::abs(target.position.x - blast->position.x), gap - 30, 1e-6);
        }
    }
}

TEST(BeamClash, EndsWithoutALossOnceTheOtherSideHasNothingLeftInIt) {
    // Near enough that the ball, left to drift, reaches player one before the new special does.
    for (const double distance : {150, -150}) {
        for (const Key key : {Key::K, Key::L}) {
            SCOPED_TRACE(testing::Message() << distance << " apart, " << static_cast<char>(key));
            Clash match(distance);
            match.run(5);
            // The opponent's keys start a special at once, out of the clash, and its beam goes.
            match.tap(key);
            ASSERT_FALSE(match.opponent().clash);
            EXPECT_EQ(match.count(objSpecial2_Parent), 0);
            // Life is noted after the opponent has left the clash, so the comparison covers just
            // the time until the ball is gone.
            const double before = match.player().hp;
            ASSERT_TRUE(match.runUntil([&] { return match.find(objClash) == nullptr; }, 300));
            EXPECT_EQ(match.player().hp, before);
        }
    }
}

TEST(BeamClash, APushDoesNotOutliveItsFight) {
    Clash match;
    match.tap(Key::R);
    // Asserted first, because the check after the restart means nothing unless the press was
    // really pending.
    ASSERT_TRUE(match.global.attack);
    match.game.restartRoom();
    match.run();
    EXPECT_FALSE(match.global.attack);
}

}  // namespace
}  // namespace skyclash::test
