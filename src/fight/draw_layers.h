// The order in which a fight is drawn, back to front.
#pragma once

namespace skyclash::draw_layer {

inline constexpr int cinematicBackdrop = 1;
inline constexpr int flash = 2;
inline constexpr int aura = 3;
inline constexpr int player2 = 4;
inline constexpr int player2Clothes = 5;
inline constexpr int player2Hair = 6;
inline constexpr int player1 = 7;
inline constexpr int player1Clothes = 8;
inline constexpr int player1Hair = 9;
inline constexpr int smear = 10;
inline constexpr int trail = 11;
inline constexpr int projectile = 12;
inline constexpr int impact = 13;
inline constexpr int hud = 14;
inline constexpr int touchControls = 15;
inline constexpr int banners = 16;

}  // namespace skyclash::draw_layer
