// What the save file holds after each kind of write, and what is made of an odd one.
#include "common/save_file.h"

#include <gmock/gmock.h>

#include <cmath>

#include "tests/support/fake_ports.h"

namespace skyclash::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Runs a SaveFile against a fake storage and checks the keys written, the values read back and the
// warnings. The file works on the fixture's own progress, so a test sets that and writes, or fills
// storage.numbers and loads. An empty storage.numbers stands for a save that does not exist yet.
// The storage and the progress are declared before the file because members are built in that
// order and the file needs both.
struct Save : testing::Test {
    FakeStorage storage;
    Progress progress;
    SaveFile file{storage, progress};
};

TEST_F(Save, AFirstStartWritesTheNewGame) {
    file.loadOrCreate();
    EXPECT_THAT(storage.lastKeys,
                ElementsAre("Hair", "Ropa", "Special1", "Special2", "maxPowerLevel", "basePowerLevel",
                            "maxHP", "Transformations", "Stages", "SpecialUnlocked", "Specia2Unlocked",
                            "HairUnlocked", "RopaUnlocked", "Saga", "Enemie"));
    std::vector<double> values;
    // The values are looked up in the order of the keys, so the expected numbers line up with the
    // names above: 100 for maxPowerLevel, 25 for basePowerLevel.
    for (const std::string& key : storage.lastKeys) values.push_back(storage.numbers->at(key));
    EXPECT_THAT(values, ElementsAre(0, 0, 0, 0, 100, 25, 100, 0, 0, 2, 1, 3, 2, 0, 0));
}

TEST_F(Save, WhatIsWrittenIsReadBack) {
    // A base power below nothing is what many tournament runs lost early leave.
    const Progress written{3, 2, 4, 1, 305.5, -7, 410, 5, 33, 6, 7, 8, 9, 10, 11};
    progress = written;
    file.writeAll();
    // Clearing the progress first makes sure that what is compared comes from the storage.
    progress = {};
    file.loadOrCreate();
    EXPECT_EQ(progress, written);
}

TEST_F(Save, MissingKeysHaveTheirOwnValuesAndChoicesStayInTheirTables) {
    // Choices outside their tables go to the nearest end: 9 becomes 3, -1 becomes 0, 5 becomes 4
    // and 1e300 becomes 3. Missing unlock counts do not take a new game's values: they read as 0,
    // 0, 2 and 1, where a new game has 2, 1, 3 and 2.
    storage.numbers = {{{"Hair", 9}, {"Ropa", -1}, {"Special1", 5}, {"Special2", 1e300}}};
    file.loadOrCreate();
    EXPECT_EQ(progress, (Progress{3, 0, 4, 3, 100, 25, 100, 0, 0, 0, 0, 2, 1, 0, 0}));
    // Loading a save that exists corrects the progress only and writes nothing back.
    EXPECT_EQ(storage.writes, 0);
}

TEST_F(Save, AStatThatPlayCannotGoOnFromStartsAfreshWithOneWarning) {
    const Progress earned{.maxPL = 305, .basePL = 40, .maxHP = 210, .stageUnlocked = 12};
    struct Case {
        Storage::Numbers stats;
        Progress read;
        std::string_view warning;
    };
    // A missing, NaN or infinite stat is unusable, and so are a maxPowerLevel of 0 and a maxHP of
    // -1, but a basePowerLevel of 0 or -3 is kept. Only the bad stats are replaced, and one
    // warning names them together.
    const std::vector<Case> cases{
        {{{"maxPowerLevel", 305}, {"basePowerLevel", 40}, {"maxHP", 210}}, earned, ""},
        {{{"maxPowerLevel", 305}, {"basePowerLevel", 40}},
         {.maxPL = 305, .basePL = 40, .stageUnlocked = 12},
         "has no usable maxHP: a new game's is used instead"},
        {{{"maxPowerLevel", 0}, {"basePowerLevel", -3}, {"maxHP", 210}},
         {.basePL = -3, .maxHP = 210, .stageUnlocked = 12},
         "has no usable maxPowerLevel: a new game's is used instead"},
        {{{"maxPowerLevel", 305}, {"basePowerLevel", 0}, {"maxHP", -1}},
         {.maxPL = 305, .basePL = 0, .stageUnlocked = 12},
         "has no usable maxHP: a new game's is used instead"},
        {{{"maxPowerLevel", NAN}, {"maxHP", INFINITY}},
         {.stageUnlocked = 12},
         "has no usable maxPowerLevel, basePowerLevel, maxHP: a new game's is used instead"},
        {{{"maxPowerLevel", 305}, {"basePowerLevel", -INFINITY}, {"maxHP", 210}},
         {.maxPL = 305, .maxHP = 210, .stageUnlocked = 12},
         "has no usable basePowerLevel: a new game's is used instead"},
    };
    for (const auto& [stats, read, warning] : cases) {
        // A fresh disk for each case keeps the warnings of one from counting in the next.
        FakeStorage disk;
        Progress played = earned;
        SaveFile save{disk, played};
        save.writeAll();
        // The stats must be erased first, since inserting a range into a map leaves a key that is
        // already there unchanged.
        for (const char* stat : {"maxPowerLevel", "basePowerLevel", "maxHP"}) disk.numbers->erase(stat);
        disk.numbers->insert(stats.begin(), stats.end());
        save.loadOrCreate();
        EXPECT_EQ(played, read) << warning;
        EXPECT_EQ(disk.warnings, warning.empty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{std::string(warning)});
    }
}

TEST_F(Save, TheStatsAreThreeKeysUnlessTheFileHasGone) {
    file.writeStats();
    EXPECT_EQ(storage.lastKeys.size(), 15U);
    // The save now exists, so only the three stats are written this time.
    file.writeStats();
    EXPECT_THAT(storage.lastKeys, UnorderedElementsAre("maxPowerLevel", "basePowerLevel", "maxHP"));
}

TEST_F(Save, AChoiceStopsAtItsEndsAndNeverCreatesTheFile) {
    file.step(clothesChoice, +1);
    EXPECT_EQ(progress.ropaNumber, 1);
    EXPECT_FALSE(storage.numbers);

    file.writeAll();
    file.step(clothesChoice, +1);
    EXPECT_THAT(storage.lastKeys, ElementsAre("Ropa"));
    // The clothes are already at 2, the end of their table, and the hair at 0, so neither step
    // writes. That leaves two writes: the full one and the step from 1 to 2.
    file.step(clothesChoice, +1);
    file.step(hairChoice, -1);
    EXPECT_EQ(storage.numbers->at("Ropa"), 2);
    EXPECT_EQ(storage.writes, 2);
}

}  // namespace
}  // namespace skyclash::test
