// The story's boss previews: player one squaring off against a boss.
#pragma once

#include "art/gallery.h"

namespace skyclash::art::scenery {

/// One for every boss in every hair and clothes.
void addBossPreviews(Gallery& gallery, double density);

}  // namespace skyclash::art::scenery
