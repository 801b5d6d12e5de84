// A driver that knows its way through the menus, and can decide a fight without playing it.
#pragma once

#include <gmock/gmock.h>

#include "common/fighter.h"
#include "flow/versus/select_row.h"
#include "tests/support/driver.h"

namespace skyclash::test {

/// Points on the menus' controls. Scripted play relies on them, so the tests do not take them from the code.
namespace at {
inline constexpr Vec2 story{320, 215};
inline constexpr Vec2 versus{320, 270};
inline constexpr Vec2 tournament{320, 325};
inline constexpr Vec2 credits{320, 380};
inline constexpr Vec2 levelPanel{320, 235};
inline constexpr Vec2 previousLevel{60, 235};
inline constexpr Vec2 nextLevel{580, 235};
inline constexpr Vec2 previousArena{200, 370};
inline constexpr Vec2 nextArena{440, 370};
inline constexpr Vec2 start{320, 438};
inline constexpr Vec2 resume{320, 215};
inline constexpr Vec2 giveUp{320, 270};
inline constexpr Vec2 back{40, 445};
inline constexpr Vec2 exit{600, 445};

constexpr Vec2 saga(int number) {
    return {520, 130 + 65.0 * number};
}
/// By the screen's own rule, whose points for eight cells a test pins.
constexpr Vec2 cell(int number) {
    return placeOfCell(number);
}
}  // namespace at

/// The cells that the tests click by name. A test of every cell counts them by number instead.
enum Cell { Boss1Cell, RogueCell, Boss2Cell, StingCell, QuentharCell, FinalBossCell, BaseCell, TelayCell };

class MenuDriver : public Driver {
public:
    explicit MenuDriver(const Progress& saved = {}) : Driver({.saved = saved}) {}

    void jumpTo(RoomId room) {
        game.goTo(room);
        run();
    }

    void clickTimes(Vec2 point, int times) {
        for (; times > 0; --times) click(point);
    }

    /// From the main menu.
    void showLevel(int level) {
        click(at::story).click(at::saga(std::max(level - 1, 0) / 10));
        clickTimes(at::nextLevel, level - global.stage);
    }

    void startLevel(int level) {
        showLevel(level);
        click(at::levelPanel);
    }

    /// Clicks a cell of the select screen and waits out the debounce.
    void pick(int cell) { click(at::cell(cell)).run(10); }

    /// From the main menu.
    void startVersus(int own, int opponent) {
        click(at::versus);
        pick(own);
        pick(opponent);
        click(at::start);
    }

    Fighter& player() const { return fighterOn(game.room(), Side::Player1); }
    Fighter& opponent() const { return fighterOn(game.room(), Side::Player2); }

    void knockOut(Side loser) {
        fighterIn(game.room(), loser)->hp = 0;
        if (loser == Side::Player1) global.hp = 0;
    }

    /// Runs until another room is entered or this one restarts.
    void awaitNextRoom() {
        const int entered = game.drawList().roomsEntered;
        ASSERT_TRUE(runUntil([&] { return game.drawList().roomsEntered != entered; }));
    }

    void win() {
        knockOut(Side::Player2);
        awaitNextRoom();
    }

    void lose() {
        knockOut(Side::Player1);
        awaitNextRoom();
    }

    /// What the next start of the game would find.
    Progress saved() {
        Progress progress;
        SaveFile(storage, progress).loadOrCreate();
        return progress;
    }
};

inline constexpr Progress everythingOpen{.formMax = 3,
                                         .stageUnlocked = 41,
                                         .special1Unlocked = 4,
                                         .special2Unlocked = 3,
                                         .saga = 3,
                                         .enemieUnlocked = 4};

}  // namespace skyclash::test
