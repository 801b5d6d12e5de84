// The states and effects that no path of today's game reaches still do their jobs.
#include <gtest/gtest.h>

#include "fight/combat/hitbox.h"
#include "fight/combat/impacts.h"
#include "fight/combat/special_effects.h"
#include "fight/fighter/player/player_states.h"
#include "opponent/ai.h"
#include "opponent/opponent_states.h"
#include "opponent/spare_states.h"
#include "tests/support/match.h"

namespace skyclash::test {
namespace {

// Forces fighters into states, or creates effects by hand, because ordinary play does not lead
// there, and then runs frames until the result can be read. Setting the state pointer is enough to
// start a move, which goes on from the next frame. The AI does not decide in these matches, so a
// move that ends leaves the opponent in its normal state, where the tests can find it.
TEST(Spares, TheSpecialsFireAndComeToAnEnd) {
    const std::vector<const State*> spares{&IAState_Fighter1Form0Special1, &IAState_Fighter1Form1Special1,
                                           &IAState_Fighter1Form0Special2, &IAState_Fighter1Form1Special2};
    for (const State* spare : spares) {
        Match match;
        match.opponent().recordDamage(1);
        match.opponent().state = spare;
        // The special has 45 frames to begin and then 130 to hit and finish.
        EXPECT_TRUE(match.runUntil([&] { return match.opponent().inSpecial(); }, 45)) << spare->name;
        match.run(130);
        EXPECT_LT(match.player().hp, 100) << spare->name;
        EXPECT_EQ(match.opponent().state, &IAState_Normal) << spare->name;
    }
}

TEST(Spares, TheTransformStatesGainAFormInACinematic) {
    // The frame counts are exact: 14 and 31. The opponent's ki ends at -50, so nothing holds it at
    // zero here.
    for (const auto& [side, frames, ki] : {std::tuple{Side::Player1, 14, 100}, {Side::Player2, 31, -50}}) {
        Match match;
        Fighter& fighter = match.fighter(side);
        fighter.state = fighter.moves.transform;
        // One frame before the end the match must still be in the cinematic of the side that
        // transforms. The next frame returns it to normal running.
        match.run(frames - 1);
        EXPECT_EQ(match.mode(), cinematicOf(side));
        match.run();
        EXPECT_EQ(match.mode(), FightMode::Running);
        EXPECT_EQ(fighter.form, 1);
        EXPECT_EQ(fighter.ki, ki);
    }
}

TEST(Spares, TheTeleportGoesBehindTheFoeUnlessAWallIsThere) {
    // The landing is 40 past the foe: 1100 gives 1140. From 1230 that would be 1270, beyond the
    // limit of 1246 for a fighter's centre, so it lands 40 in front, at 1190.
    for (const auto& [foeX, landing] : {std::pair{1100.0, 1140.0}, {1230.0, 1190.0}}) {
        Match match;
        match.place({700, midAir}, {foeX, midAir}).player().state = &PlayerState_Teleport;
        match.run();
        EXPECT_EQ(match.player().position.x, landing);
        EXPECT_EQ(match.player().ki, 20);
    }
}

TEST(Spares, TheDownAttackDealsWhatTheLastMoveDid) {
    for (const Side side : {Side::Player1, Side::Player2}) {
        Match match;
        Fighter& fighter = match.place({900, midAir}, {930, midAir}).fighter(side);
        // Written before the state is set. The move brings no damage of its own, so the 7 must
        // come out unchanged.
        fighter.record().damage = 7;
        fighter.state = fighter.moves.attackdown;
        EXPECT_EQ(match.runUntilHurt(otherSide(side), 10), 7);
    }
}

TEST(Spares, TheFixedDamageHitboxesIgnoreTheRecord) {
    // Each hitbox type has its own life loss and sends the other side into its own reaction.
    const std::vector<std::tuple<Side, const HitboxType*, double, const State*>> cases{
        {Side::Player1, &objHitbox2Special, 1.1, &EnemyState_Damage2Special},
        {Side::Player1, &objHitbox4Special, 1.5, &EnemyState_Damage3Special},
        {Side::Player2, &objPlayer2Hitbox2Special, 1.1, &PlayerState_Hurt2Special},
    };
    for (const auto& [side, object, life, reaction] : cases) {
        Match match;
        // A recorded 50 is far from 1.1 and 1.5, so a hitbox that read the record would stand out.
        match.place({900, midAir}, {930, midAir}).fighter(side).record().damage = 50;
        // This is the free function that lets a hitbox go, not the match's key release. The hit
        // has to land within one frame.
        release(match.fighter(side), {*object, "Fighter1Form0Hitbox6"_sprite});
        EXPECT_NEAR(match.runUntilHurt(otherSide(side), 1), life, 1e-9);
        EXPECT_EQ(match.fighter(otherSide(side)).state, reaction);
    }
}

TEST(Spares, TheBriefFlashAndTheExplosionGoByThemselves) {
    Match match;
    showBriefFlash(match.game);
    showExplosion(match.game, {900, midAir});
    // The flash lasts four frames and is gone in the fifth, while the explosion outlives it and
    // ends within 60 more.
    EXPECT_TRUE(match.run(4).shows("sFlash"));
    EXPECT_FALSE(match.run().shows("sFlash"));
    EXPECT_TRUE(match.shows("sExplosion"));
    EXPECT_FALSE(match.run(60).shows("sExplosion"));
}

}  // namespace
}  // namespace skyclash::test
