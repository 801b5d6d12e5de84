// A tournament run, from its first opponent to its payout.
#include "tests/flow/menu_driver.h"

namespace skyclash::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(Tournament, OpponentsGrowUntilALossPaysTheRunOut) {
    MenuDriver play({.maxPL = 150, .maxHP = 120});
    play.click(at::tournament);
    const std::string arena = "Arena" + std::to_string(play.global.randomBackground);
    for (int wins = 0; wins < 5; ++wins) {
        EXPECT_EQ(play.opponent().hp, 100 + 10 * wins);
        EXPECT_EQ(play.opponent().power(), 130 + 20 * wins);
        EXPECT_EQ(play.global.hp, 120);
        EXPECT_TRUE(play.shows(arena));
        play.global.hp = 30;
        play.win();
    }
    EXPECT_EQ(play.ads.shows, 0);

    play.lose();
    EXPECT_THAT(play.texts(),
                ElementsAre("CONGRATULATIONS", "You defeated 5 enemies.", "You earned 15 HP and PL."));
    EXPECT_EQ(play.saved(), (Progress{.maxPL = 165, .basePL = 38, .maxHP = 135}));
    EXPECT_EQ(play.ads.shows, 1);
    play.click(at::exit);
    EXPECT_EQ(play.game.roomId(), RoomId::MainMenu);
}

TEST(Tournament, AShortRunCostsBasePowerAndDoesNotCountOnFromAnAbandonedOne) {
    MenuDriver play;
    play.click(at::tournament);
    for (int wins = 0; wins < 4; ++wins) play.win();
    play.tap(Key::Escape).click(at::giveUp).click(at::tournament).run();
    EXPECT_EQ(play.opponent().power(), 80);

    play.win();
    play.win();
    play.lose();
    EXPECT_THAT(play.texts(), ElementsAre("YOU LOSE", "You did not defeat enough enemies."));
    EXPECT_EQ(play.saved(), Progress{.basePL = 23});
}

TEST(Tournament, IsFoughtAndPaidWithANewGamesStatsWhenTheSaveHasLostThem) {
    MenuDriver play({.maxPL = 150, .basePL = 40, .maxHP = 120, .stageUnlocked = 7});
    play.storage.numbers->erase("maxHP");
    play.storage.numbers->erase("maxPowerLevel");
    play.click(at::tournament).tap(Key::F5);  // The game starts over, and reads its file again.
    ASSERT_TRUE(play.runUntilRoom(RoomId::MainMenu));
    play.click(at::tournament).run(150);
    EXPECT_EQ(play.player().hp, 100);
    EXPECT_FALSE(play.shows("sLose"));

    play.lose();
    EXPECT_EQ(play.saved(), (Progress{.basePL = 38, .stageUnlocked = 7}));
    EXPECT_EQ(play.storage.warnings.size(), 1U);
}

// Each run lost before its third win takes 2 from the base power, below nothing as well, and every start of
// the game reads it back as it was written.
TEST(Tournament, ABasePowerBelowNothingIsKeptAndShownAndGoesOnFalling) {
    MenuDriver play({.basePL = -3});
    play.click(at::story);
    EXPECT_THAT(play.texts(), Contains("Base PL: -3"));
    play.click(at::back).click(at::tournament).run(150);
    play.player().ki = 10;
    play.run();
    EXPECT_THAT(play.texts(), Contains("Power:10"));

    play.lose();
    EXPECT_EQ(play.saved(), Progress{.basePL = -5});
    play.click(at::exit).click(at::story);
    EXPECT_THAT(play.texts(), Contains("Base PL: -5"));
    EXPECT_THAT(play.storage.warnings, testing::IsEmpty());
}

TEST(Tournament, TheHiddenSelectRoomKeepsTheArenaAndTheNextOpponentButNotThePick) {
    MenuDriver play({.maxPL = 500});
    play.click(at::versus).tap(Key::F1).click(at::nextArena).run(10);
    play.pick(RogueCell);
    ASSERT_EQ(play.game.roomId(), RoomId::Fight_Tournament);
    EXPECT_EQ(play.player().type.name, "objBase");
    EXPECT_TRUE(play.shows("Arena1"));

    // Against an opponent this far behind the player, a win is worth less.
    for (int wins = 0; wins < 3; ++wins) play.win();
    play.lose();
    EXPECT_THAT(play.texts(), testing::Contains("You earned 3 HP and PL."));
}

}  // namespace
}  // namespace skyclash::test
