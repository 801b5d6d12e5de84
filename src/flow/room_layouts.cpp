// Leads each room number to its creation code.
#include "flow/room_layouts.h"

#include "flow/menus/menus.h"
#include "flow/start_up.h"
#include "flow/story/story.h"
#include "flow/tournament/tournament.h"
#include "flow/versus/versus.h"

namespace skyclash {

// Runs the one builder that fills the given room and keeps no state of its own. The four saga
// rooms share buildSagaRoom, which tells them apart by game.roomId(), so the game must already
// count as being in the new room when this is called. There is no default case, so a RoomId
// without a case here builds nothing and raises no error.
void buildRoom(Game& game, RoomId room) {
    switch (room) {
        case RoomId::Global_Variables: startUp(game); break;
        case RoomId::MainMenu: buildMainMenu(game); break;
        case RoomId::MenuStory: buildStoryMenu(game); break;
        case RoomId::Fight_Story: buildStoryFight(game); break;
        case RoomId::Cinematic0: buildCinematic(game); break;
        case RoomId::Saga0:
        case RoomId::Saga1:
        case RoomId::Saga2:
        case RoomId::Saga3: buildSagaRoom(game); break;
        case RoomId::Character_Select_LocalVS: buildVersusSelect(game); break;
        case RoomId::Character_Select_Tournament: buildTournamentSelect(game); break;
        case RoomId::Fight_LocalVS: buildVersusFight(game); break;
        case RoomId::Fight_Tournament: buildTournamentFight(game); break;
        case RoomId::PauseMenu: buildPauseMenu(game); break;
        case RoomId::Credits: buildCredits(game); break;
        case RoomId::SurvivalEnd: buildTournamentResult(game); break;
    }
}

}  // namespace skyclash
