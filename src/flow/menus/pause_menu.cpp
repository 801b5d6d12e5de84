// The pause menu. The fight waits in its persistent room until it is resumed or given up.
#include "common/sounds.h"
#include "fight/combat/auras.h"
#include "flow/menus/menus.h"
#include "flow/story/sagas.h"
#include "flow/ui/button.h"
#include "flow/ui/menu_room.h"

namespace skyclash {
namespace {

constexpr Vec2 leftPane{52, 244};
constexpr Vec2 rightPane{588, 244};

// A story fight leaves its saga room in `room_behind_pause2`, because a cleared level returns there.
RoomId pausedFight(const Globals& global) {
    return isSagaRoom(global.room_behind_pause2) ? RoomId::Fight_Story : global.room_behind_pause2;
}

void resume(Game& game) {
    game.global.Rpersistent = false;
    game.ports.audio.resume(music2);
    clickThroughTo(game, pausedFight(game.global));
}

void giveUp(Game& game) {
    game.forgetRoom(pausedFight(game.global));
    game.ports.audio.stopAll();
    clickThroughTo(game, RoomId::MainMenu);
}

constexpr std::array<ButtonRow, 2> buttons{{
    {{"objResume"}, "sResumeButton", {320, 215}, Trigger::Press, resume},
    {{"objPauseExit"}, "sPauseExitButton", {320, 270}, Trigger::Press, giveUp},
}};

}  // namespace

void buildPauseMenu(Game& game) {
    resetRounds(game.global);
    hushRoars(game);
    openMenu(game, "sPauseBackdrop"_sprite);
    decorate(game, "sControlsPane"_sprite, leftPane, 0);
    decorate(game, "sControlsPane"_sprite, rightPane, 1);
    placeButtons(game, buttons);
}

}  // namespace skyclash
