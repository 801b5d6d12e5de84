// Quenthar: an ice knight with antlers, a fur mantle and a long cape.
#include "art/fighters/cast/anatomy.h"
#include "art/fighters/cast/costumes.h"

namespace skyclash::art {
namespace {

// Builds an armoured figure in layers: mail-coloured limbs and chest first, then steel plates,
// cloth and ice on top. dressKnight starts with the cape and ends with the arms, and addSteel
// supplies the colour and finish for most plates. The helm is assembled between its two antlers,
// with its lit eyes placed by the same sockets as a bare face. The pose's expression has an effect
// only on those eyes.
constexpr Colour plate = rgb(0xc6dcf2);
constexpr Colour mail = rgb(0x3c5088);
constexpr Colour royal = rgb(0x2c5cd0);
constexpr Colour ice = rgb(0xa4f0ff);
constexpr Colour frost = rgb(0x5ce4ff);
constexpr Colour fur = rgb(0xfafaff);

Part& addSteel(Puppet& puppet, const Bone& bone, PathData data) {
    return puppet.add(bone, data, plate).made(Finish::Metal);
}

void addCape(Puppet& puppet) {
    // The cape's root is behind the collar, and its trail carries the cloth, folds and trim
    // together as one Part.
    const Bone cape = puppet.trail(
        puppet.torso, {.root = {2, -16.4}, .angle = 24, .length = 46, .weight = 1.7, .ripple = 9});
    puppet
        .add(cape.at(Depth::Cape),
             "M -5 0 L 4 -1 Q 9 14 10.6 37 L 6.6 34.4 4 39 0.4 35 -3 39 -5.6 34.6 -9.6 37 Q -8 16 -5 0 Z",
             royal)
        .rounded(2.6)
        .dye("M 1 6 Q 2 22 0.4 36 L 4 40 Q 4.4 20 1 6 Z M -3 8 Q -4.6 22 -5.6 35 L -3 40 Q -2 22 -3 8 Z",
             faded(deepViolet, 0.35))
        .trim("M 10.6 35.4 L 6.6 32.8 4 37.2 0.4 33.4 -3 37.2 -5.6 33 -9.6 35.4", 1.1, ice);
}

// The beam and its thinner tines form a single Part, so the finish and shine at the end apply to
// the whole antler.
void addAntler(Puppet& puppet, const Bone& bone) {
    puppet.addCord(bone, "M 0 0 Q 5.6 -2.6 6.4 -7 Q 6.8 -10 4.6 -14", 1.9, ice, Nib::Tapered)
        .joinCord(
            "M 2 -1.2 Q 0.6 -4 1.2 -7 M 5.2 -4 Q 8.6 -4.4 10.6 -7.6 M 6.4 -8 Q 8.6 -9.6 9 -12.6 M 6 -6 Q 3.8 "
            "-8 3.4 -10.4",
            1.3, Nib::Tapered)
        .made(Finish::Metal)
        .shining(faded(frost, 0.5));
}

void addHelm(Puppet& puppet) {
    // The far antler, mirrored and narrowed to 0.72, goes on before the helm and the near one
    // after it, which sets the helm between them.
    addAntler(puppet, puppet.head.child({-2.6, -4.6}, 0, {-0.72, 0.95}));
    // The dark slot runs from x -5.4 to 2.8 so that it surrounds both eye sockets, near -3.85 and
    // -0.1. Keep that span if the visor changes, or the lit eyes will fall on steel.
    Part& helm = addSteel(puppet, puppet.head,
                          "M -5.2 -2 Q -5 -6 -1.6 -7.4 Q 5.4 -7 5.4 -1 L 6 4 2.6 4.2 -2.8 7.2 -5.4 3.6 Z");
    helm.dye("M -2.6 -7.4 L -2.8 7.2 -6 4 -6 -7 Z", faded(white, 0.4))
        .patch("M -5.4 -1.4 L -2.8 -0.4 2.8 -1.9 2.4 0.9 -1.7 1.8 -2 5.4 -3.4 5.4 -3.7 1.8 -5.4 1.2 Z",
               rgb(0x161c40))
        .trim("M -5.3 -2.5 L -2.8 -1.5 4.6 -3.6", 0.8, royal)
        .crease("M 0 3 L 0 4.6 M 1.2 2.6 L 1.2 4 M 3.8 -2 L 3.4 3.8", 0.35);
    addLitEyes(helm, puppet.pose.face, frost);
    puppet.add(puppet.head, "M -2.9 -8.6 L -1.6 -4 -2.8 -1.8 -3.9 -4 Z", ice)
        .made(Finish::Metal)
        .rounded(0.6);
    addAntler(puppet, puppet.head.child({2, -4.6}));
}

}  // namespace

void dressKnight(Puppet& puppet, const FigureLook& /*look*/) {
    addCape(puppet);
    for (const Limb& leg : puppet.legs) {
        addLeg(puppet, leg, mail);
        addSteel(puppet, leg.upper, "M -4 3 L 1.6 4 1 12.6 -2.9 13 Q -4.4 8 -4 3 Z").rounded(1.1);
        // The first creases are in lower-leg coordinates. on() then moves the Part to the foot, so
        // the last ones follow the ankle.
        addBoot(puppet, leg, plate, mail)
            .made(Finish::Metal)
            .crease("M -0.6 4 L -0.4 12.4 M -2 12.6 L 2 12.6")
            .on(leg.end)
            .crease("M -2.6 0 L -1.6 2.4 M -4.2 0.8 L -3.4 2.4");
        addSteel(puppet, leg.lower, "M -2.8 -3.4 L 0.6 -1.4 2 0.8 0 3 -2.2 4.6 -3.8 0.6 Z")
            .rounded(0.9)
            .dye("M -2 -1 L -1 0.6 -1.8 2.2 -2.8 0.6 Z", royal);
    }
    puppet.add(puppet.torso, anatomy::chest, mail);
    // Laid before the breastplate, whose lower edge dips to -6.4 and hides this plate's top at
    // -8.6, leaving no gap at the waist.
    addSteel(puppet, puppet.torso, "M -4.9 -8.6 L 5 -8.6 4.5 -4 -4.5 -4 Z").rounded(1.2);
    addSteel(
        puppet, puppet.torso,
        "M -6.8 -15 L -2.4 -17.4 3 -18 6.8 -15 Q 6.8 -11 5 -8.4 L -2 -6.4 -5.6 -8.4 Q -7.8 -11 -6.8 -15 Z")
        .rounded(2.4)
        .crease("M -2.2 -15 L -2 -6.6")
        .patch("M -2.2 -14 L -0.2 -11 -2.1 -8 -4 -11 Z", royal)
        .lamp("M -2.2 -12.6 L -1.2 -11 -2.1 -9.4 -3.1 -11 Z", frost);
    // The trim follows the pointed hem 1 unit higher, at 14 and 17.6 against 15 and 18.6, so the
    // two must be changed together.
    puppet.add(puppet.tabard, "M -2.6 0 L 2.6 0 3 15 0 18.6 -3 15 Z", royal)
        .trim("M -3 14 L 0 17.6 3 14", 0.9, ice)
        .streak("M 0 7 L 0 13 M -1.7 10 L 1.7 10", 0.6, ice);
    addSteel(puppet, puppet.skirt, "M 0.6 0 L 5.2 0 5.6 8 3 9.6 0.8 7.6 Z M -5.2 0 L -3.8 0 -3.8 7 -5.6 8 Z")
        .rounded(1.1)
        .crease("M 0.6 4.6 L 3 6 5.6 4.8");
    addBelt(puppet, mail).patch(oval({-1.9, -2.8}, {1.3, 1.4}), ice);
    puppet.add(puppet.torso.at(Depth::Collar),
               "M -5.6 -19 L -3 -18.6 3 -21 6 -22 6 -20.6 8.4 -20 7.4 -18.4 8.4 -16 4.6 -15 2.6 -15.6 1.2 "
               "-13.8 -0.8 -15 -2.6 -13.8 -3.8 -15.2 -6.6 -14.8 -6 -16.6 -7.2 -17.6 Z",
               fur);
    addHelm(puppet);
    // From the elbow down, the bracer follows the hand and closes over the wrist. At the shoulder
    // the ice spikes come first, then the lower plate, then the domed one, which covers the
    // spikes' base and the lower plate's top edge at 2.
    for (const Limb& arm : puppet.arms) {
        addArm(puppet, arm, mail, Finish::Cloth);
        addHand(puppet, arm, plate, Finish::Metal);
        addBracer(puppet, arm, plate).made(Finish::Metal).trim("M -2.2 8.8 L 2.2 8.8", 0.9, royal);
        puppet.add(arm.upper, "M 0 -3 L 3.4 -8 3.2 -3 7.6 -5 4 0.6 Z", ice).made(Finish::Metal).rounded(0.7);
        addSteel(puppet, arm.upper, "M -3 2 L 3.6 2 3.8 5.2 0.4 6.6 -3.2 5 Z").rounded(1);
        addSteel(puppet, arm.upper, "M -3.4 0 C -3.4 -4.6 4 -4.8 4.2 -0.4 L 4.6 2.4 0.4 4.2 -3.7 2.4 Z")
            .trim("M 4.6 2.1 L 0.4 3.9 -3.7 2.1", 0.8, royal);
    }
}

}  // namespace skyclash::art
