// Lists the painters of the arenas and of the menus' pictures of them.
#include "art/gallery.h"
#include "art/scenery/boss_preview.h"
#include "art/scenery/places.h"
#include "common/sprites.h"

namespace skyclash::art {
namespace {

constexpr double density = 2;

}  // namespace

// Arena 0 becomes Arena0, Arena0Thumbnail and sprStage1: the last name counts from 1, the other
// two from 0. The full entry comes from paintArena, which adds air and walls to the landscape,
// while both small ones share a single painter that leaves them out.
void addSceneryArt(Gallery& gallery) {
    for (int arena = 0; arena < arenaCount; ++arena) {
        // The index is captured by value, because the painters are kept in the gallery after the
        // loop variable is gone.
        const auto whole = [arena](cairo_t* cr, const SpriteInfo& sprite, int) {
            scenery::paintArena(cr, arena, sprite.bounds);
        };
        const auto postcard = [arena](cairo_t* cr, const SpriteInfo& sprite, int) {
            paintLandscape(cr, arena, sprite.bounds, scenery::placeOf(arena).postcard);
        };
        const std::string name = "Arena" + std::to_string(arena);
        gallery[name] = {.paint = whole, .density = density, .fillsFrame = true};
        gallery[name + "Thumbnail"] = {.paint = postcard, .density = density, .fillsFrame = true};
        gallery["sprStage" + std::to_string(arena + 1)] = {
            .paint = postcard, .density = density, .fillsFrame = true};
    }
    scenery::addBossPreviews(gallery, density);
}

}  // namespace skyclash::art
