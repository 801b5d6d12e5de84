// The story menu: a button for each open saga, beside the customisation.
#include "flow/story/customisation.h"
#include "flow/story/sagas.h"
#include "flow/story/story.h"
#include "flow/ui/button.h"
#include "flow/ui/menu_room.h"

namespace skyclash {
namespace {

// Builds the story menu and the back button that the saga rooms share. The global saga decides
// what each place on the right holds: a button if that saga is open, or a plate if it is not.
// Choosing a saga sets the stage before its room is entered, because the level panel there looks
// the stage up at once.
constexpr Vec2 hintPlace{566, 388};

// Number is a template argument so that the lambdas can use it without capturing. Saga 0 is
// present whatever the globals say.
template <int Number>
constexpr ButtonRow sagaButton(std::string_view name, std::string_view picture, Vec2 at) {
    return {.type = {name},
            .picture = picture,
            .at = at,
            .trigger = Trigger::Release,
            .act =
                [](Game& game) {
                    // Starts at the saga's first level, because a stage left over from another
                    // saga would be outside the new room's range.
                    game.global.stage = sagas[Number].firstLevel;
                    clickThroughTo(game, sagas[Number].room);
                },
            .isPresent = [](const Game& game) { return Number == 0 || game.global.saga >= Number; }};
}

void goBack(Game& game) {
    // One button serves both depths: from the story menu it leads to the main menu, from a saga
    // room to the story menu.
    clickThroughTo(game, game.inRoom(RoomId::MenuStory) ? RoomId::MainMenu : RoomId::MenuStory);
}

constexpr std::array sagaButtons{
    sagaButton<0>("objSaga0", "sSaga0Button", {566, 130}),
    sagaButton<1>("objSaga1", "sSaga1Button", {566, 195}),
    sagaButton<2>("objSaga2", "sSaga2Button", {566, 260}),
    sagaButton<3>("objSaga3", "sSaga3Button", {566, 325}),
};
constexpr ButtonRow backButton{{"objBackStory"}, "sBackButton", backCorner, Trigger::Release, goBack};

/// Where a saga has no button yet, a plate says what opens it.
void markLockedSagas(Game& game) {
    for (int saga = 1; saga < std::ssize(sagas); ++saga) {
        // The exact opposite of the buttons' isPresent test, so a button and a plate do not share
        // a place. With global.saga at 1, sagas 2 and 3 get plates with frames 1 and 2.
        if (game.global.saga < saga) decorate(game, "sSagaLocked"_sprite, sagaButtons.at(saga).at, saga - 1);
    }
}

}  // namespace

void buildStoryMenu(Game& game) {
    game.global.room_behind_pause2 = RoomId::MenuStory;
    openMenu(game, "sStoryBackdrop"_sprite);
    decorate(game, "sStoryHeading"_sprite, headingPlace);
    placeCustomisation(game);
    decorate(game, "sControlsHint"_sprite, hintPlace);
    markLockedSagas(game);
    placeButtons(game, sagaButtons);
    placeBackStory(game);
}

void placeBackStory(Game& game) {
    placeButton(game, backButton);
}

}  // namespace skyclash
