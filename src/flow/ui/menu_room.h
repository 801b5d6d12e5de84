// What every menu room has: its view, a backdrop, and pictures that only stand there.
#pragma once

#include "common/game.h"

namespace skyclash {

inline constexpr ObjectType objBackGround{"objBackGround"};
inline constexpr ObjectType objDecoration{"objDecoration"};

// Every menu keeps its heading and its ways out in the same places.
inline constexpr Vec2 headingPlace{320, 40};
inline constexpr Vec2 backCorner{40, 451};
inline constexpr Vec2 exitCorner{600, 451};

/// Gives the room the menus' size and view, and places the backdrop.
void openMenu(Game& game, Sprite backdrop);

/// Places a picture that does nothing. Things are drawn in the order in which they are placed.
void decorate(Game& game, Sprite picture, Vec2 at, int frame = 0);

/// Plays the menus' click and goes to `room`.
void clickThroughTo(Game& game, RoomId room);

/// Makes the next fight begin with the first round's banner.
void resetRounds(Globals& global);

/// Swings between 0 and 1 about once a second, for whatever asks for the player's attention.
double pulse(const Game& game);

}  // namespace skyclash
