// The AI's decisions, the second keyboard layout, and the opponent's block.
#include <gmock/gmock.h>

#include "fight/combat/bullet.h"
#include "fight/fighter/player/player_states.h"
#include "opponent/ai.h"
#include "opponent/keyboard_states.h"
#include "tests/support/match.h"

namespace skyclash::test {
namespace {

// Checks the opponent in three ways. The decision tests call the AI's choice directly, many times
// over, and compare how often each state name comes up. The match tests let the AI play, or force
// a state on it, and watch who is hurt and where the fighters end up. The keyboard tests put the
// opponent in EnemyState_Normal, press the second layout's keys and check when control goes back
// to the AI.
constexpr std::string_view chase = "IAState_Move";
constexpr std::string_view shots = "IAState_Shoot";
constexpr std::string_view charge = "IAState_Fighter1Charge";
constexpr std::string_view groundHit = "IAState_Fighter1Attack";
constexpr std::string_view airHit = "IAState_Fighter1AirAttack";
constexpr std::string_view special1 = "IAState_BaseWavonar";
constexpr std::string_view special2 = "IAState_BaseOrbalune";

using Odds = std::map<std::string_view, int>;  // In twelfths.

// Counts the states picked in 6000 decisions and rounds each count to twelfths. No frame runs in
// between, so distance and ki stay as the caller set them. A twelfth is 500 picks, so 2990 picks
// give (35880 + 3000) / 6000 = 6, and a count may stray by almost 250 before the result changes.
// The opponent is left in the state picked last.
Odds oddsOf(Match& match, double ki) {
    constexpr int trials = 6000;
    Odds odds;
    match.opponent().ki = ki;
    for (int trial = 0; trial < trials; ++trial) {
        decide(match.opponent());
        ++odds[match.opponent().state->name];
    }
    // A state picked just a few times rounds to 0 but keeps its entry, so comparing whole maps
    // also catches a choice that should not occur.
    for (auto& [name, times] : odds) times = (times * 12 + trials / 2) / trials;
    return odds;
}

TEST(Ai, DecidesByDistanceHeightAndKi) {
    struct Case {
        double gap;
        double y;
        double heightDifference;
        double ki;
        Odds odds;
    };
    // Rows come in pairs around the limits: a gap of 8 or 9, a height difference of 9 or 10, and
    // ki of 70 or 71. Moving a limit by one should break a row.
    const std::vector<Case> cases{
        {9, floorLevel, 0, 30, {{chase, 6}, {charge, 6}}},
        {9, midAir, 0, 0, {{chase, 12}}},
        {9, midAir, 0, 100, {{chase, 6}, {charge, 3}, {shots, 3}}},
        {9, midAir, 9, 101, {{chase, 3}, {shots, 3}, {special1, 3}, {special2, 3}}},
        {9, midAir, 10, 101, {{chase, 6}, {shots, 6}}},
        {8, floorLevel, 0, 30, {{groundHit, 12}}},
        {8, floorLevel, 0, 70, {{groundHit, 8}, {shots, 4}}},
        {8, midAir, 0, 70, {{airHit, 12}}},
        {8, midAir, 0, 71, {{airHit, 6}, {shots, 3}, {special2, 3}}},
        {8, midAir, 10, 71, {{airHit, 8}, {shots, 4}}},
    };
    for (const auto& [gap, y, heightDifference, ki, odds] : cases) {
        Match match;
        // Touching centres are 28 apart, so 928 + gap leaves exactly that gap. The height
        // difference lifts the player, and the opponent stays at y.
        match.place({900, y - heightDifference}, {928 + gap, y});
        EXPECT_EQ(oddsOf(match, ki), odds) << "gap " << gap << ", y " << y << ", ki " << ki;
    }
}

TEST(Ai, AnswersASpecialButANamedCharacterOnlyWhenLevel) {
    const auto answers = [](FighterNumber who, double heightDifference, double ki) {
        Match match({.player2 = who});
        match.place({700, midAir + heightDifference}, {1100, midAir}).launch(Side::Player1, Slot::Second);
        // Looking up a name that was not picked adds it with a count of 0, so a missing answer
        // reads as false. Twelve twelfths means that the special was the one choice.
        return oddsOf(match, ki)[match.opponent().moves.form0special1->name] == 12;
    };
    EXPECT_TRUE(answers(FighterNumber::objIABase, 50, 41));
    // Level with the player, so that ki of 40 instead of 41 is the one thing that can hold the
    // answer back.
    EXPECT_FALSE(answers(FighterNumber::objIABase, 0, 40));
    EXPECT_TRUE(answers(FighterNumber::objIATelay, 9, 41));
    EXPECT_FALSE(answers(FighterNumber::objIATelay, 10, 41));
}

TEST(Ai, BeatsAPlayerWhoDoesNothing) {
    for (const int frameRate : {30, 60}) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            // The limit scales with the frame rate, which gives the AI 90 seconds at either one.
            // Fixed seeds let a failure be played again.
            Match match({.frameRate = frameRate, .seed = seed, .aiDecides = true});
            EXPECT_TRUE(match.runUntil([&] { return match.shows("sLose"); }, 90 * frameRate)) << seed;
        }
    }
}

