// The painters of the menus, one list for each source file.
#pragma once

#include "art/gallery.h"

namespace skyclash::art {

void addButtonArt(Gallery& gallery);
void addLogoArt(Gallery& gallery);
void addTitleArt(Gallery& gallery);
void addCustomisationArt(Gallery& gallery);
void addEmblemArt(Gallery& gallery);
void addSagaArt(Gallery& gallery);
void addLevelArt(Gallery& gallery);
void addSelectArt(Gallery& gallery);
void addPauseArt(Gallery& gallery);
void addEndingArt(Gallery& gallery);

}  // namespace skyclash::art
