// Poses a character, dresses it and paints it.
#include "art/fighters/figure.h"

#include <algorithm>

#include "art/fighters/characters.h"
#include "art/fighters/moves/animation.h"
#include "art/fighters/rig/shading.h"
#include "art/paint/paint.h"
#include "common/sprites.h"

namespace skyclash::art {
namespace {

/// A set that has no picture of a pose can still strike it, at the default fighter's pace.
int framesOf(const std::string& set, const std::string& pose) {
    if (pose == "Portrait") return 1;
    const auto catalog = spriteCatalog();
    const auto own = std::ranges::find(catalog, set + pose, &SpriteInfo::name);
    return own != catalog.end() ? own->frames : spriteNamed("Base" + pose)->frames;
}

FigureLook withFormOfSet(FigureLook look, const Character& character) {
    if (character.sets.size() > 1)
        look.form = static_cast<int>(std::ranges::find(character.sets, look.set) - character.sets.begin());
    return look;
}

/// Capes and wings lie flat under a fallen fighter.
void clipToFloor(cairo_t* cr) {
    constexpr double far = 200;
    rectangle(cr, {-far, -far, far, floorLevel + 1});
    cairo_clip(cr);
}

}  // namespace

void paintCharacter(cairo_t* cr, const FigureLook& look, const std::string& pose, int frame,
                    std::optional<Layer> only) {
    const Character& character = characterOf(look.set);
    const int frames = framesOf(look.set, pose);
    Puppet puppet(poseAt(character.style, {pose, frame % frames, frames}), character.build);
    character.costume(puppet, withFormOfSet(look, character));

    const Saved saved(cr, {}, puppet.pose.spin);
    if (pose == "Dead") clipToFloor(cr);
    paintPuppet(cr, puppet, only);

    // Clothes take the light that falls on the body beneath. Hair can't: one picture serves two specials.
    if (only == Layer::Hair) return;
    if (only == Layer::Clothes) cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    const int special = specialOf(pose);
    paintEnergy(cr, puppet, special < 0 ? Energy{character.accent} : character.energies.at(special));
}

void paintFigure(cairo_t* cr, const FigureLook& look, const std::string& pose, int frame) {
    paintCharacter(cr, look, pose, frame, {});
}

}  // namespace skyclash::art
