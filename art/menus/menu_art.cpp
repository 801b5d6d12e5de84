// Lists the painters of the menu pictures.
#include "art/gallery.h"

namespace skyclash::art {

void addMenuArt(Gallery& /*gallery*/) {}

}  // namespace skyclash::art
