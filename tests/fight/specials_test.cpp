// The default fighter's nine specials on both sides, and their projectiles.
#include <gtest/gtest.h>

#include "fight/combat/projectile_types.h"
#include "tests/support/match.h"

namespace skyclash::test {
namespace {

// Launches specials from either side and follows them from the wind-up through the cinematic to
// the hit and the clean-up. A table gives the firing time and the damage of the first hit for each
// choice, and one helper checks a row for a given side, direction and frame rate. The remaining
// tests cover what the table cannot: a damage formula, an interrupted or shortened wind-up, the
// joint between a beam and its head, and the time between hits.
struct Special {
    Slot slot;
    int choice;
    // Tenths of a second from launch to firing, so that one number serves both frame rates.
    int tenthsToFire;
    // Life taken by the first hit alone; a beam goes on to hit again.
    double percent;
};

const std::vector<Special> specials{
    {Slot::First, 0, 9, 1.5}, {Slot::First, 1, 6, 1.5},  {Slot::First, 2, 5, 1.8},
    {Slot::First, 3, 9, 1.8}, {Slot::First, 4, 5, 15},   {Slot::Second, 0, 9, 22},
    {Slot::Second, 1, 6, 2},  {Slot::Second, 2, 7, 2.2}, {Slot::Second, 3, 10, 2.5},
};

// Runs one special from launch to clean-up. With towardFoe at 1 the side that fires stands to the
// left of its foe, and with -1 to the right.
void checkSpecial(const Special& special, Side side, double towardFoe, int frameRate) {
    Match match({.frameRate = frameRate});
    Globals& global = match.global;
    const bool first = special.slot == Slot::First;
    (first ? global.special1 : global.special2) = special.choice;
    (first ? global.player2Special1 : global.player2Special2) = special.choice;
    // Flipping the sign for player two keeps the firing side at 900 - 150 * towardFoe. For player
    // two and 1, the offset is -150, which puts player two at 750 and player one at 1050.
    const double offset = side == Side::Player1 ? 150 * towardFoe : -150 * towardFoe;
    match.place({900 - offset, midAir}, {900 + offset, midAir + 80});
    match.player().ki = 100;

    // Nine tenths make 27 frames at 30 a second and 54 at 60. The head must be absent now and
    // present one frame later, which pins the firing frame exactly.
    match.launch(side, special.slot).run(special.tenthsToFire * frameRate / 10);
    EXPECT_EQ(match.mode(), cinematicOf(side));
    EXPECT_FALSE(hasHead(match.fighter(side), special.slot));
    match.run();
    EXPECT_TRUE(hasHead(match.fighter(side), special.slot));
    // Player one's 100 ki falls to 60 or 30, a cost of 40 or 70.
    EXPECT_DOUBLE_EQ(match.fighter(side).ki, first ? 60 : 30);

    // Player one's third choice in the first slot takes 100 / 35, about 2.86, instead of the
    // table's 1.8. Player two's keeps the 1.8.
    const bool ownFormula = side == Side::Player1 && first && special.choice == 2;
    EXPECT_NEAR(match.runUntilHurt(otherSide(side)), ownFormula ? 100.0 / 35 : special.percent, 1e-9);
    match.run(4 * frameRate);
    EXPECT_EQ(match.fighter(side).state, match.fighter(side).states.normal);
    EXPECT_EQ(match.count(objSpecial_Parent) + match.count(objSpecial2_Parent), 0);
}

TEST(Specials, AllNineWindUpFireAndHurtOnBothSidesInBothDirections) {
    for (const Special& special : specials) {
        for (const Side side : {Side::Player1, Side::Player2}) {
            for (const double towardFoe : {-1, 1}) {
                for (const int frameRate : {30, 60}) {
                    // The checks sit in a helper, so without this a failure would not tell which
                    // of the 72 combinations it came from.
                    SCOPED_TRACE(testing::Message() << "slot " << static_cast<int>(special.slot) << " choice "
                                                    << special.choice << " side " << static_cast<int>(side)
                                                    << " toward " << towardFoe << " at " << frameRate);
                    checkSpecial(special, side, towardFoe, frameRate);
                }
            }
        }
    }
}

TEST(Specials, TheSunBeamHasAFormulaOfItsOwn) {
    // A stronger foe loses less: about 7.14 at a power of 50 and 1.43 at 150.
    const std::vector<std::pair<double, double>> damageByFoesPower{{50, 100.0 / 35 * 2.5},
                                                                   {150, 100.0 / 35 * 0.5}};
    for (const auto& [power, damage] : damageByFoesPower) {
        Match match({.progress = {.special1 = 2}});
        match.opponent().kiMax = power;
        EXPECT_NEAR(match.launch(Side::Player1, Slot::First).runUntilHurt(Side::Player2), damage, 1e-9);
    }
}

TEST(Specials, AHitInTheWindUpCancelsThemForFree) {
    Match match;
    match.launch(Side::Player1, Slot::First).run(5);
    match.opponent().state = match.opponent().moves.attack4;  // Its hitbox alone survives a cinematic.
    EXPECT_GT(match.runUntilHurt(Side::Player1, 5), 0);
    // Stops the opponent's attack, so that the 40 frames below show the cancelled special and no
    // further hits.
    match.opponent().rest();
    match.run(40);
    EXPECT_EQ(match.mode(), FightMode::Running);
    // The cost is taken when the special fires, not at launch, so a cancelled one leaves ki whole.
    EXPECT_EQ(match.player().ki, 100);
    EXPECT_EQ(match.count(objSpecial_Parent), 0);
}

TEST(Specials, StillFireWhenADebugKeySwapsInAShorterWindUp) {
    Match match;
    // Tapped three frames into the wind-up. Firing must not hang on a moment that the shorter one
    // does not reach.
    match.launch(Side::Player1, Slot::First).run(3).tap(Key::Digit0);
    EXPECT_GT(match.runUntilHurt(Side::Player2), 0);
}

TEST(Beams, StayJoinedToTheirHeadsInEveryDirection) {
    // Right, left and up, almost straight up, and straight down, where the two x positions are
    // equal.
    for (const Vec2 foeAt :
         {Vec2{1200, midAir}, Vec2{600, 500}, Vec2{905, ceilingLevel}, Vec2{900, floorLevel}}) {
        Match match;
        match.place({900, midAir}, foeAt).launch(Side::Player1, Slot::First).run(30);
        for (int frame = 0; frame < 100; ++frame) {
            match.run();
            const Vec2 head = match.drawn("Basewavo4")->position;
            // value() throws if the trail is not drawn, so a beam that ends within these 100
            // frames fails the test.
            const SpriteDraw trail = match.drawn("BasewavoTrail").value();
            // The trail is 32 long before scaling: at a scale of 5 it reaches 160 from its
            // position along its angle. That far end must stay within 24 of the head.
            ASSERT_LT(length(trail.position + heading(trail.angle) * (32 * trail.scale.x) - head), 24)
                << foeAt.x;
        }
    }
}

TEST(Beams, TickEveryFourteenFramesAndEveryTenOnABlock) {
    for (const auto& [blocking, period] : {std::pair{false, 14}, {true, 10}}) {
        Match match;
        // The key stays down for the whole match, and two frames put the block up before the
        // launch.
        if (blocking) match.hold(Key::T).run(2);
        match.launch(Side::Player2, Slot::First).runUntilHurt(Side::Player1);
        // Counting starts at the first hit. For a period of 14, thirteen frames must pass unhurt
        // and the next one must hurt; a limit that runs out returns 0.
        EXPECT_EQ(match.runUntilHurt(Side::Player1, period - 1), 0);
        EXPECT_GT(match.runUntilHurt(Side::Player1, 1), 0);
    }
}

}  // namespace
}  // namespace skyclash::test
