// The customisation panel on the story menu.
#include "tests/flow/menu_driver.h"

namespace skyclash::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Clicks the plus and minus controls of each choice, then compares the texts, the storage and the
// drawn sprites with the expected look and save. The controls are found by placeOf, which searches
// just the current room, so the story menu must be open first. It keeps the last match, and a name
// without a match gives a default Vec2 that is then clicked without a failure.
Vec2 placeOf(const Driver& play, const std::string& objectName) {
    Vec2 place;
    play.game.room().forEach([&](const Instance& each) {
        if (each.type.name == objectName) place = each.position;
    });
    return place;
}

TEST(Customisation, EachChoiceStepsWithinWhatIsUnlockedAndSavesEachChange) {
    struct Case {
        std::string key;
        int highest;
        std::string_view highestName;
    };
    for (const auto& [key, highest, highestName] : {Case{"Hair", 3, "Swept Bob"},
                                                    {"Ropa", 2, "Crimson Armour"},
                                                    {"Special1", 2, "Eternal Sunshine"},
                                                    {"Special2", 1, "Shooting Stream"}}) {
        SCOPED_TRACE(key);
        MenuDriver play;
        play.click(at::story);
        // Writes made before the panel is used must not count towards the total below.
        play.storage.writes = 0;

        play.clickTimes(placeOf(play, "obj" + key + "Plus"), 6);
        EXPECT_THAT(play.texts(), Contains(highestName));
        EXPECT_THAT(play.storage.lastKeys, ElementsAre(key));
        EXPECT_EQ(play.storage.numbers->at(key), highest);

        // Six clicks overshoot each end. Hair makes 3 writes up and 3 down, 6 for 12 clicks, so a
        // click past an end must not write.
        play.clickTimes(placeOf(play, "obj" + key + "Minus"), 6);
        EXPECT_EQ(play.saved(), Progress{});
        EXPECT_EQ(play.storage.writes, 2 * highest);
    }
}

TEST(Customisation, TheFigureWearsTheChosenLookAboveTheSavedStats) {
    MenuDriver play({.hairNumber = 2, .ropaNumber = 1, .maxPL = 2345, .basePL = 678, .maxHP = 1234});
    play.click(at::story);
    EXPECT_THAT(play.texts(), testing::IsSupersetOf({"HP: 1234", "Base PL: 678", "Max PL: 2345"}));
    ASSERT_TRUE(play.shows("EstoHair2") && play.shows("EstoRopa1"));
    EXPECT_EQ(play.drawn("EstoHair2")->position, play.drawn("EstoBody")->position);

    play.click(placeOf(play, "objRopaMinus"));
    EXPECT_FALSE(play.shows("EstoRopa1"));
}

}  // namespace
}  // namespace skyclash::test
