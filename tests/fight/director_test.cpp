// The intro, the cinematics and the knock-out.
#include <gmock/gmock.h>

#include "fight/combat/bullet.h"
#include "fight/director/screen_shake.h"
#include "fight/fighter/player/player_states.h"
#include "opponent/opponent_states.h"
#include "tests/support/framing.h"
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
    match.run();
    EXPECT_EQ(match.game.drawList().view.width(), 720);
    EXPECT_FALSE(match.shows("sSpecialWall"));
}

// The camera closes in only in the frame after the move began, and a shake moves the view on top of that.
// It opens out again only in the frame after the cinematic ended, whether the caster fired or was taken out
// of its move: every frame in between shows the close view, and each of them must show the backdrop.
TEST(Cinematic, ItsBackdropCoversTheViewOnScreenFromItsFirstFrameUntilTheWideViewReturns) {
    struct Case {
        Side caster;
        bool shaken;
        bool interrupted;  ///< Taken out of its move as it winds up, instead of firing.
    };
    for (const Case each : {Case{Side::Player1, false, false}, Case{Side::Player2, true, false},
                            Case{Side::Player1, false, true}, Case{Side::Player2, false, true}}) {
        const std::string scene = std::string(each.caster == Side::Player1 ? "player one" : "the opponent") +
                                  (each.interrupted ? ", taken out of its move" : ", firing");
        Match match;
        match.place({560, ceilingLevel + 2}, {1240, floorLevel});
        if (each.shaken) {
            scr_SS_Create(
                match.game,
                {.ss_magnitude = 40, .ss_speed_in = 0, .ss_delay = 100, .ss_type = ss_type_positional});
        }
        match.launch(each.caster, Slot::Second);
        match.runUntil([&] { return match.mode() != FightMode::Running; }, 3);
        const auto wideView = [&] { return equal(match.game.drawList().view.width(), 720); };
        int frames = 0;
        for (; (match.mode() != FightMode::Running || !wideView()) && frames < 60; ++frames) {
            const auto backdrop = match.drawn("sSpecialWall");
            if (!backdrop.has_value()) {
                ADD_FAILURE() << scene << ": no backdrop at frame " << frames;
                break;
            }
            EXPECT_TRUE(covers(drawnBox(*backdrop), match.game.drawList().view))
                << scene << ", frame " << frames;
            if (each.interrupted && frames == 3) {
                Fighter& caster = match.fighter(each.caster);
                caster.state = caster.states.normal;
            }
            match.run();
        }
        EXPECT_GT(frames, 4) << scene;
        EXPECT_TRUE(wideView()) << scene;
        EXPECT_FALSE(match.shows("sSpecialWall")) << scene;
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

/// The touch panel's keys, which nothing touches, show faintly enough for a fighter behind them to be seen.
bool touchPanelIsFaint(const DrawList& list) {
    constexpr double faint = 0.25;
    return std::ranges::all_of(list.gui.commands(), [](const DrawCommand& command) {
        const auto* sprite = std::get_if<SpriteDraw>(&command);
        if (sprite == nullptr) return true;
        const std::string_view name = sprite->sprite->name;
        return !name.starts_with("sTouch") || sprite->alpha <= faint;
    });
}

// The winner stays where the knock-out found it and the loser falls to the floor, so a fight won high in
// the air parts them by as much as the winner's height. The view is centred on their midpoint, so the
// higher one of them waits, the lower the other lies on screen, and the view follows a falling fighter a
// frame late: from 520 down, the one on the floor stays clear of the banner at the foot. Higher up, it
// lies between the banner's two words when it fell nearly under the winner. Up there, a fighter is between
// the life bars only while it is nearly above the other.
TEST(KnockOut, KeepsBothFightersInSightAndClearOfTheHudAndTheBannerUntilTheRoomEnds) {
    struct Case {
        const char* scene;
        Vec2 player1;
        Vec2 player2;
        Side loser;
    };
    constexpr double high = 520;
    const std::vector<Case> cases{
        {"won high over a foe on the floor", {900, high}, {920, floorLevel}, Side::Player2},
        {"won high over a foe that drifts as it falls", {895, high}, {905, high + 60}, Side::Player2},
        {"won in mid-air, across the arena from a foe on the floor",
         {560, midAir},
         {1240, floorLevel},
         Side::Player2},
        {"lost high over a foe on the floor", {900, high}, {880, floorLevel}, Side::Player1},
        {"won at the ceiling over a foe on the floor", {900, ceilingLevel}, {910, floorLevel}, Side::Player2},
        {"lost at the ceiling over a foe on the floor",
         {900, ceilingLevel},
         {890, floorLevel},
         Side::Player1},
        {"won on the ground, side by side", {800, floorLevel}, {835, floorLevel}, Side::Player2},
        {"won on the ground, from wall to wall", {554, floorLevel}, {1246, floorLevel}, Side::Player2},
    };
    for (const Case& each : cases) {
        Match match;
        match.place(each.player1, each.player2);
        match.fighter(each.loser).hp = 0;
        int frames = 0;
        int framesWithBanner = 0;
        for (; match.run().game.inRoom(RoomId::Fight_LocalVS) && frames < 1000; ++frames) {
            const DrawList& list = match.game.drawList();
            if (match.shows(each.loser == Side::Player2 ? "sWin" : "sLose")) ++framesWithBanner;
            for (const Side side : {Side::Player1, Side::Player2}) {
                const Framing framing = framingOf(match.fighter(side), list);
                const std::string where = std::string(each.scene) + ", frame " + std::to_string(frames);
                ASSERT_TRUE(framing.onScreen) << where;
                ASSERT_FALSE(framing.underHud) << where;
                ASSERT_FALSE(framing.underBanner) << where;
            }
            ASSERT_TRUE(touchPanelIsFaint(list)) << each.scene;
        }
        EXPECT_GT(frames, 150) << each.scene;
        EXPECT_EQ(framesWithBanner, frames) << each.scene;
    }
}

// A key of the panel, however faint, must not show through the words.
TEST(KnockOut, LaysTheResultBannerOverTheTouchPanelAndItsIcons) {
    using testing::AnyOf, testing::EndsWith, testing::StartsWith;
    for (const auto& [loser, banner] :
         {std::pair{Side::Player2, "sWin"}, std::pair{Side::Player1, "sLose"}}) {
        Match match({.progress = {.formMax = 1}});
        match.player().ki = match.player().kiCap();
        match.fighter(loser).hp = 0;
        match.run();
        std::vector<std::string> names;
        for (const SpriteDraw& sprite : match.sprites()) names.emplace_back(sprite.sprite->name);
        EXPECT_THAT(names, testing::IsSupersetOf(
                               {"sTouchPanel", "sSpecial1Icon", "sSpecial2Icon", "sTransformIcon"}));
        const auto shown = std::ranges::find(names, banner);
        ASSERT_NE(shown, names.end()) << banner;
        EXPECT_THAT(std::vector(std::next(shown), names.end()),
                    testing::Each(testing::Not(AnyOf(StartsWith("sTouch"), EndsWith("Icon")))))
            << banner;
    }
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
