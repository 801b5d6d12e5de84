// The cast: each sprite set's costume, proportions, fighting style and colours.
#pragma once

#include <string_view>

#include "art/fighters/cast/costumes.h"
#include "art/fighters/energy.h"
#include "art/fighters/moves/style.h"

namespace skyclash::art {

struct Character {
    std::vector<std::string_view> sets;  ///< One sprite set for each form.
    Costume costume;
    Style style;
    Build build;
    Colour accent;                 ///< Of its smears, its shots and its tile.
    std::vector<Energy> energies;  ///< One for each special, in the colour of its beam.
    double density = 3;  ///< Texels a world pixel: a few less for those whose wings and capes fill a frame.
};

const std::vector<Character>& characters();

/// Throws std::out_of_range for an unknown set.
const Character& characterOf(std::string_view set);

/// Paints a fighter as `paintFigure` does, or `only` one of the default fighter's layers.
void paintCharacter(cairo_t* cr, const FigureLook& look, const std::string& pose, int frame,
                    std::optional<Layer> only);

}  // namespace skyclash::art
