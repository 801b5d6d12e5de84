// The intro, the cinematics and the knock-out.
#include <gmock/gmock.h>

#include "fight/combat/bullet.h"
#include "fight/director/screen_shake.h"
#include "fight/fighter/player/player_states.h"
#include "opponent/opponent_states.h"
#include "tests/support/match.h"

namespace skyclash::test {
namespace {

TEST(Intro, LastsAHundredFramesAndHoldsTheEntrancesLastPicture) {
    for (const int frameRate : {10, 30, 60}) {
        Match match({.frameRate = frameRate, .skipIntro = false});
        match.hold(Key::D).run(99);
        EXPECT_EQ(match.mode(), FightMode::Intro);
        EXPECT_EQ(match.player().position.x, 700);
        EXPECT_EQ(match.drawn("BaseEntrance")->frame, "BaseEntrance"_sprite->frames - 1);
        match.run();
        EXPECT_EQ(match.mode(), FightMode::Running);
        EXPECT_EQ(match.audio.timesPlayed(soundRoundOne), 1);
        EXPECT_EQ(match.audio.timesPlayed(soundFight), 1);
        EXPECT_THAT(match.texts(), testing::ElementsAre("Power:50", "Power:100"));
    }
}

TEST(Cinematic, ClosesInOnItsCasterAndEndsWhenTheCasterLeavesTheMove) {
    Match match;
    match.tap(Key::K).run(3);
    EXPECT_EQ(match.mode(), FightMode::Player2Cinematic);
    EXPECT_EQ(match.game.drawList().view.width(), 480);
    EXPECT_EQ(match.game.drawList().view.centre(), match.opponent().position);

    match.opponent().rest();
    match.run();
    EXPECT_EQ(match.mode(), FightMode::Running);
    EXPECT_FALSE(match.shows("sSpecialWall"));
}

/// Where a sprite's picture lies in the room. Backdrops are drawn unturned.
Box drawnBox(const SpriteDraw& draw) {
    const Box& frame = draw.sprite->bounds;
    return {draw.position.x + frame.left * draw.scale.x, draw.position.y + frame.top * draw.scale.y,
            draw.position.x + frame.right * draw.scale.x, draw.position.y + frame.bottom * draw.scale.y};
}

bool covers(const Box& outer, const Box& inner) {
    return atMost(outer.left, inner.left) && atMost(outer.top, inner.top) &&
           atLeast(outer.right, inner.right) && atLeast(outer.bottom, inner.bottom);
}

// The camera closes in only in the frame after the move began, and a shake moves the view on top of that.
TEST(Cinematic, ItsBackdropCoversTheViewOnScreenFromItsFirstFrameToItsLast) {
    for (const Side caster : {Side::Player1, Side::Player2}) {
        Match match;
        match.place({560, 480}, {1240, floorLevel});
        if (caster == Side::Player2) {
            scr_SS_Create(
                match.game,
                {.ss_magnitude = 40, .ss_speed_in = 0, .ss_delay = 100, .ss_type = ss_type_positional});
        }
        match.launch(caster, Slot::Second);
        match.runUntil([&] { return match.mode() != FightMode::Running; }, 3);
        int cinematicFrames = 0;
        for (; match.mode() != FightMode::Running && cinematicFrames < 60; ++cinematicFrames) {
            const auto backdrop = match.drawn("sSpecialWall");
            ASSERT_TRUE(backdrop.has_value()) << "frame " << cinematicFrames;
            EXPECT_TRUE(covers(drawnBox(*backdrop), match.game.drawList().view))
                << "frame " << cinematicFrames;
            match.run();
        }
        EXPECT_GT(cinematicFrames, 5);
        EXPECT_FALSE(match.shows("sSpecialWall"));
    }
}

TEST(KnockOut, EndsTheFightFiveSecondsAfterTheLoserHasLanded) {
    Match match;
    match.opponent().hp = 0;
    match.runUntil([&] { return match.shows("BaseDead"); });
    EXPECT_EQ(match.audio.timesPlayed(soundDead), 1);
    EXPECT_TRUE(match.shows("sWin") && match.shows("BaseWin"));
    match.run(150);
    EXPECT_TRUE(match.game.inRoom(RoomId::Fight_LocalVS));
    match.run();
    EXPECT_TRUE(match.game.inRoom(RoomId::Character_Select_LocalVS));
}

TEST(KnockOut, IsNotUndoneByALateHitButLingersForIt) {
    Match match;
    match.place({700, floorLevel}, {1100, floorLevel}).opponent().hp = 0;
    match.run(100);
    fireBullet(match.player(), 0, 1);
    match.run(150);
    EXPECT_TRUE(match.shows("BaseDead"));
    EXPECT_TRUE(match.runUntilRoom(RoomId::Character_Select_LocalVS, 20));
}

TEST(KnockOut, OfBothIsALossAndSoIsALateHit) {
    Match both;
    both.player().hp = both.opponent().hp = 0;
    both.run();
    EXPECT_TRUE(both.shows("sLose") && !both.shows("sWin"));

    Match late({.room = RoomId::Fight_Story});
    fireBullet(late.opponent(), 0, 1);
    late.opponent().recordDamage(100);
    late.opponent().hp = 0;
    late.run();
    EXPECT_EQ(late.player().state, &PlayerState_Win);
    EXPECT_TRUE(late.runUntilRoom(RoomId::MenuStory));
}

TEST(KnockOut, IsFlawlessAtExactlyAHundredLifeOnceTheWinCallIsOver) {
    for (const auto& [life, calls] : {std::pair{100.0, 1}, {105.0, 0}, {99.0, 0}}) {
        Match match;
        match.player().hp = life;
        match.opponent().hp = 0;
        match.run(30);
        EXPECT_EQ(match.audio.timesPlayed(soundFlawlessVictory), 0);
        match.audio.stop(soundPlayer1Wins);
        match.run(30);
        EXPECT_EQ(match.audio.timesPlayed(soundFlawlessVictory), calls);
        EXPECT_EQ(match.audio.timesPlayed(soundPlayer1Wins), 1);
    }
}

TEST(KnockOut, InTheTournamentGoesByTheTournamentsOwnLife) {
    Match match({.room = RoomId::Fight_Tournament});
    match.player().hp = -5;
    match.run(3);
    EXPECT_EQ(match.player().state, &PlayerState_Normal);
    match.global.hp = 0;
    match.run();
    EXPECT_EQ(match.opponent().state, &EnemyState_Win);
}

}  // namespace
}  // namespace skyclash::test
