// The versus select, and the match that it sets up.
#include "common/sounds.h"
#include "flow/versus/character_cell.h"
#include "tests/flow/menu_driver.h"

namespace skyclash::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Picks two characters and an arena on the select screen, starts the match and checks who fights,
// where, and what is left on return. Picks go through the driver's pick, which waits 10 frames
// after the click, except where the tests probe that very wait with quicker clicks. The start
// button serves as the sign that both picks are made, since it shows just then. Other tests check
// the layout and the picture check directly, without a driver.
TEST(Versus, ThePicksMeetOnEqualTermsInTheChosenArenaAndNothingIsPaid) {
    const Progress veteran{.maxPL = 900, .maxHP = 900};
    MenuDriver play(veteran);
    play.click(at::versus);
    play.pick(BaseCell);
    play.pick(StingCell);
    play.clickTimes(at::previousArena, 2);
    play.clickTimes(at::nextArena, 7);
    play.click(at::previousArena).click(at::start);

    ASSERT_EQ(play.game.roomId(), RoomId::Fight_LocalVS);
    EXPECT_EQ(play.player().type.name, "objBase");
    EXPECT_EQ(play.opponent().type.name, "objIASting");
    EXPECT_EQ(play.player().hp, 100);
    EXPECT_EQ(play.opponent().hp, 100);
    EXPECT_TRUE(play.shows("Arena4"));
    EXPECT_EQ(play.ads.shows, 0);

    // The return to the select screen keeps the arena but drops the picks, so the start button is
    // gone. The save still equals the veteran's: neither the win nor the fixed 100 life may reach
    // it.
    play.win();
    EXPECT_TRUE(play.shows("Arena4Thumbnail"));
    EXPECT_FALSE(play.shows("sStartButton"));
    EXPECT_EQ(play.saved(), veteran);
    play.click(at::exit);
    EXPECT_EQ(play.game.roomId(), RoomId::MainMenu);
    EXPECT_EQ(play.ads.shows, 2);
}

TEST(Versus, EachCellStandsForItsCharacterOnceItsBossIsBeaten) {
    // The rows must follow the order of the cells, since a row's position is used as the cell
    // number. The number is how many bosses have to be beaten before the cell opens.
    const auto bossesNeeded = std::to_array<std::pair<std::string, int>>({
        {"Boss1", 1},
        {"Rogue", 0},
        {"Boss2", 2},
        {"Sting", 0},
        {"Quenthar", 3},
        {"FinalBoss", 4},
        {"Base", 0},
        {"Telay", 0},
    });
    static_assert(std::tuple_size_v<decltype(bossesNeeded)> == characterCount, "a row for each cell");
    for (int cell = 0; const auto& [name, needed] : bossesNeeded) {
        SCOPED_TRACE(name);
        const int both = cell++;
        MenuDriver play({.enemieUnlocked = needed});
        // The same cell is picked twice, so one row covers both the player's type and the
        // opponent's, which differ in the IA of the name.
        play.startVersus(both, both);
        ASSERT_EQ(play.game.roomId(), RoomId::Fight_LocalVS);
        EXPECT_EQ(play.player().type.name, "obj" + name);
        EXPECT_EQ(play.opponent().type.name, "objIA" + name);
        // A cell open from the start has no earlier state to try: one less than 0 would be -1.
        if (needed == 0) continue;

        MenuDriver tooEarly({.enemieUnlocked = needed - 1});
        // Both picks are refused, so the click on start has nothing to start and the select screen
        // stays.
        tooEarly.startVersus(both, both);
        EXPECT_EQ(tooEarly.game.roomId(), RoomId::Character_Select_LocalVS);
        tooEarly.pointAt(at::cell(both)).run();
        EXPECT_TRUE(tooEarly.shows(name + "PortraitLocked"));
    }
}

// Scripted play was first written for a row of eight cells at these points. A longer row draws its cells
// closer together, so that the outer ones stay between the corner buttons' columns.
TEST(Versus, TheSelectRowStandsWhereItWasDesigned) {
    // Cell 0 stands at 75 and cell 7 at 565.
    for (int cell = 0; cell < 8; ++cell)
        EXPECT_EQ(placeOfCell(cell, 8), (Vec2{75 + 70.0 * cell, 300})) << cell;
    for (const int cells : {characterCount, 12}) {
        // The outer cells adding up to 640 means that the row is centred on 320. At least 40 on
        // the left then also means at most 600 on the right, the columns of the corner buttons.
        EXPECT_EQ(placeOfCell(0, cells).x + placeOfCell(cells - 1, cells).x, 640) << cells;
        EXPECT_GE(placeOfCell(0, cells).x, 40) << cells;
    }
}

