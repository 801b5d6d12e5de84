// Sting: a striker in wasp armour, with a visor, glass wings and a stinger on each wrist.
#include "art/fighters/cast/anatomy.h"
#include "art/fighters/cast/costumes.h"

namespace skyclash::art {
namespace {

// Dresses the striker in one outfit, whatever the look says: a dark suit with yellow plates over
// it. Wings and abdomen go on first, then legs, trunk, helmet and arms. The plates share one
// helper, which sets colour, finish and rounding and hands the part back for stripes and creases.
// Flutter moves wings and feelers, the pose's phase makes the wings buzz, and its face sets the
// colour of the visor.
constexpr Colour yellow = rgb(0xffcc1c);
constexpr Colour suit = rgb(0x423c5e);
constexpr Colour visor = rgb(0x4cf0ff);
constexpr Colour glass = rgb(0xa0e8ff, 0.78);
constexpr Colour steel = rgb(0xe6eef8);

Part& addPlate(Puppet& puppet, const Bone& bone, PathData data) {
    // The rounding of 1.2 is a starting value; callers chain rounded again where a plate needs
    // another, such as 1.7 on the chest and 0.4 on the jaw.
    return puppet.add(bone, data, yellow).made(Finish::Metal).rounded(1.2);
}

void addWings(Puppet& puppet) {
    // The phase times 8, cut to a whole number, flips the angle between 0 and 7 as it goes from
    // even to odd: phase 0.1 gives 0, 0.2 gives 7 and 0.3 gives 0 again. Flutter is added on top.
    const double buzz = puppet.flutter() * 3 + (static_cast<int>(puppet.pose.phase * 8) % 2) * 7;
    // The smaller wing comes first: a drop of 30 gives a size of 0.73 and an angle of -14, against
    // 1 and 22 for the other, before the buzz.
    for (const double drop : {30.0, 0.0}) {
        const double size = 1 - drop / 110;
        puppet
            .add(puppet.torso.at(Depth::Cape).child({4.6, -13.6}, 22 - drop * 1.2 + buzz, {size, size}),
                 "M 0 0 Q 10 -5.6 21 -4.4 Q 26 -3.4 25 -1.8 Q 16 4 0 0 Z", glass)
            .made(Finish::Glass)
            .dye("M 9 -5 L 13 -5 9 3 5 3 Z M 15 -5 L 16.4 -5 12.4 3 11 3 Z", faded(white, 0.55))
            .crease("M 0 0 Q 12 -3 24 -2.6 M 8 -1.4 Q 13 0.4 18 0.6 M 15 -2.3 L 19 -4.4", 0.28);
    }
}

void addAbdomen(Puppet& puppet) {
    const Bone tail = puppet.trail(
        puppet.torso, {.root = {3, -2.4}, .angle = 72, .length = 40, .weight = 1.2, .ripple = 5});
    // The sting starts at y 13 and the plate added next reaches 15.4, so its base is covered and
    // the point stands out by 4.6.
    puppet.add(tail, "M -1 13 L 1 13 0 20 Z", steel).rounded(0.5);
    addPlate(puppet, tail, "M -1.6 0 L 1.6 0 C 5.4 4 4.6 11 0 15.4 C -4.6 11 -5.4 4 -1.6 0 Z")
        .dye(
            "M -5 3.6 Q 0 5.6 5 3.6 L 5 5.8 Q 0 7.8 -5 5.8 Z M -5 8.2 Q 0 10.2 5 8.2 L 5 10.2 Q 0 12.2 -5 "
            "10.2 Z M -5 12.6 L 5 12.6 0 17 Z",
            suit);
}

void addHelmet(Puppet& puppet) {
    const Bone feelers = puppet.head.child({-2, -5}, puppet.flutter() * 4);
    puppet.addCord(feelers, "M -1 0 L -3.6 -5 Q 0 -7.6 4 -7.4 M 1.4 0 L 0.4 -5 Q 4 -6.8 8.4 -5.6", 0.9, suit,
                   Nib::Tapered);
    Part& face = puppet.add(puppet.head, anatomy::skull, suit).made(Finish::Metal);
    // A hurt face turns the visor red; the other faces keep its usual blue.
    const bool dazed = puppet.pose.face == Face::Hurt;
    face.lamp("M -5 -1.4 L -2.8 -0.2 3 -2.2 2 0.8 -2.6 2 -4.9 1 Z", dazed ? rgb(0xff5c7c) : visor)
        .vein("M -2.2 0.8 L 1.6 -0.6", 0.6, white);
    addPlate(puppet, puppet.head,
             "M -5.7 -1.4 Q -5.6 -6.6 0 -6.8 Q 5 -7 10.4 -6.2 Q 7 -3.6 5.8 -1.4 L 7.6 0.4 Q 4.6 3.8 -1.4 6.2 "
             "L -0.6 3.4 Q 2.8 2 3.4 -2.6 L -2.9 -0.4 Z")
        .dye("M -3 -1.4 Q -2.6 -5.4 1.6 -7 L 4.6 -7 Q -0.6 -5.4 -3 -1.4 Z", suit)
        .patch(oval({4.6, 0.2}, {1, 1.2}), suit);
    addPlate(puppet, puppet.head, "M -5 2 L -3.6 3.2 -3 6.2 Q -4.8 4.6 -5 2 Z").rounded(0.4);
}

}  // namespace

void dressWasp(Puppet& puppet, const FigureLook& /*look*/) {
    addWings(puppet);
    addAbdomen(puppet);
    for (const Limb& leg : puppet.legs) {
        addLeg(puppet, leg, suit).made(Finish::Metal).streak("M -0.4 2 Q 0.6 7 -0.6 12", 1.1, yellow);
        addBoot(puppet, leg, yellow, suit).made(Finish::Metal).dye("M -3 9.6 L 4 7.4 4 9.8 -3 12 Z", suit);
        addPlate(puppet, leg.lower, "M -3.6 -4.6 L 0.4 -0.6 0.6 2.6 -2.4 4.6 Q -3.8 1 -3.6 -4.6 Z");
    }
    addTrunk(puppet, suit, suit).made(Finish::Metal).trim("M -4.6 -7.6 L -1.6 -6 4.4 -8", 0.9, yellow);

    addPlate(puppet, puppet.torso,
             "M -6.8 -14.6 L -3.6 -17 -1.8 -14.6 3 -17.6 6.6 -15 5.6 -11 -1.8 -8.2 -6.8 -10.8 Z")
        .rounded(1.7)
        .crease("M -1.8 -14.6 L -1.8 -8.4")
        .patch("M -2 -13.8 L -0.2 -12.8 -0.2 -11 -2 -10 -3.6 -11 -3.6 -12.8 Z", suit)
        .lamp(oval({-1.9, -11.9}, {0.9, 1}), visor);
    addPlate(puppet, puppet.torso.at(Depth::Belt),
             "M -4.8 -4.2 L -1.6 -2.8 4.8 -4.6 5.2 -2.4 0.4 -0.8 -1.6 2.2 -3.2 -0.8 -5 -2 Z")
        .rounded(0.8);
    addHelmet(puppet);
    for (const Limb& arm : puppet.arms) {
        addArm(puppet, arm, suit, Finish::Metal);
        // The stinger comes before the hand and bracer so that they can cover its base at y 5 to
        // 7, while the point runs on to 18.
        puppet.add(arm.lower, "M 1 7 L 3.8 5 3.6 18 Z", steel).made(Finish::Metal).rounded(0.5);
        addHand(puppet, arm, suit, Finish::Metal);
        addBracer(puppet, arm, yellow).made(Finish::Metal).dye("M -3 7.4 L 3 6 3 7.8 -3 9.2 Z", suit);
        addPlate(puppet, arm.upper, "M -3.2 0.4 Q -3 -3.8 1 -3.6 L 6.6 -3.6 Q 4.4 0.6 0.4 4.4 Z")
            .crease("M -2 1 Q 1.6 0 4.6 -2.6");
    }
}

}  // namespace skyclash::art
