// Lists the painters of the hud pictures.
#include "art/gallery.h"

namespace skyclash::art {

void addHudArt(Gallery& /*gallery*/) {}

}  // namespace skyclash::art
