// Gathers the sections of the sprite catalog and finds sprites by name.
#include "common/sprites.h"

#include <stdexcept>
#include <unordered_map>

#include "common/sprites/sections.h"

namespace skyclash {
namespace {

// Gathers every section's sprites into one list, then numbers them and indexes them by name. The
// order matters: the index holds pointers and name views into the list, so the list must not grow
// once indexing starts. A duplicate name throws.
struct Catalog {
    Catalog() {
        for (const auto add : {addFighterSprites, addHitboxSprites, addEffectSprites, addHudSprites,
                               addScenerySprites, addPortraitSprites, addMenuSprites}) {
            add(sprites);
        }
        for (SpriteInfo& sprite : sprites) {
            sprite.index = static_cast<int>(byName.size());
            const bool isNew = byName.emplace(sprite.name, &sprite).second;
            if (!isNew) throw std::logic_error("two sprites are named " + sprite.name);
        }
    }

    SpriteList sprites;
    std::unordered_map<std::string_view, Sprite> byName;
};

// Built on the first call, so look-ups made while other sources' globals are being initialised
// already find it complete.
const Catalog& catalog() {
    static const Catalog instance;
    return instance;
}

}  // namespace

std::span<const SpriteInfo> spriteCatalog() {
    return catalog().sprites;
}

Sprite spriteNamed(std::string_view name) {
    const auto found = catalog().byName.find(name);
    if (found == catalog().byName.end()) throw std::out_of_range("no sprite is named " + std::string(name));
    return found->second;
}

}  // namespace skyclash
