// Leads each room number to its creation code.
#include "flow/room_layouts.h"

namespace skyclash {

void buildRoom(Game& game, RoomId room) {
    if (room == RoomId::Global_Variables) {
        game.save.loadOrCreate();
        game.goToNextRoom();
    }
}

}  // namespace skyclash
