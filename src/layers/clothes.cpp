// The two clothes families. They look the same in every form.
#include "fight/fighter/player/default_character.h"
#include "layers/wardrobes.h"

namespace skyclash {
namespace {

// The entries are bare, Ropa1 and Ropa2, in that order. The empty braces are where the hair styles
// list a table for each form; with none listed, the single table after them serves throughout.
Wardrobe clothesFor(const PictureScheme& side) {
    const PictureScheme scheme = withDefaultSpecials(side);
    return {
        bareStyle(scheme),
        {{}, {"Ropa1", scheme, {{Pose::Special1Hold, "Ropa1Special5", 4}}}},
        {{},
         {"Ropa2",
          scheme,
          {{Pose::Special1Hold, "Ropa2Special1Hold", 3},
           {Pose::Special1Hold, "Ropa2Special5", 4},
           {Pose::Special2Hold, "Ropa2Special6", 1}}}},
    };
}

}  // namespace

const Wardrobe& player1Clothes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Wardrobe wardrobe =
        clothesFor({{"Damage1", "Damage2", "Damage4", "Damage5"}, "AirIdle", "Fighter1Form0Transform"});
    return wardrobe;
}

const Wardrobe& player2Clothes() {
    static const Wardrobe wardrobe =
        clothesFor({{"Damage1", "Damage5", "Damage3", "Damage4"}, "Idle", "BaseTransform"});
    return wardrobe;
}

}  // namespace skyclash
