// Pausing, resuming and giving up a fight, in each of the three modes.
#include "common/sounds.h"
#include "fight/fight_mode.h"
#include "tests/flow/menu_driver.h"

namespace skyclash::test {
namespace {

// Runs the same pause scenarios over a table of modes, each with a function that starts its fight
// from the main menu and the rooms expected during the fight and after a win. The tests mark a
// fight by wounding the opponent or starting a charge, leave it through the pause menu, and then
// look for that mark. The roar helpers map a side to its charge sounds and tell whether one is
// playing or how many were started.
struct Mode {
    const char* name;
    void (*start)(MenuDriver&);
    RoomId fightRoom;
    RoomId afterWin;
};

// A tournament win leads to the next fight in the same room, so its last two entries are equal.
const std::array<Mode, 3> modes{{
    {"story", [](MenuDriver& play) { play.startLevel(11); }, RoomId::Fight_Story, RoomId::Saga1},
    {"versus", [](MenuDriver& play) { play.startVersus(RogueCell, TelayCell); }, RoomId::Fight_LocalVS,
     RoomId::Character_Select_LocalVS},
    {"tournament", [](MenuDriver& play) { play.click(at::tournament); }, RoomId::Fight_Tournament,
     RoomId::Fight_Tournament},
}};

// It has to differ from every opponent's full life, or a resumed fight could not be told from a
// new one.
constexpr double woundedLife = 7;

TEST(Pause, ResumeFindsTheFightAsItStoodAndItsEndLeadsOnAsUsual) {
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        MenuDriver play(everythingOpen);
        mode.start(play);
        play.opponent().hp = woundedLife;
        play.tap(Key::Escape).run(200);
        ASSERT_EQ(play.game.roomId(), RoomId::PauseMenu);

        play.click(at::resume);
        ASSERT_EQ(play.game.roomId(), mode.fightRoom);
        EXPECT_EQ(play.opponent().hp, woundedLife);

        play.win();
        EXPECT_EQ(play.game.roomId(), mode.afterWin);
        // The tournament is already in its next fight here, while the other modes have left theirs
        // and must be started again. Either way the new opponent has full life, not the kept 7.
        if (!play.game.inRoom(mode.fightRoom)) {
            play.jumpTo(RoomId::MainMenu);
            mode.start(play);
        }
        EXPECT_EQ(play.opponent().hp, play.opponent().maxLife());
    }
}

TEST(Pause, AFightThatWasGivenUpNeverComesBack) {
    for (const Mode& givenUp : modes) {
        // All nine pairs are tried, a mode followed by itself included, so that a fight kept by
        // one mode cannot come back through another.
        for (const Mode& between : modes) {
            SCOPED_TRACE(std::string(givenUp.name) + ", then " + between.name);
            MenuDriver play(everythingOpen);
            givenUp.start(play);
            play.opponent().hp = woundedLife;
            play.tap(Key::Escape).click(at::giveUp);
            EXPECT_THAT(play.audio.playing, testing::ElementsAre(soundSelect.name));

            between.start(play);
            play.run(2);
            // The fight in between is left without giving it up, and start needs the main menu.
            play.jumpTo(RoomId::MainMenu);
            givenUp.start(play);
            EXPECT_EQ(play.run(2).game.roomId(), givenUp.fightRoom);
            EXPECT_EQ(play.opponent().hp, play.opponent().maxLife());
        }
    }
}

TEST(Pause, EscapeInAFightsVeryLastFrameDoesNotStrandThePlayer) {
    const auto knockedOut = [](MenuDriver& play) {
        play.startLevel(0);
        play.knockOut(Side::Player2);
    };
    MenuDriver rehearsal;
    knockedOut(rehearsal);
    int framesToTheEnd = 0;
    // Counts the frames from the knock-out until the win is recorded, with a cap so that a fight
    // that does not end cannot hang the test. If the win came in frame 90, the second run below
    // would play 89 and then press Escape. This relies on both runs taking equally many frames.
    for (; rehearsal.global.stageUnlocked == 0 && framesToTheEnd < 1000; ++framesToTheEnd) rehearsal.run();

    MenuDriver play;
    knockedOut(play);
    play.run(framesToTheEnd - 1).tap(Key::Escape);
    EXPECT_EQ(play.game.roomId(), RoomId::Saga0);
}

const std::array<Side, 2> bothSides{Side::Player1, Side::Player2};

const auto& roarsOf(Side side) {
    return side == Side::Player1 ? player1ChargeSounds : player2ChargeSounds;
}

bool roars(const MenuDriver& play, Side side) {
    return std::ranges::any_of(roarsOf(side), [&](const Sound& each) { return play.audio.isPlaying(each); });
}

int roarsStarted(const MenuDriver& play, Side side) {
    int started = 0;
    for (const Sound& each : roarsOf(side)) started += play.audio.timesPlayed(each);
    return started;
}

// The fight behind the pause menu is frozen, and so is the roar of a fighter that was charging in it. On
// resume only a fighter that still charges roars again: one whose key was let go meanwhile ends its charge.
TEST(Pause, SilencesTheRoarsOfTheFrozenFightAndOnlyAChargeThatGoesOnRoarsAgain) {
    for (const Mode& mode : modes) {
        for (const bool letGo : {true, false}) {
            SCOPED_TRACE(std::string(mode.name) +
                         (letGo ? ", Y let go in the pause" : ", Y held through it"));
            MenuDriver play(everythingOpen);
            mode.start(play);
            // The charge is set up once the fight runs. The opponent is put into its state
            // directly, whereas the player charges through the held key, which can be let go
            // later.
            ASSERT_TRUE(play.runUntil([&] { return fightRuns(play.game.room()); }));
            play.opponent().state = play.opponent().moves.charge;
            play.hold(Key::Y).run(5);
            for (const Side side : bothSides) ASSERT_TRUE(roars(play, side));

            play.tap(Key::Escape).run(300);
            ASSERT_EQ(play.game.roomId(), RoomId::PauseMenu);
            for (const Side side : bothSides) EXPECT_FALSE(roars(play, side));

            if (letGo) play.release(Key::Y).run();
            // A roar that started on resume and stopped within the 30 frames would escape the
            // check of what is playing now, so the number of starts is compared as well.
            const int startedBefore = roarsStarted(play, Side::Player1);
            play.click(at::resume).run(30);
            ASSERT_EQ(play.game.roomId(), mode.fightRoom);
            EXPECT_EQ(play.player().state == play.player().moves.charge, !letGo);
            EXPECT_EQ(roars(play, Side::Player1), !letGo);
            if (letGo) {
                EXPECT_EQ(roarsStarted(play, Side::Player1), startedBefore);
            }
            EXPECT_TRUE(roars(play, Side::Player2));
        }
    }
}

TEST(Pause, TheSecondTrackStopsAndGoesOn) {
    MenuDriver play;
    play.click(at::tournament);
    // Set during the first fight, so that the win carries the choice into the next one, where the
    // pause is tested.
    play.global.randomMusic = 2;
    play.win();
    play.tap(Key::Escape);
    EXPECT_FALSE(play.audio.isPlaying(music2));
    play.click(at::resume);
    EXPECT_TRUE(play.audio.isPlaying(music2));
}

}  // namespace
}  // namespace skyclash::test
