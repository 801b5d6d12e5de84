// The screen shake: it ramps up, holds and ramps down, on top of whatever the view is following.
#pragma once

#include "common/game.h"

namespace skyclash {

inline constexpr ObjectType obj_ScreenShake{"obj_ScreenShake"};

inline namespace scr_SS_Globalvars {

enum ShakeType { ss_type_radial, ss_type_positional, ss_type_horizontal, ss_type_vertical, ss_type_all };
enum ShakeFade { ss_fade_in, ss_fade_out, ss_fade_in_out };

inline constexpr int ss_view_all = -1;   ///< Every visible view.
inline constexpr int ss_view_room = -2;  ///< View 0, switched on if need be.

}  // namespace scr_SS_Globalvars

struct Shake {
    double ss_magnitude = 0;      ///< In pixels, and in degrees.
    double ss_speed_in = 0.001;   ///< Strength gained a frame; 0 is all at once.
    double ss_speed_out = 0.002;  ///< Strength lost a frame; 0 is all at once.
    int ss_delay = 0;             ///< Frames at full strength.
    ShakeType ss_type = ss_type_radial;
    ShakeFade ss_fade = ss_fade_in_out;
    int ss_view = ss_view_room;  ///< Or a view's number.
};

/// Starts a shake, or refreshes the one that runs on the same view.
void scr_SS_Create(Game& game, const Shake& shake);

/// The shake of a fighter gathering power: every way at once, held for a second.
void shakeFightView(Game& game, double magnitude);

}  // namespace skyclash
