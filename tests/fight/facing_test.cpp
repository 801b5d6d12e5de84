// Which way player one turns to strike and to fire, after the opponent has crossed over to its other side.
#include <gtest/gtest.h>

#include "fight/combat/projectile_types.h"
#include "fight/fighter/player/player_states.h"
#include "tests/support/match.h"

namespace skyclash::test {
namespace {

constexpr double closeBy = 33;

/// Player one hovers, turned to an opponent on one side, and then the opponent is on the other.
struct CrossedOver : Match {
    explicit CrossedOver(double before, const Bout& bout = {}) : Match(bout) {
        place({900, midAir}, {900 + before * closeBy, midAir});
        opponent().position.x = 900 - before * closeBy;
    }

    /// Player one's picture faces right at a scale of -1.
    bool facesTheOpponent() const { return (player().scale.x < 0) == player().foeIsRight(); }
};

TEST(Facing, AHoveringStrikeGoesOutTowardAnOpponentWhoHasCrossedOver) {
    for (const double before : {-1, 1}) {
        CrossedOver match(before);
        match.run(3);
        EXPECT_EQ(match.player().action, Pose::AirIdle);
        match.hold(Key::R).release(Key::R);
        EXPECT_GT(match.runUntilHurt(Side::Player2, 15), 0) << "crossed from " << before;
    }
}

TEST(Facing, AStrikeInTheFirstFrameOutOfAStunGoesOutTowardTheOpponent) {
    for (const double before : {-1, 1}) {
        CrossedOver match(before);
        match.opponent().position.x = 900 + before * closeBy;
        match.opponent().state = match.opponent().moves.attack;
        ASSERT_GT(match.runUntilHurt(Side::Player1, 15), 0);
        match.opponent().rest();
        match.opponent().position.x = 900 - before * closeBy;
        // The stun ends as the next frame begins, and the press is read in that frame's normal state.
        match.player().setTimer(Timer::Stun, 1);
        match.hold(Key::R).release(Key::R).run();
        ASSERT_EQ(match.player().state, match.player().moves.airattack);
        EXPECT_GT(match.runUntilHurt(Side::Player2, 15), 0) << "crossed from " << before;
    }
}

TEST(Facing, AWindUpFacesTheBeamThatItFires) {
    for (const double before : {-1, 1}) {
        CrossedOver match(before);
        match.run(3);
        match.launch(Side::Player1, Slot::First).run();
        ASSERT_TRUE(match.shows("BaseSpecial1"));
        EXPECT_TRUE(match.facesTheOpponent()) << "crossed from " << before;
        match.run(30);
        EXPECT_TRUE(match.shows("BaseSpecial1Hold"));
        EXPECT_TRUE(match.facesTheOpponent()) << "crossed from " << before;
        EXPECT_EQ(match.count(before > 0 ? objPlayer1Special2 : objPlayer1Special1), 1);
    }
}

}  // namespace
}  // namespace skyclash::test