TEST(Ai, TurnsToAPlayerWhoHoversBehindIt) {
    Match match({.aiDecides = true});
    // Set directly rather than through place(). A distance of 30 leaves a gap of 2, well inside
    // striking range.
    match.player().position = match.opponent().position + Vec2{30, 0};
    EXPECT_GT(match.runUntilHurt(Side::Player1, 30), 0);
}

TEST(Ai, FightsWithNoPowerAtAll) {
    Match match({.room = RoomId::Fight_Story, .stage = 20, .aiDecides = true});
    EXPECT_GT(match.runUntilHurt(Side::Player1), 0);
    EXPECT_EQ(match.opponent().kiGUI, 0);
}

TEST(Reactions, EndTheApproachOfAStrikeSoThatTheOpponentReelsAwayRatherThanThrough) {
    for (const FighterNumber who : {FighterNumber::objIABase, FighterNumber::objIASting}) {
        Match match({.player2 = who});
        // The player's strike is started first, so that it lands while the opponent is still
        // closing in.
        match.place({900, midAir}, {950, midAir}).hold(Key::R).release(Key::R).run();
        OpponentFighter& opponent = match.opponent();
        opponent.state = opponent.moves.attack;  // It closes in by the built-in motion.
        ASSERT_GT(match.runUntilHurt(Side::Player2, 15), 0) << opponent.type.name;
        // Speed tells that it moves but not which way, so the x positions are compared below. The
        // player stands to its left, which makes a growing x a move away.
        ASSERT_GT(opponent.speed, 0) << opponent.type.name;
        const double x = opponent.position.x;
        match.run(10);
        EXPECT_GT(opponent.position.x, x) << opponent.type.name;
        EXPECT_GT(opponent.position.x, match.player().position.x) << opponent.type.name;
    }
}

TEST(KeyboardLayout, KeepsTheFighterOnlyWhileItsKeysArePressed) {
    Match match;
    match.opponent().state = &EnemyState_Normal;
    // Pauses of 25 frames between presses are short enough to keep the keyboard in charge.
    match.tapEvery(25, Key::M, 100);
    EXPECT_EQ(match.opponent().state, &EnemyState_Normal);
    EXPECT_EQ(match.opponent().position.y, floorLevel);
    // Seven more frames without a key hand the fighter back to the AI.
    match.run(7);
    EXPECT_EQ(match.opponent().state, &IAState_Normal);
}

TEST(KeyboardLayout, TakesOverAfterHitFiveWithoutAGlide) {
    Match match;
    match.opponent().state = match.opponent().moves.attack5;
    match.run(8);
    match.player().position.x -= 100;
    ASSERT_TRUE(match.runUntil([&] { return match.opponent().state == &EnemyState_Normal; }, 5));
    // Speed left over from the hit would show as a change of x within the next 20 frames.
    const double x = match.opponent().position.x;
    match.run(20);
    EXPECT_EQ(match.opponent().position.x, x);
}

TEST(KeyboardLayout, JumpsTeleportsAndShoots) {
    Match match;
    match.place({700, floorLevel}, {1100, floorLevel});
    OpponentFighter& opponent = match.opponent();
    opponent.state = &EnemyState_Normal;
    match.run().tap(Key::N);
    // The teleport lands 40 beyond the player at 700, on the far side from where it began.
    EXPECT_EQ(opponent.position.x, 660);
    EXPECT_EQ(opponent.ki, 20);

    match.tap(Key::Up).run(5);
    EXPECT_LT(opponent.position.y, floorLevel - 40);
    // The closing 100 frames without a key are what returns the opponent to the AI's state.
    match.tapEvery(20, Key::M, 100).tap(Key::B).run(100);
    EXPECT_EQ(match.audio.timesPlayed(soundKi), 4);
    EXPECT_EQ(opponent.state, &IAState_Normal);
}

TEST(KeyboardLayout, ABlockTakesAChipButTheNextShotInItsStunTakesAll) {
    Match match({.player2 = FighterNumber::objIATelay});
    match.opponent().state = &EnemyState_Normal;
    match.place({700, floorLevel}, {1100, floorLevel}).hold(Key::K).run(2);
    match.player().recordDamage(10);
    fireBullet(match.player(), 0, 1);
    match.run(3);
    // Fired three frames behind the first, so that it arrives while the stun from the block still
    // lasts.
    fireBullet(match.player(), 0, 1);
    // The blocked shot takes 0.4, which is 8% of the 5 that the next one takes in full.
    EXPECT_NEAR(match.runUntilHurt(Side::Player2), 0.4, 1e-9);
    EXPECT_NEAR(match.runUntilHurt(Side::Player2), 5, 1e-9);
}

}  // namespace
}  // namespace skyclash::test
