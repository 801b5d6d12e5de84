// The story: finding a level, fighting through it, and what it pays.
#include "tests/flow/menu_driver.h"

namespace skyclash::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Plays levels from the main menu and compares the panel, the opponents, the sounds, the ads and
// the save with tables of expected values. A level is a chain of fights, so the tests call win
// once per fight and read the opponent anew each time. What was paid is judged by saved(), which
// loads the storage into a new Progress and so leaves out whatever exists in the globals alone.
TEST(Story, ANewPlayerClearsLevelZeroAndFindsLevelOneOpenAtTheNextStart) {
    MenuDriver first;
    first.showLevel(0);
    first.click(at::nextLevel);
    EXPECT_THAT(first.texts(), ElementsAre("Level 0", "Enemies:1", "Recomended PL:50"));

    first.click(at::levelPanel);
    first.win();
    EXPECT_EQ(first.game.roomId(), RoomId::Saga0);
    EXPECT_EQ(first.ads.shows, 1);
    EXPECT_THAT(first.audio.playing, testing::Each(testing::Not(testing::StartsWith("music"))));
    // The first clear adds 5 to life and maximum power, from 100 to 105, and 3 to base power, from
    // 25 to 28.
    EXPECT_EQ(first.saved(), (Progress{.maxPL = 105, .basePL = 28, .maxHP = 105, .stageUnlocked = 1}));

    MenuDriver second(first.saved());
    // Asks for level 2, but with 1 as the highest unlocked stage the panel must stop at level 1.
    second.showLevel(2);
    EXPECT_THAT(second.texts(), Contains("Level 1"));
}

TEST(Story, SagasOpenInTurnAndKeepToTheirOwnLevels) {
    MenuDriver midway({.stageUnlocked = 14, .saga = 1});
    // With saga at 1 the third saga is still closed, so the click must leave the story menu open.
    midway.click(at::story).click(at::saga(2));
    EXPECT_EQ(midway.game.roomId(), RoomId::MenuStory);

    midway.click(at::saga(1)).click(at::previousLevel);
    EXPECT_THAT(midway.texts(), Contains("Level 11"));
    // Twelve clicks are more than a saga has levels. Here the unlocked stage 14 stops them, and in
    // the first saga below its own last level, 10, does.
    midway.clickTimes(at::nextLevel, 12);
    EXPECT_THAT(midway.texts(), Contains("Level 14"));

    midway.click(at::back).click(at::saga(0));
    midway.clickTimes(at::nextLevel, 12);
    EXPECT_THAT(midway.texts(), Contains("Final Level"));
    midway.click(at::back).click(at::back);
    EXPECT_EQ(midway.game.roomId(), RoomId::MainMenu);
}

TEST(Story, ThePanelDescribesTheLevel) {
    struct Case {
        int level;
        std::string_view preview;
        std::vector<std::string> texts;
    };
    // The texts are matched in full, so a level listed without a reward must not show one. The
    // previews of levels 10 and 40 carry the saved hair 2 and ropa 1 in their names.
    const std::vector<Case> cases{
        {19, "sprStage2", {"Level 19", "Enemies:4", "Recomended PL:355"}},
        {25, "sprStage4", {"Level 25", "Enemies:2", "Recomended PL:610", "Reward:Death Explosion"}},
        {10, "sprBoss1Hair2Ropa1", {"Final Level", "Enemies:1", "Recomended PL:180", "Reward:Burst Form"}},
        {40, "sprBoss4Hair2Ropa1", {"Level 40", "Enemies:3", "Recomended PL:????"}},
    };
    for (const Case& each : cases) {
        MenuDriver play({.hairNumber = 2, .ropaNumber = 1, .stageUnlocked = 41, .saga = 3});
        play.showLevel(each.level);
        EXPECT_THAT(play.texts(), ElementsAreArray(each.texts));
        EXPECT_TRUE(play.shows(each.preview)) << each.preview;
    }
}

