// The sections of the sprite catalog, one source file each.
#pragma once

#include <vector>

#include "runtime/assets.h"

namespace skyclash {

using SpriteList = std::vector<SpriteInfo>;

void addFighterSprites(SpriteList& sprites);
void addHitboxSprites(SpriteList& sprites);
void addEffectSprites(SpriteList& sprites);
void addHudSprites(SpriteList& sprites);
void addScenerySprites(SpriteList& sprites);
void addPortraitSprites(SpriteList& sprites);
void addMenuSprites(SpriteList& sprites);

}  // namespace skyclash
