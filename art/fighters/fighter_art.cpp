// Lists the painters of the fighter pictures.
#include "art/fighters/characters.h"
#include "art/fighters/portraits.h"
#include "art/fighters/smears.h"
#include "common/sprites.h"

namespace skyclash::art {
namespace {

// Registers a painter in the gallery for each catalogue sprite that has a pose, for the smears and
// for the portraits. familyOf() turns an atlas name into a look and a layer, once on registration
// to find the texel density and again in paintPose() when a frame is painted.
struct Family {
    FigureLook look;
    Layer layer = Layer::Body;
};

/// What the default fighter's layer atlases show; any other fighter atlas is a body.
Family familyOf(const std::string& atlas) {
    const auto hair = [](int style, int form) { return Family{{.hair = style, .form = form}, Layer::Hair}; };
    const std::map<std::string, Family> layers{
        {"Hair0Vyr", hair(0, 1)},
        {"Hair0God", hair(0, 2)},
        {"Hair3", hair(1, 0)},
        {"Hair3Vyr", hair(1, 1)},
        {"Hair3God", hair(1, 2)},
        {"DrusselHair", hair(2, 0)},
        {"DrusselVyrHair", hair(2, 1)},
        {"DrusselGodHair", hair(2, 2)},
        {"PellamHair", hair(3, 0)},
        {"PellamHairVyr", hair(3, 1)},
        {"PellamHairGod", hair(3, 2)},
        {"Ropa1", {{.clothes = 1}, Layer::Clothes}},
        {"Ropa2", {{.clothes = 2}, Layer::Clothes}},
    };
    // An unlisted atlas name is taken for a sprite set, and its layer stays Body.
    return layers.contains(atlas) ? layers.at(atlas) : Family{{.set = atlas}};
}

void paintPose(cairo_t* cr, const SpriteInfo& sprite, int frame) {
    const Family family = familyOf(sprite.atlas);
    paintCharacter(cr, family.look, sprite.pose, frame, family.layer);
}

}  // namespace

void addFighterArt(Gallery& gallery) {
    for (const SpriteInfo& sprite : spriteCatalog()) {
        // The density is looked up here, so an atlas that names neither a layer nor a known set
        // throws while the gallery is being filled, before anything is painted.
        if (!sprite.pose.empty())
            gallery[sprite.name] = {paintPose, characterOf(familyOf(sprite.atlas).look.set).density};
        if (sprite.atlas == "smears") gallery[sprite.name] = {paintSmear};
    }
    addPortraitArt(gallery);
}

}  // namespace skyclash::art
