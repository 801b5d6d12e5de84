// Lists the painters of the fighter pictures.
#include "art/gallery.h"

namespace skyclash::art {

void addFighterArt(Gallery& /*gallery*/) {}

}  // namespace skyclash::art
