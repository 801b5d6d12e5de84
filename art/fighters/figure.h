// Paints any fighter in any pose: for the fighters' own sprites, and for the pictures that they appear in.
#pragma once

#include <cairo.h>

#include <string>

namespace skyclash::art {

struct FigureLook {
    /// Base, Boss1, Boss2, Boss2Form1, Telay, Sting, Quenthar, Rogue, FinalBoss, FinalBoss1 or FinalBoss2.
    std::string set = "Base";
    int hair = 0;     ///< Base only: 0 bald, 1 top-knot, 2 braid, 3 bob.
    int clothes = 0;  ///< Base only: 0 vest, 1 coat, 2 lamellar.
    int form = 0;     ///< Base only: 0 plain, 1 Vyr, 2 God.
};

/// Paints a fighter facing left, with its centre at the origin and its feet at y 28. It stands about 64
/// high; scale the context for a larger one, and the ink gets finer to suit. `pose` is a pose of the sprite
/// catalog ("Idle", "Special1Hold", "Win"...) or "Portrait", the fighter's showpiece.
void paintFigure(cairo_t* cr, const FigureLook& look, const std::string& pose, int frame = 0);

}  // namespace skyclash::art
