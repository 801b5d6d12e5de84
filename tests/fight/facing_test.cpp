// Which way player one turns to strike and to fire after the opponent has crossed over to its other side, and
// which way its teleport hits leave it facing.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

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

struct TeleportHits {
    FighterNumber character;
    bool ownHits;  ///< Its own, rather than the default fighter's.
};

constexpr auto teleportHits = [] {
    using enum FighterNumber;
    return std::to_array<TeleportHits>({
        {objBase, false},
        {objBoss1, true},
        {objBoss2, false},
        {objTelay, false},
        {objSting, true},
        {objQuenthar, true},
        {objRogue, true},
        {objFinalBoss, true},
    });
}();
// A character without a row here fails the build.
static_assert(holdsEveryCharacter<teleportHits, &TeleportHits::character>());

// The roster's own teleport hits keep `facing` from the hit before; the default fighter's, which two of the
// roster hold, set it again.
TEST(Facing, OnlyTheRostersOwnTeleportHitsLeaveItAsItWas) {
    for (const auto& [who, ownHits] : teleportHits) {
        for (const State* MoveSlots::*move : {&MoveSlots::attack4, &MoveSlots::attack5}) {
            std::vector<int> after;
            std::string_view hit;
            for (const int before : {-1, 1}) {
                Match match({.player1 = who});
                match.place({900, midAir}, {900 + closeBy, midAir});
                match.player().facing = before;
                match.player().state = match.player().moves.*move;
                hit = match.player().state->name;
                match.run();
                after.push_back(match.player().facing);
            }
            const std::vector<int> kept{-1, 1};
            const std::vector<int> setAgain(2, after.front());
            EXPECT_EQ(after, ownHits ? kept : setAgain) << hit;
        }
    }
}

}  // namespace
}  // namespace skyclash::test
