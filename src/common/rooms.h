// The game's rooms, in room order.
#pragma once

namespace skyclash {

enum class RoomId {
    Global_Variables,
    MainMenu,
    MenuStory,
    Fight_Story,
    Cinematic0,
    Saga0,
    Saga1,
    Saga2,
    Saga3,
    Character_Select_LocalVS,
    Character_Select_Tournament,
    Fight_LocalVS,
    Fight_Tournament,
    PauseMenu,
    Credits,
    SurvivalEnd,
};
inline constexpr int roomCount = 16;

}  // namespace skyclash
