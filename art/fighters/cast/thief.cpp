// Rogue: a hooded thief, masked by a long red scarf.
#include "art/fighters/cast/anatomy.h"
#include "art/fighters/cast/costumes.h"

namespace skyclash::art {
namespace {

// Dresses the thief in one outfit, whatever the look says. The two scarf ends go on first, then
// legs, trunk and belt, the collar pieces, the hooded head and last the arms. The hood is built up
// in steps: trailing peak, shaded face, scarf mask, steel fringe, then the cowl at hair depth,
// which leaves an opening for the face. Where the pose makes a fist, the hand also gets a dagger.
constexpr Colour dusk = rgb(0x62549e);
constexpr Colour soot = rgb(0x423a62);
constexpr Colour scarlet = rgb(0xf02c48);
constexpr Colour leather = rgb(0x96643e);
constexpr Colour skin = rgb(0xf2c4a0);
constexpr Colour steel = rgb(0xdce6f4);
constexpr Colour brass = rgb(0xf2c25a);

void addHood(Puppet& puppet) {
    const Bone peak =
        puppet.trail(puppet.head, {.root = {3, -3.4}, .angle = 100, .length = 24, .ripple = 10});
    puppet.add(peak, "M -4 0 L 4 0 Q 3 6 0 11.6 Q -1.4 6 -4 0 Z", dusk);
    // The violet tint stands for the shade of the hood and belongs to the head part, so the mask
    // and fringe added next stay untinted.
    addHead(puppet, {.skin = skin, .iris = rgb(0xf0a020), .brow = soot})
        .dye("M -6 -7 L 6 -7 6 1 Q 0 -2 -6 -0.8 Z", faded(deepViolet, 0.4));
    puppet
        .add(puppet.head, "M -5.3 1.9 L -3.2 1.3 Q 0 2.6 4.6 1 L 4.6 5 Q 1 7.4 -2.8 7 Q -4.8 4.8 -5.3 1.9 Z",
             scarlet)
        .rounded(1.1)
        .crease("M -3.2 2 Q -1 4.6 3 3.6 M -3 4.8 Q -1 6 1.6 5.6", 0.32);
    puppet
        .add(puppet.head,
             "M -4.6 -3.4 L 2 -4 1.6 -0.8 0.6 -2.2 -0.6 -1.4 -1 -2.4 -2.6 -0.6 -2.9 -2.2 -4.8 -1 Z", steel)
        .rounded(0.6);
    puppet
        .add(puppet.head.at(Depth::Hair),
             "M -7.8 -1.4 Q -5.6 -7.6 0.4 -7.8 Q 6.6 -7.4 7 -1 Q 7.2 4 4.4 6.6 L 0.6 7 Q 3.4 3 2.4 -1.4 Q "
             "0.6 -3.8 -3.6 -3.2 Z",
             dusk)
        .rounded(1.8)
        .trim("M -7.6 -1.6 L -3.6 -3.4 Q 0.8 -4 2.6 -1.4 Q 3.6 3 0.8 7", 0.6, lighter(dusk, 0.35))
        .crease("M 1 -6.4 Q 4.8 -4.6 5 1");
}

void addDagger(Puppet& puppet, const Bone& bone) {
    // The bone's origin is the middle of the grip. The hilt runs from x -3 to 3, the guard crosses
    // it at 3 and the blade starts there, so these numbers must change together.
    puppet.add(bone, "M 3 -1 Q 8 -1.6 12.6 -4.6 Q 10 0.6 3 1 Z", steel).made(Finish::Metal).rounded(0.7);
    puppet.addCord(bone, "M -3 0 L 3 0 M 3 -1.4 L 3 1.4", 1, brass);
}

}  // namespace

void dressThief(Puppet& puppet, const FigureLook& /*look*/) {
    addScarfEnd(puppet, {.root = {3, -17}, .angle = 60, .weight = 0.5, .ripple = 26, .lag = 0.35}, 24,
                shadowOf(scarlet, 0.15));
    addScarfEnd(puppet, {.root = {3, -17.6}, .angle = 80, .weight = 0.1, .ripple = 28}, 34, scarlet);
    for (const Limb& leg : puppet.legs) {
        addLeg(puppet, leg, soot).trim("M -4 6.6 L 4 7.6", 0.9, leather);
        addBoot(puppet, leg, leather, soot)
            .crease("M -2.4 7.4 L 2.6 8.6 M -2 10 L 2.2 11")
            .patch("M -4 2 L 4 2 4 5.4 0 6.6 -4 5 Z", lighter(leather, 0.25));
    }
    // The strap runs from (5.6, -14) to (-4.6, -5.6) and passes y -9.1 at x -0.3, which is about
    // the middle of the brass buckle. Move the strap and the buckle must follow.
    puppet.add(puppet.torso, anatomy::chest, soot)
        .rounded(2.2)
        .trim("M 5.6 -14 L -4.6 -5.6", 1.6, leather)
        .patch("M -1.6 -9.4 L -0.2 -10.4 1 -9 -0.4 -7.9 Z", brass);
    puppet.add(puppet.skirt, "M -5 0 L 5 0 5.4 13 3.8 10 2.6 12 1 7 -1.4 3.6 -3.6 9 -5.2 6 Z", dusk)
        .crease("M 2.4 3 L 3 9");
    addBelt(puppet, leather).patch("M -3 -4.2 L -0.8 -4 -0.8 -1.6 -3 -1.7 Z", brass);
    puppet.add(puppet.torso.at(Depth::Belt), "M 2.2 -3.4 L 6 -3.8 6.4 0.6 Q 4.4 1.8 2.4 1 Z", leather)
        .rounded(0.9)
        .crease("M 2.2 -1.8 L 4.2 -0.8 6.2 -2.2");
    puppet.add(puppet.torso.at(Depth::Collar),
               "M -4.6 -18.6 L 4.6 -20 Q 7.6 -17 8 -13 L 4 -13.4 -1.6 -10.6 -4.4 -13 -7.4 -12.6 Q -7 -16 "
               "-4.6 -18.6 Z",
               dusk);
    // The scarf shares a depth with the dusk shoulder piece and is added after it, to lie on top.
    puppet
        .add(puppet.torso.at(Depth::Collar),
             "M -4.2 -18.4 L 4.4 -20 Q 5.8 -18 4.6 -16.2 Q 1 -13.6 -2.6 -14 Q -5 -15.6 -4.2 -18.4 Z", scarlet)
        .rounded(1);
    addHood(puppet);
    for (const Limb& arm : puppet.arms) {
        addArm(puppet, arm, skin, Finish::Skin)
            .patch("M -4 -4 L 4 -4 4 4.6 -4 3.6 Z", dusk)
            .trim("M -3 6.4 L 3 6.8", 0.7, scarlet);
        // A grip other than Fist gets no dagger. The dagger comes before the hand so that the
        // fingers can close over the hilt.
        if (arm.grip == Grip::Fist) addDagger(puppet, arm.end.child({0, 2.8}));
        addHand(puppet, arm, soot, Finish::Metal);
        addBracer(puppet, arm, leather).trim("M -2.6 5.4 L 2.8 5.2 M -2.2 8 L 2.4 8", 0.5, brass);
    }
}

}  // namespace skyclash::art
