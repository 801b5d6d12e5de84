// The three families of pictures on the fight's GUI layer.
#pragma once

#include "art/gallery.h"
#include "art/paint/colour.h"

namespace skyclash::art::hud {

/// The layer is 320 pixels wide, and is shown at least four times as large.
inline constexpr double density = 5;

inline constexpr Colour specialColour = rgb(0x10e0f0);
inline constexpr Colour superColour = rgb(0xff48c8);

void addBannerArt(Gallery& gallery);
void addLifeBarArt(Gallery& gallery);
void addTouchPanelArt(Gallery& gallery);

}  // namespace skyclash::art::hud
