// The measures of a menu room, for its layout and for its pictures.
#pragma once

#include "runtime/geometry.h"

namespace skyclash {

inline constexpr Vec2 menuSize{640, 480};
/// The room, widened on both sides to the shape of the window.
inline constexpr Box menuView = Box::at(-107, 0, 854, 480);

}  // namespace skyclash
