// The start-up, the main menu and the credits, and what must hold on every menu screen.
#include "common/fonts.h"
#include "common/menu_view.h"
#include "flow/start_up.h"
#include "tests/flow/menu_driver.h"

namespace skyclash::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Drives the game through its start-up, its menu rooms, the credits and a cinematic, and inspects
// what was drawn, opened, played or saved. Most tests click their way from the main menu, while
// those that visit many rooms jump to them directly. The checks that every screen must pass sit in
// one helper, which looks at whichever room the driver has just reached.
TEST(StartUp, LeadsToTheMainMenuAndLoadsOneInterstitial) {
    Driver play({.settings = {.adUnit = "poster.png"}});
    EXPECT_EQ(play.game.roomId(), RoomId::MainMenu);
    EXPECT_TRUE(play.storage.numbers.has_value());
    play.click(at::story).click(at::back);
    EXPECT_EQ(play.ads.unit, "poster.png");
    EXPECT_EQ(play.ads.loads, 1);
}

TEST(StartUp, DecodesWhileTheWindowOpensJustWhatTheMainMenuShows) {
    const Driver play;
    ASSERT_EQ(play.game.roomId(), RoomId::MainMenu);
    EXPECT_THAT(play.game.drawList().atlases, testing::UnorderedElementsAreArray(firstScreenAtlases));
}

TEST(StartUp, ARestartDropsWhatWasNotSaved) {
    MenuDriver play({.stageUnlocked = 3});
    play.startLevel(3);
    // This value lives in the globals alone. The restart has to read the save again, so 999 must
    // be gone while the unlocked stage 3 remains.
    play.global.maxHP = 999;
    play.tap(Key::F5);
    EXPECT_EQ(play.game.roomId(), RoomId::MainMenu);
    EXPECT_EQ(play.global.stage, 0);
    EXPECT_EQ(static_cast<Progress&>(play.global), Progress{.stageUnlocked = 3});
}

TEST(MainMenu, EachLinkOpensItsAddressAndASecondClickOnAWayOutOpensNone) {
    Driver play({.settings = {.twitchAddress = "a", .twitterAddress = "b", .instagramAddress = "c"}});
    // These two clicks come first so that a link opened by either would show up as an extra entry
    // before "a" in the exact list below.
    play.click(at::exit).click(at::back);
    for (const char* link : {"sTwitchButton", "sTwitterButton", "sInstagramButton"}) {
        play.click(play.drawn(link)->position);
    }
    EXPECT_THAT(play.browser.opened, ElementsAre("a", "b", "c"));
    EXPECT_THAT(play.audio.plays, testing::IsEmpty());
}

TEST(Credits, EveryLineComesIntoViewBeforeTheRollStartsOver) {
    MenuDriver play;
    play.click(at::credits);
    ASSERT_EQ(play.texts().size(), 26);
    EXPECT_EQ(play.texts().front(), "   SPRITES BY:");

    std::vector<double> tops;
    // Besides returning the first line's height, each call refills tops, so after runUntil the
    // vector holds the very frame in which the condition came true.
    const auto measure = [&] {
        tops.clear();
        for (const DrawCommand& command : play.game.drawList().room.commands()) {
            if (const auto* line = std::get_if<TextDraw>(&command)) tops.push_back(line->position.y);
        }
        return tops.front();
    };
    // The comparison is exact: the roll has to land on -60 itself. In that frame the last line
    // must already stand two line heights clear of the bottom edge, because one frame later the
    // first line is back at 510.
    ASSERT_TRUE(play.runUntil([&] { return measure() == -60; }));
    EXPECT_LT(tops.back() + 2 * font0.lineHeight, menuView.bottom);
    play.run();
    EXPECT_EQ(measure(), 510);

    play.click(at::exit);
    EXPECT_EQ(play.game.roomId(), RoomId::MainMenu);
}

TEST(Cinematic, ShowsPlayerOneAlone) {
    MenuDriver play;
    play.jumpTo(RoomId::Cinematic0);
    play.run(30);
    EXPECT_EQ(play.count(objPlayer2), 0);
    EXPECT_TRUE(play.game.drawList().view.contains(play.player().position));
}

// Compares every instance in the room with every other, skipping itself by address, so each
// overlapping pair is reported twice. The room number in the trace tells which screen failed.
void expectLoadedPicturesAndSeparateControls(const Driver& play) {
    SCOPED_TRACE(play.game.room().number);
    for (const SpriteDraw& draw : play.sprites()) {
        EXPECT_THAT(play.game.drawList().atlases, Contains(draw.sprite->atlas)) << draw.sprite->name;
    }
    play.game.room().forEach([&play](const Instance& one) {
        play.game.room().forEach([&one](const Instance& other) {
            EXPECT_TRUE(&one == &other || !one.touches(other)) << one.type.name << ", " << other.type.name;
        });
    });
}

TEST(Menus, DrawOnlyFromTheirOwnAtlasesAndNoTwoControlsOverlap) {
    for (const Progress& progress : {Progress{}, everythingOpen}) {
        MenuDriver play(progress);
        // The versus select has to stay last in this list, since the picks after the loop are made
        // in whichever room it leaves open.
        for (const RoomId room :
             {RoomId::MainMenu, RoomId::MenuStory, RoomId::Character_Select_Tournament, RoomId::PauseMenu,
              RoomId::Credits, RoomId::SurvivalEnd, RoomId::Character_Select_LocalVS}) {
            play.jumpTo(room);
            expectLoadedPicturesAndSeparateControls(play);
        }
        for (const Cell cell : {Boss2Cell, BaseCell, TelayCell}) {
            play.pick(cell);
            expectLoadedPicturesAndSeparateControls(play);
        }
        // A new save checks level 0 alone, while the open one, capped at 40, checks 0, 5 and so on
        // up to 40. Each round returns to the main menu because showLevel starts there.
        for (int level = 0; level <= std::min(progress.stageUnlocked, 40); level += 5) {
            play.jumpTo(RoomId::MainMenu);
            play.showLevel(level);
            expectLoadedPicturesAndSeparateControls(play);
        }
    }
}

}  // namespace
}  // namespace skyclash::test
