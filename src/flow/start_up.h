// The start-up: the first room, which shows nothing and is passed again after every restart.
#pragma once

#include <array>
#include <string_view>

#include "common/game.h"

namespace skyclash {

/// The atlases of the main menu, the first room that the game shows, which the platform decodes while the
/// window opens. A test keeps this list true; were it not, the menu would only take longer to appear.
inline constexpr std::array<std::string_view, 3> firstScreenAtlases{"backdropTitle", "spark", "title"};

/// Gives every global its default, loads the save file and goes on to the main menu.
void startUp(Game& game);

}  // namespace skyclash
