// Lists the painters of the scenery pictures.
#include "art/gallery.h"

namespace skyclash::art {

void addSceneryArt(Gallery& /*gallery*/) {}

}  // namespace skyclash::art
