// The font catalog.
#pragma once

#include <array>

#include "runtime/assets.h"

namespace skyclash {

inline constexpr Font font0{"LeagueSpartan-Bold.otf", 18, 24};  ///< Headings, stats and the credits.
inline constexpr Font font1{"Play-Bold.ttf", 14, 18};           ///< The names of the specials.
inline constexpr Font font2{"Play-Bold.ttf", 7, 9};             ///< The fight HUD, on its 320 x 180 layer.
inline constexpr Font font3{"Play-Regular.ttf", 18, 24};        ///< The tournament's result.
inline constexpr Font fontDefault{"Play-Regular.ttf", 12, 15};  ///< Small print.

inline constexpr std::array fontCatalog{&font0, &font1, &font2, &font3, &fontDefault};

}  // namespace skyclash
