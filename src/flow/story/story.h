// The rooms of the story mode.
#pragma once

#include "common/game.h"

namespace skyclash {

/// The saga buttons and the customisation.
void buildStoryMenu(Game& game);
/// The level select of the saga whose room has just been entered.
void buildSagaRoom(Game& game);
/// One fight of the level `global.stage`: the one with `global.enemies` more to follow.
void buildStoryFight(Game& game);
/// A stage with player one alone on it. Nothing leads there.
void buildCinematic(Game& game);

/// The back button, which leads one menu up.
void placeBackStory(Game& game);

}  // namespace skyclash
