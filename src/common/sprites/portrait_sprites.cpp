// The fighters as the menus show them: select tiles, large portraits and the customisation's figure.
#include <string>

#include "common/sprites/sections.h"

namespace skyclash {
namespace {

constexpr Box tileBounds = Box::centred(62, 62);
constexpr Box portraitBounds = Box::centred(230, 210);
constexpr Box showcaseBounds = Box::centred(190, 220);

void addTile(SpriteList& sprites, const std::string& name) {
    sprites.push_back({name, "portraits", 1, tileBounds, Mask::box(tileBounds)});
}

void addPortrait(SpriteList& sprites, const std::string& name) {
    sprites.push_back({name, "portraits", 1, portraitBounds});
}

void addDefaultFighter(SpriteList& sprites) {
    // The tiles go one style further than the portraits in both hair and clothes.
    for (int hair = 0; hair <= 4; ++hair) {
        for (int clothes = 0; clothes <= 3; ++clothes) {
            const std::string look = "Hair" + std::to_string(hair) + "Ropa" + std::to_string(clothes);
            addTile(sprites, look + "Face");
            if (hair <= 3 && clothes <= 2) addPortrait(sprites, look + "Portrait");
        }
    }
    for (const char* name : {"EstoBody", "EstoHair1", "EstoHair2", "EstoHair3", "EstoRopa1", "EstoRopa2"}) {
        sprites.push_back({name, "showcase", 1, showcaseBounds});
    }
}

}  // namespace

void addPortraitSprites(SpriteList& sprites) {
    for (const std::string name : {"Boss1", "Boss2", "Telay", "Sting", "Quenthar", "Rogue", "FinalBoss"}) {
        addTile(sprites, name + "Face");
        addPortrait(sprites, name + "Portrait");
    }
    for (const std::string boss : {"Boss1", "Boss2", "Quenthar", "FinalBoss"}) {
        addPortrait(sprites, boss + "PortraitLocked");
    }
    addTile(sprites, "LockedFace");
    addDefaultFighter(sprites);
}

}  // namespace skyclash
