// Lists the painters of the effect pictures.
#include "art/gallery.h"

namespace skyclash::art {

void addEffectArt(Gallery& /*gallery*/) {}

}  // namespace skyclash::art
