// Energy, painted as a field of heat: every point has a number, and bands of colour follow its contours,
// as in hand-drawn fire. Shapes melt into one another by taking the hotter, and noise frays their edges.
#pragma once

#include <array>
#include <functional>

#include "art/paint/paint.h"

namespace skyclash::art::effects {

/// The four tones of one kind of energy. The dark rim shows on bright arenas, the core on dark ones.
struct Energy {
    Colour rim;
    Colour body;
    Colour bright;
    Colour core = white;
};

namespace energies {
inline constexpr Energy teal{rgb(0x05708c), rgb(0x10d6c8), rgb(0x96fff0)};
inline constexpr Energy red{rgb(0x7c0628), rgb(0xff2440), rgb(0xff9c8c)};
inline constexpr Energy orange{rgb(0xa82c0a), rgb(0xff7c14), rgb(0xffd078)};
inline constexpr Energy gold{rgb(0xc2640a), rgb(0xffc21c), rgb(0xfff28a)};
inline constexpr Energy blue{rgb(0x1420a8), rgb(0x2874ff), rgb(0x92d8ff)};
inline constexpr Energy sky{rgb(0x2a56c8), rgb(0x62b8ff), rgb(0xc8f0ff)};
inline constexpr Energy lime{rgb(0x1e7420), rgb(0x7cdc28), rgb(0xfff070)};
inline constexpr Energy emerald{rgb(0x04683e), rgb(0x14dc7c), rgb(0xa8ffc8)};
inline constexpr Energy magenta{rgb(0x780a78), rgb(0xff2cb8), rgb(0xffa6ea)};
inline constexpr Energy starlight{rgb(0x5a34c4), rgb(0xb08cff), rgb(0xeadcff)};
inline constexpr Energy crimson{rgb(0x48041c), rgb(0xe4103a), rgb(0xff7c6c), rgb(0xffe2d0)};
inline constexpr Energy fire{rgb(0x8c1414), rgb(0xff5a14), rgb(0xffc030), rgb(0xfffad0)};
// These two burn inside out: a bright edge around a dark heart.
inline constexpr Energy violet{rgb(0x5c1cc0), rgb(0xa850ff), rgb(0xf0d8ff), rgb(0x24084c)};
inline constexpr Energy gloom{rgb(0x3c0c64), rgb(0xb02cdc), rgb(0x48107c), rgb(0x0c0418)};
}  // namespace energies

/// Below 0 is empty; the rim begins at 0 and the core at about 0.65.
using Heat = std::function<double(Vec2)>;

void paintHeat(cairo_t* cr, const Energy& energy, const Heat& heat);

/// The drawing as light: it partly adds to what lies behind it in the game, instead of only covering it.
void shining(cairo_t* cr, const Drawing& draw);

/// The drawing in a halo of its own light.
void radiant(cairo_t* cr, double radius, Colour colour, const Drawing& draw);

/// Noise that drifts by `drift` as `phase` goes from 0 to 1, and then is as it began.
double flow(Vec2 at, Vec2 drift, double phase, int seed);

/// Looping noise that streams out from the origin, with about `tongues` peaks around it.
double outflow(Vec2 at, double tongues, double phase, int seed);

/// The heat of a ball: 1 at the origin and 0 at its edge.
double ballHeat(Vec2 at, Vec2 radii);

/// The hotter of two heats, with the crease between them rounded off.
double melt(double a, double b);

/// Rises from 0 to 1 and falls back, in straight lines, once for each unit of `x`.
double zigzag(double x);

/// The angle of a point around the origin, in whole turns.
double turnsOf(Vec2 at);

}  // namespace skyclash::art::effects
