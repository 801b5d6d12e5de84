// Lists the painters of the menu pictures.
#include "art/gallery.h"
#include "art/menus/screens.h"

namespace skyclash::art {

void addMenuArt(Gallery& gallery) {
    for (const auto add : {addButtonArt, addLogoArt, addTitleArt, addCustomisationArt, addEmblemArt,
                           addSagaArt, addLevelArt, addSelectArt, addPauseArt, addEndingArt}) {
        add(gallery);
    }
}

}  // namespace skyclash::art