TEST(Versus, ACellWithoutItsPicturesIsNamedAsTheProgramStarts) {
    using enum FighterNumber;
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    // The first row's name has no pictures at all. The second differs from the accepted row at the
    // end of the test by its last value, 1, which is what makes a locked portrait necessary.
    const std::vector<std::pair<CharacterCell::Row, std::string>> faults{
        {{"Ninth", "NINTH", objTelay, objIATelay}, "NINTH has no picture NinthFace"},
        {{"Telay", "TELAY", objTelay, objIATelay, 1}, "TELAY has no picture TelayPortraitLocked"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { requireCellPictures(std::array{fault.first}); },
                    ThrowsMessage<std::out_of_range>(HasSubstr(fault.second)));
    }
    EXPECT_NO_THROW(
        requireCellPictures(std::array<CharacterCell::Row, 1>{{{"Telay", "TELAY", objTelay, objIATelay}}}));
}

TEST(Versus, AClickSoonAfterAnotherPicksNothing) {
    for (const int framesApart : {9, 10}) {
        MenuDriver play;
        // The clicks themselves account for three of the frames, so the wait between them is 6 or
        // 7. Nine frames apart is still too soon, ten is enough.
        play.click(at::versus).click(at::cell(RogueCell)).run(framesApart - 3).click(at::cell(TelayCell));
        EXPECT_EQ(play.shows("sStartButton"), framesApart == 10);
    }
}

TEST(Versus, BackUndoesOnePickAtATime) {
    MenuDriver play;
    play.click(at::versus);
    play.pick(RogueCell);
    play.pick(TelayCell);
    // With both picks made, pointing at a third cell must not change the names. After each step
    // back the pointed cell's name fills the place that was freed.
    play.pointAt(at::cell(StingCell)).run();
    EXPECT_THAT(play.texts(), ElementsAre("ROGUE", "TELAY"));

    play.click(at::back).pointAt(at::cell(StingCell)).run();
    EXPECT_FALSE(play.shows("sStartButton"));
    EXPECT_THAT(play.texts(), ElementsAre("ROGUE", "STING"));

    play.click(at::back).pointAt(at::cell(StingCell)).run();
    EXPECT_THAT(play.texts(), ElementsAre("STING"));
}

TEST(Versus, TheOpponentFoughtIsTheOneShownHoweverQuickOrLockedTheClicks) {
    MenuDriver play;
    play.click(at::versus);
    play.pick(BaseCell);
    // Telay becomes the opponent and Sting replaces it at once. The two boss cells are locked in a
    // new save, so they neither replace Sting nor play a sound, which leaves Base, Telay and Sting
    // as the picks that counted.
    play.click(at::cell(TelayCell)).click(at::cell(StingCell)).click(at::cell(FinalBossCell)).run(10);
    play.pick(Boss1Cell);
    EXPECT_TRUE(play.shows("StingPortrait"));
    // One for the menu's button, and one for each pick that counted.
    EXPECT_EQ(play.audio.timesPlayed(soundSelect), 4);

    play.click(at::start);
    EXPECT_EQ(play.opponent().type.name, "objIASting");
}

TEST(Versus, TheSecondPlayersButtonDependsOnThePadsAndObeysTheLocks) {
    const auto faceButton = [](int slot) { return PadButtonEvent{slot, PadButton::Face1, true}; };
    const KeyEvent enter{Key::Enter, true};
    struct Case {
        std::vector<int> pads;
        InputEvent press;
        Cell cell;
        bool picks;
    };
    // The same pad can serve or not depending on the others: slot 4 picks beside slot 0, but when
    // it is alone Enter picks instead. With no pad, Enter picks nothing, and the last row aims at
    // a locked cell.
    const std::vector<Case> cases{
        {{0, 1}, faceButton(1), RogueCell, true},
        {{0, 4}, faceButton(4), RogueCell, true},
        {{0, 5}, enter, RogueCell, true},
        {{4, 5}, faceButton(5), RogueCell, true},
        {{4}, enter, RogueCell, true},
        {{4}, faceButton(4), RogueCell, false},
        {{}, enter, RogueCell, false},
        {{1}, faceButton(1), Boss1Cell, false},
    };
    for (const Case& each : cases) {
        MenuDriver play;
        for (const int slot : each.pads) play.game.receive(PadConnectionEvent{slot, true});
        play.click(at::versus);
        // The first pick is made by mouse, so the press under test can only add the second one,
        // and the start button tells whether it did.
        play.pick(BaseCell);
        play.pointAt(at::cell(each.cell)).game.receive(each.press);
        play.run(2);
        EXPECT_EQ(play.shows("sStartButton"), each.picks) << testing::PrintToString(each.pads);
        // Compares two yes-or-no answers: the text must show exactly when slot 4 is among the
        // connected pads.
        EXPECT_EQ(testing::Value(play.texts(), Contains("Gamepad 4")),
                  testing::Value(each.pads, Contains(4)));
    }
}

}  // namespace
}  // namespace skyclash::test
