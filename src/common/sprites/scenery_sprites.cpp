// The six arenas, their thumbnails, and the previews on the story's level panel.
#include <string>

#include "common/sprites.h"
#include "common/sprites/sections.h"

namespace skyclash {
namespace {

/// As much of the fight room as a view can show, with a margin for the screen shake.
constexpr Box arenaBounds{176, 280, 1624, 900};
constexpr Box thumbnailBounds = Box::centred(160, 80);
constexpr Box previewBounds = Box::centred(420, 236);

}  // namespace

void addScenerySprites(SpriteList& sprites) {
    for (int arena = 0; arena < arenaCount; ++arena) {
        const std::string number = std::to_string(arena);
        sprites.push_back({"Arena" + number, "Arena" + number, 1, arenaBounds});
        sprites.push_back({"Arena" + number + "Thumbnail", "thumbnails", 1, thumbnailBounds});
        sprites.push_back(
            {"sprStage" + std::to_string(arena + 1), "stages", 1, previewBounds, Mask::box(previewBounds)});
    }
    // A boss preview shows player one's look, and only one look is needed at a time.
    for (const char* hair : {"Hair0", "Hair1", "Hair2", "Hair3"}) {
        for (const char* clothes : {"Ropa0", "Ropa1", "Ropa2"}) {
            const std::string look = std::string(hair) + clothes;
            for (const char* boss : {"sprBoss1", "sprBoss2", "sprBoss3", "sprBoss4"}) {
                sprites.push_back({boss + look, "bosses" + look, 1, previewBounds, Mask::box(previewBounds)});
            }
        }
    }
}

}  // namespace skyclash
