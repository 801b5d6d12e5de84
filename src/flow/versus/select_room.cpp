// The select screen: its buttons, and the director that keeps the arena choice and lets the match begin.
#include "common/sounds.h"
#include "flow/tournament/tournament.h"
#include "flow/ui/button.h"
#include "flow/ui/menu_room.h"
#include "flow/versus/picker.h"
#include "flow/versus/second_cursor.h"
#include "flow/versus/versus.h"

namespace skyclash {
namespace {

constexpr ObjectType objCharacterSelect{"objCharacterSelect"};

constexpr Vec2 thumbnailPlace{320, 384};
constexpr Vec2 versusMarkPlace{320, 122};
constexpr double tournamentStartingLife = 100;

template <int By>
bool hasArena(const Game& game) {
    // Asks about the arena By steps away: at imapa 0, By = -1 gives -1 and fails, so the left
    // arrow dims.
    const int arena = game.global.imapa + By;
    return arena >= 0 && arena < arenaCount;
}

template <int By>
void stepArena(Game& game) {
    game.playAlways(soundSelect);
    // A press arrives even while the arrow is dim, so the range is tested again. Without that,
    // imapa could leave the list and the at() lookups in SelectDirector::update() would throw.
    if (hasArena<By>(game)) game.global.imapa += By;
}

bool hasPick(const Game& game) {
    return pickerOf(game).alreadySelect();
}

bool isReady(const Game& game) {
    return hasPick(game) && pickerOf(game).alreadySelect2();
}

void undoPick(Game& game) {
    game.playAlways(soundSelect);
    pickerOf(game).stepBack();
}

void leave(Game& game) {
    clickThroughTo(game, RoomId::MainMenu);
    game.ports.ads.showInterstitial();
}

void startMatch(Game& game) {
    game.forgetRoom(RoomId::Fight_LocalVS);
    clickThroughTo(game, RoomId::Fight_LocalVS);
}

// The rows stand at namespace scope because a button keeps a reference to its row. Each arrow
// gives stepArena and hasArena the same step, so it dims at its own end of the list. The exit has
// no test and stays bright.
constexpr std::array<ButtonRow, 4> buttons{{
    {{"objMapLeft"}, "sLeftButton", {200, 384}, Trigger::Press, stepArena<-1>, hasArena<-1>},
    {{"objMapRight"}, "sRightButton", {440, 384}, Trigger::Press, stepArena<+1>, hasArena<+1>},
    {{"objBack"}, "sBackButton", backCorner, Trigger::Press, undoPick, hasPick},
    {{"objExit"}, "sExitButton", exitCorner, Trigger::Hold, leave},
}};

// isPresent takes the button away once undoPick reopens a side; the director places a new one when
// both picks stand again.
constexpr ButtonRow startButton{.type = {"objStartMatch"},
                                .picture = "sStartButton",
                                .at = {320, 438},
                                .trigger = Trigger::Press,
                                .act = startMatch,
                                .isPresent = isReady};

class SelectDirector final : public GameObject {
public:
    SelectDirector(Game& owner, RoomId fightRoom)
        : GameObject(owner, objCharacterSelect, thumbnailPlace), fightRoom_(fightRoom) {
        sprite = "sArenaFrame"_sprite;
        room().backgroundPosition = thumbnailPlace;
        // Picks left by an earlier visit are cleared, to match the new Picker, which starts with
        // both sides open.
        global.player1Character.reset();
        global.player2Character.reset();
    }

    void update() override {
        imageIndex = global.imapa;
        game.setBackground(game.roomId(), global.miniMapas.at(global.imapa));
        game.setBackground(fightRoom_, global.mapas.at(global.imapa));
        if (fightRoom_ == RoomId::Fight_Tournament) {
            // A tournament takes no opponent from this screen: it begins on player one's pick,
            // without a start button.
            if (hasPick(game)) enterTournament(game);
        } else if (isReady(game) && !room().exists(startButton.type)) {
            // The exists() test above keeps this to one button; without it, each update would add
            // another.
            placeButton(game, startButton);
        }
    }

    void listAtlases(AtlasSet& atlases) const override {
        // The start button is placed only once both picks stand, so its atlas is named here ahead
        // of time.
        atlases.insert({sprite->atlas, spriteNamed(startButton.picture)->atlas});
        for (const Sprite thumbnail : global.miniMapas) atlases.insert(thumbnail->atlas);
    }

private:
    RoomId fightRoom_;
};

void buildSelectScreen(Game& game, RoomId fightRoom) {
    resetRounds(game.global);
    game.global.room_behind_pause2 = fightRoom;
    openMenu(game, "sSelectBackdrop"_sprite);
    placeCharacterCells(game);
    // The cells come first, since Picker::update() dereferences the nearest one. The picker in
    // turn must exist before the director and the buttons ask pickerOf() for it in their updates.
    game.create<Picker>();
    decorate(game, "sVersusMark"_sprite, versusMarkPlace);
    game.create<SelectDirector>(fightRoom);
    placeButtons(game, buttons);
}

}  // namespace

void buildVersusSelect(Game& game) {
    buildSelectScreen(game, RoomId::Fight_LocalVS);
    // Comes after the shared screen because the second cursor's constructor already looks up the
    // nearest cell.
    placeSecondCursor(game);
}

void buildTournamentSelect(Game& game) {
    game.global.hp = tournamentStartingLife;
    buildSelectScreen(game, RoomId::Fight_Tournament);
}

}  // namespace skyclash
