// A charging fighter's roar: whose form it follows, and every way in which it ends.
#include <gmock/gmock.h>

#include "tests/support/match.h"

namespace skyclash::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Makes one side or both charge, then asks the fake audio which of that side's charge sounds is
// playing. Player one charges while Key::Y is held; the opponent has its state set to
// moves.charge. Because roars goes through a side's whole table of sounds, a comparison proves
// both that the right one is heard and that no other is. The tests of endings first assert that
// the roar was playing, so that the silence afterwards has a meaning.
const Bout storyWithForms{.room = RoomId::Fight_Story, .progress = {.formMax = 3}};

/// The roars of a side that are heard now, and whether each of them loops.
std::vector<std::pair<std::string_view, bool>> roars(const Match& match, Side side) {
    // The roars come back in the order of the table, not in the order in which they began.
    const auto& sounds = side == Side::Player1 ? player1ChargeSounds : player2ChargeSounds;
    std::vector<std::pair<std::string_view, bool>> heard;
    for (const Sound& sound : sounds) {
        if (match.audio.isPlaying(sound))
            heard.emplace_back(sound.name, match.audio.looping.contains(sound.name));
    }
    return heard;
}

TEST(Roar, FollowsTheFormOfPlayerOneAsItChanges) {
    Match match(storyWithForms);
    // The key stays down to the end of the test, so every change of form happens in the middle of
    // a charge.
    match.place({700, floorLevel}, {1100, floorLevel}).hold(Key::Y).run(2);
    EXPECT_THAT(roars(match, Side::Player1), ElementsAre(std::pair{"soundChargeBlue", true}));
    for (const std::string_view form : {"soundChargeVyr", "soundChargeVyr2", "soundChargeGod"}) {
        // One frame with the key down and one with it up make the next round a new press, and each
        // press goes one form higher.
        match.hold(Key::H).run().release(Key::H).run();
        EXPECT_THAT(roars(match, Side::Player1), ElementsAre(std::pair{form, true}));
    }
    EXPECT_THAT(roars(match, Side::Player2), IsEmpty());
}

TEST(Roar, FollowsTheFormOfEveryCharacterOnEitherSide) {
    struct Case {
        FighterNumber player1, player2;
        int form;
        std::string_view player1Roar, player2Roar;
    };
    // The form's number alone does not pick the sound: form 2 is soundChargeGod for objFinalBoss,
    // while the fighter in the test above reaches that sound only at form 3.
    const std::vector<Case> cases{
        {FighterNumber::objBase, FighterNumber::objIABase, 0, "soundChargeBlue", "Player2soundChargeBlue"},
        {FighterNumber::objBoss2, FighterNumber::objIABoss2, 1, "soundChargeVyr", "Player2soundChargeVyr"},
        {FighterNumber::objFinalBoss, FighterNumber::objIAFinalBoss, 1, "soundChargeVyr",
         "Player2soundChargeVyr"},
        {FighterNumber::objFinalBoss, FighterNumber::objIAFinalBoss, 2, "soundChargeGod",
         "Player2soundChargeGod"},
    };
    for (const Case& each : cases) {
        Match match({.player1 = each.player1, .player2 = each.player2});
        match.place({700, midAir}, {1100, midAir});
        // Forms are set directly, so that cases can start in any form without transforming first.
        match.player().form = match.opponent().form = each.form;
        match.player().ki = match.player().maxPL;
        match.opponent().state = match.opponent().moves.charge;
        match.hold(Key::Y).run(2);
        EXPECT_THAT(roars(match, Side::Player1), ElementsAre(std::pair{each.player1Roar, true}));
        EXPECT_THAT(roars(match, Side::Player2), ElementsAre(std::pair{each.player2Roar, true}));
    }
}

TEST(Roar, IsSilentWithTheVolumeOff) {
    Match match;
    match.global.volume = false;
    match.opponent().state = match.opponent().moves.charge;
    match.hold(Key::Y).run(10);
    // The aura shows that a charge is under way, so the silence comes from the volume and not from
    // a charge that never began.
    EXPECT_TRUE(match.shows("sAura"));
    EXPECT_THAT(roars(match, Side::Player1), IsEmpty());
    EXPECT_THAT(roars(match, Side::Player2), IsEmpty());
}

TEST(Roar, EndsWhereverPlayerOnesChargeEnds) {
    // Each ending is a lambda without captures, which converts to a plain function pointer;
    // whatever it needs must come through the match.
    const std::vector<std::pair<std::string_view, void (*)(Match&)>> endings{
        {"the key let go", [](Match& match) { match.release(Key::Y).run(); }},
        {"a hit",
         [](Match& match) {
             // The opponent is put straight into its attack, and the fighters stand 32 units apart
             // so that the blow lands.
             match.opponent().state = match.opponent().moves.attack;
             match.runUntilHurt(Side::Player1);
         }},
        {"a knock-out",
         [](Match& match) {
             match.player().hp = 0;
             match.run(2);
         }},
    };
    for (const auto& [ending, end] : endings) {
        // Each ending gets its own match, because a knock-out or a hit would spoil the start of
        // the next one.
        Match match;
        match.place({880, floorLevel}, {912, floorLevel}).hold(Key::Y).run(5);
        ASSERT_THAT(roars(match, Side::Player1), ElementsAre(std::pair{"soundChargeBlue", true}));
        end(match);
        EXPECT_THAT(roars(match, Side::Player1), IsEmpty()) << ending;
    }
}

TEST(Roar, EndsWhereverTheOpponentsChargeEnds) {
    const std::vector<std::pair<std::string_view, void (*)(Match&)>> endings{
        {"the charge's time up",
         [](Match& match) {
             // The timer is cut to 3 frames, and the fourth frame is the one by which the charge
             // must be over.
             match.opponent().setTimer(Timer::Stun, 3);
             match.run(4);
         }},
        {"the keyboard layout taking over",
         [](Match& match) {
             // The state is replaced from outside, so the roar has to stop even though the charge
             // did not run out by itself.
             match.opponent().state = match.opponent().states.steered;
             match.run();
         }},
        {"a hit",
         [](Match& match) {
             // A single frame with the key down starts player one's blow, which then needs several
             // frames to land.
             match.hold(Key::R).run().release(Key::R);
             match.runUntilHurt(Side::Player2);
             // The opponent's roar is given one more frame after the hit to fall silent; player
             // one's must already be silent when the hit is seen.
             match.run();
         }},
        {"a knock-out",
         [](Match& match) {
             match.opponent().hp = 0;
             match.run(2);
         }},
    };
    for (const auto& [ending, end] : endings) {
        Match match;
        match.place({880, floorLevel}, {912, floorLevel});
        match.opponent().state = match.opponent().moves.charge;
        match.run(5);
        // Checking the start separately tells a roar that never began from one that ended as it
        // should.
        ASSERT_THAT(roars(match, Side::Player2), ElementsAre(std::pair{"Player2soundChargeBlue", true}));
        end(match);
        EXPECT_THAT(roars(match, Side::Player2), IsEmpty()) << ending;
    }
}

}  // namespace
}  // namespace skyclash::test
