// The story can be won from a new game, by clicks and keys alone.
#include <gmock/gmock.h>

#include "tests/support/story_bot.h"

namespace skyclash::test {
namespace {

using testing::Pair;

TEST(WholeGame, TheStoryCanBeWonAndUnlocksEverything) {
    Driver driver;
    StoryBot bot(driver);
    ASSERT_TRUE(bot.playThrough(200)) << "stuck at level " << driver.global.stageUnlocked;
    EXPECT_THAT(driver.storage.numbers.value(),
                testing::IsSupersetOf({Pair("Stages", 41), Pair("Saga", 3), Pair("Enemie", 4),
                                       Pair("Transformations", 3), Pair("SpecialUnlocked", 4),
                                       Pair("Specia2Unlocked", 3)}));
    for (const int boss : {10, 20, 30, 40})
        std::cout << "Level " << boss << " took " << bot.triesAt(boss) << " tries.\n";
    std::cout << "Level 0 was replayed " << bot.replays() << " times.\n";
}

}  // namespace
}  // namespace skyclash::test