TEST(Story, TheFightsOfALevelComeInOrderWithOneTrackAndNoBreak) {
    struct Case {
        int level;
        std::string_view arena;
        std::string_view opponent;
        std::vector<std::array<double, 3>> lifePowerAndForm;
    };
    // Each inner triple is one fight: level 16 has three opponents in form 0, while the boss of
    // level 40 comes back in forms 1 and 2.
    const std::vector<Case> cases{
        {16, "Arena1", "objIABase", {{265, 285, 0}, {270, 280, 0}, {275, 285, 0}}},
        {20, "Arena1", "objIABoss2", {{360, 375, 0}, {750, 0, 1}}},
        {30, "Arena3", "objIAQuenthar", {{700, 900, 0}}},
        {40, "Arena5", "objIAFinalBoss", {{980, 2250, 0}, {990, 4500, 1}, {1000, 7000, 2}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.level);
        MenuDriver play(everythingOpen);
        play.startLevel(each.level);
        // Read once, at the first fight. A later fight that drew another track would no longer
        // match this name.
        const std::string track = "music" + std::to_string(play.global.randomMusic);
        for (const auto& expected : each.lifePowerAndForm) {
            ASSERT_EQ(play.game.roomId(), RoomId::Fight_Story);
            // Taken again in each round, because win leaves the fight that holds this fighter.
            const Fighter& opponent = play.opponent();
            EXPECT_EQ(opponent.type.name, each.opponent);
            EXPECT_THAT(expected, ElementsAre(opponent.hp, opponent.power(), opponent.form));
            EXPECT_TRUE(play.shows(each.arena));
            EXPECT_THAT(play.audio.playing, Contains(track));
            EXPECT_EQ(play.ads.shows, 0);
            play.win();
        }
        // A replay pays less than a first clear, and opens nothing.
        EXPECT_THAT(play.texts(), Contains("Level " + std::to_string(each.level)));
        const Progress saved = play.saved();
        // The same 2, 2 and 1 are added whether the level had one fight, as 30 does, or three, as
        // 16 does: the pay is per level.
        EXPECT_THAT((std::array{saved.maxHP, saved.maxPL, saved.basePL}), ElementsAre(102, 102, 26));
        EXPECT_EQ(saved.stageUnlocked, 41);
    }
}

TEST(Story, PlayingItThroughUnlocksEachThingAtItsLevel) {
    const std::map<int, std::array<int, 5>> unlockedBy{
        // First special, second special, bosses, forms, sagas.
        {0, {2, 1, 0, 0, 0}},  {5, {3, 1, 0, 0, 0}},  {10, {3, 1, 1, 1, 1}},
        {15, {3, 2, 1, 1, 1}}, {20, {3, 2, 2, 2, 2}}, {25, {4, 2, 2, 2, 2}},
        {30, {4, 2, 3, 3, 3}}, {35, {4, 3, 3, 3, 3}}, {40, {4, 3, 4, 3, 3}},
    };
    MenuDriver play;
    for (int level = 0; level <= 40; ++level) {
        play.startLevel(level);
        // global.enemies counts the opponents that follow the first, so a value of 2 takes three
        // wins. It is read once, before the wins can change it.
        for (int fightsLeft = play.global.enemies; fightsLeft >= 0; --fightsLeft) play.win();
        // One step back to the story menu and one to the main menu, where the next startLevel has
        // to begin.
        play.click(at::back).click(at::back);

        const Progress saved = play.saved();
        ASSERT_EQ(saved.stageUnlocked, level + 1);
        // The division drops the remainder, so level 17 looks up row 15: unlocks change at
        // multiples of five and hold in between.
        EXPECT_THAT(unlockedBy.at(level / 5 * 5),
                    ElementsAre(saved.special1Unlocked, saved.special2Unlocked, saved.enemieUnlocked,
                                saved.formMax, saved.saga))
            << "after level " << level;
    }
}

TEST(Story, ALossPaysNothingEvenAfterAKnockOutAndTheLevelStartsOver) {
    MenuDriver play({.stageUnlocked = 3});
    play.startLevel(3);
    // Clears the first fight alone, so the loss comes in a later one. There the opponent falls
    // first and the player 5 frames after, before the room has ended, and it still has to count as
    // a loss.
    play.win();
    play.knockOut(Side::Player2);
    play.run(5);
    play.lose();
    EXPECT_EQ(play.game.roomId(), RoomId::MenuStory);
    EXPECT_EQ(play.saved(), Progress{.stageUnlocked = 3});
    EXPECT_EQ(play.ads.shows, 1);

    // The load that the loss asked for has been answered in the next room.
    EXPECT_EQ(play.ads.loads, 2);
    EXPECT_FALSE(play.global.interCargado);

    play.click(at::back);
    play.startLevel(3);
    // 100 is the power of the level's first opponent, so the earlier win must not be carried over.
    EXPECT_EQ(play.opponent().power(), 100);
}

}  // namespace
}  // namespace skyclash::test
