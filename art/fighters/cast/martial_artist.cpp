// The default fighter: a bare-headed martial artist, and the two outfits that go over him.
#include "art/fighters/cast/anatomy.h"
#include "art/fighters/cast/costumes.h"

namespace skyclash::art {
namespace {

// Builds the martial artist in layers on a posed puppet. The body goes on first, complete in
// itself with trousers, collar, sash, head and arms; a clothes layer then adds the coat or the
// lamellar armour, and a hair layer closes the figure. Outfits add parts and take none away, so
// what they leave uncovered still shows the body. The collar helper takes a part by reference, so
// it serves both the slate trunk and the coat.
constexpr Colour skin = rgb(0xf0b183);
constexpr Colour slate = rgb(0x66799f);
constexpr Colour indigo = rgb(0x414a86);
constexpr Colour linen = rgb(0xf6efe0);
constexpr Colour teal = rgb(0x14b0aa);
constexpr Colour gold = rgb(0xffc247);
constexpr Colour crimson = rgb(0xd62c42);
constexpr Colour bronze = rgb(0xe09c42);
constexpr Colour charcoal = rgb(0x4a3f5c);

/// A crossed collar, open on the chest.
void drawCollar(Part& top, Colour edging) {
    // The first edge ends at (-2.4, -8.6), about where the second passes on its way down to (-3.8,
    // -5.6); move one and the other must follow, or the collar no longer closes.
    top.dye("M -3.4 -16.6 L 3.2 -17.6 Q 1.4 -13 -2.4 -8.6 Q -4.4 -13 -3.4 -16.6 Z", skin)
        .streak("M -1.9 -14.4 L -2.1 -10.6 M -3.6 -15.6 L -2.2 -15 M -1.2 -15 L 1.6 -16", 0.35,
                rgb(0x5a1c24, 0.6))
        .trim("M -3.6 -17.4 Q -4.8 -13 -2.4 -8.6", 1.1, edging)
        .trim("M 3.8 -17.6 Q 1.4 -12.6 -3.8 -5.6", 1.2, edging)
        .crease("M 4.6 -9.6 Q 2.6 -7 -0.4 -5.6 M 4 -6.6 L 2 -5.2");
}

void addBody(Puppet& puppet) {
    for (const Limb& leg : puppet.legs) {
        addShinWrap(puppet, leg, linen);
        puppet.add(leg.end, anatomy::shoe, charcoal).patch("M -8 2.3 L 4 2.3 4 4 -8 4 Z", linen).rounded(0.9);
        addTrouserLeg(puppet, leg, indigo);
    }
    drawCollar(addTrunk(puppet, slate, skin), linen);
    addSash(puppet, linen);
    addHead(puppet, {.skin = skin, .iris = rgb(0x1c9aa0), .brow = rgb(0x2c1c34)})
        .streak("M -2.6 -4.4 Q -1.2 -5.4 0.8 -5.2", 0.7, faded(white, 0.5));
    for (const Limb& arm : puppet.arms) {
        addArm(puppet, arm, skin, Finish::Skin);
        addHand(puppet, arm, skin, Finish::Skin);
        addWristWrap(puppet, arm, linen);
    }
}

void addCoat(Puppet& puppet) {
    addScarfEnd(puppet, {.root = {3, -17}, .angle = 70, .weight = 0.55, .ripple = 24, .lag = 0.3}, 17, linen);
    addScarfEnd(puppet, {.root = {3, -17.6}, .angle = 100, .weight = 0.15, .ripple = 24}, 25, linen);

    drawCollar(puppet.add(puppet.torso, anatomy::chest, teal).rounded(2.6), gold);
    puppet.add(puppet.skirt, "M 0 0 L 5 0 5.6 19 Q 3.6 17.4 1.4 17 Q 0.2 9 0 0 Z", teal)
        .rounded(2)
        .trim("M 0.2 0 Q 0.4 9 1.5 16.6 Q 3.6 17 5.6 18.6", 1.1, gold)
        .crease("M 2.4 3 L 2.9 14 M 3.8 3 L 4.3 12");
    puppet.add(puppet.skirt, "M -5.2 0 L -2.8 0 -3 13 -6 14.6 Z", teal)
        .trim("M -2.9 0 L -3.1 12.8 -6 14.3", 1, gold);
    addSash(puppet, gold);
    puppet
        .add(puppet.torso.at(Depth::Collar),
             "M -3.8 -18.4 Q 0 -17.6 3.8 -20.2 Q 5.8 -18.6 4.8 -16.2 Q 1 -13.2 -2.6 -13.8 Q -5 -15.4 -3.8 "
             "-18.4 Z",
             linen)
        .rounded(1.1)
        .crease("M -3.6 -16.4 Q 0 -14.8 4.4 -18", 0.35);
    // The sleeves are short: a part goes on the upper bone and none on the lower, so the body's
    // bare forearm, hand and linen wrap stay in view.
    for (const Limb& arm : puppet.arms) {
        puppet.add(arm.upper, "M -2.9 0 C -2.8 -3.6 3.1 -3.6 3.2 0 L 3.6 5.8 Q 0 6.6 -3.4 5.2 Z", teal)
            .trim("M -3.4 4.9 Q 0 6.2 3.6 5.4", 1, gold)
            .crease("M 3 1.6 Q 1 2 -0.4 3.6");
    }
}

void drawLamellae(Part& armour, PathData rows) {
    // Each row is drawn twice, dark in place and then in faded gold 0.55 higher, which gives the
    // plates a lit edge. The part is left on that raised bone, so marks a caller adds afterwards
    // sit 0.55 too high unless it calls on again.
    armour.crease(rows, 0.5).on(armour.bone.child({0, -0.55})).streak(rows, 0.35, faded(gold, 0.85));
}

void addLamellar(Puppet& puppet) {
    for (const Limb& leg : puppet.legs) {
        addTrouserLeg(puppet, leg, charcoal);
        addBoot(puppet, leg, shadowOf(crimson, 0.25), charcoal)
            .made(Finish::Metal)
            .patch("M -3 2 L 0.2 3.6 Q 0.4 9 -0.4 13 L -3 13 Z", bronze);
    }
    Part& cuirass = puppet.add(puppet.torso, anatomy::chest, crimson).made(Finish::Metal).rounded(2.6);
    cuirass.crease("M -4 -14 L -3.2 -5 M -1.6 -14 L -1.2 -5 M 1 -14 L 0.8 -5 M 3.6 -14 L 2.8 -5", 0.25);
    drawLamellae(cuirass, "M -7 -12 Q 0 -10 7 -12.4 M -6 -9.4 Q 0 -7.6 6 -9.8 M -5 -7 Q 0 -5.4 5 -7.4");
    // Back to the torso's own bone, since drawLamellae has just left the cuirass on its raised
    // one.
    cuirass.on(puppet.torso).patch("M -7 -19 L 7 -19 7 -15.4 Q 2 -14.6 -2 -12.6 Q -5 -14 -7 -14.6 Z", bronze);
    puppet.add(puppet.torso, oval({-2, -11.6}, {1.8, 2}), bronze)
        .made(Finish::Metal)
        .rounded(0.7)
        .patch(oval({-2, -11.6}, {0.7, 0.9}), teal);
    // One trim and one pair of rows span the full skirt, so the bands line up across both tassets.
    // The trim goes on before drawLamellae, while the part is still on the skirt bone.
    for (const PathData tasset :
         {"M -5.2 0 L -2.6 0 -2.6 10.4 -6.4 10 Z", "M 0 0 L 5.2 0 5.6 11 Q 3 12 0.6 11 Z"}) {
        Part& plates = puppet.add(puppet.skirt, tasset, crimson)
                           .made(Finish::Metal)
                           .trim("M -6 10 Q 2 11.8 6 10.8", 1.1, bronze);
        drawLamellae(plates, "M -7 4.8 L 7 4.8 M -7 7.6 L 7 7.6");
    }
    addSash(puppet, charcoal);
    for (const Limb& arm : puppet.arms) {
        addBracer(puppet, arm, bronze).made(Finish::Metal).trim("M -2.4 8 L 2.4 8", 1, crimson);
        puppet.add(arm.upper, "M -3.2 1 L 3.6 1 4.2 6 Q 0 7.2 -3.6 5.6 Z", crimson)
            .made(Finish::Metal)
            .trim("M -3.6 5.4 Q 0 7 4.2 5.8", 0.8, bronze);
        puppet.add(arm.upper, "M -3.4 0 C -3.2 -4.6 3.6 -4.8 4 -0.6 L 5 2.8 Q 0 4.6 -3.8 2.6 Z", bronze)
            .made(Finish::Metal)
            .crease("M -3.4 1.4 Q 0 3.2 4.4 1.4");
    }
}

}  // namespace

// The body is drawn before the first begin call and so goes to the layer the puppet starts in. A
// clothes value other than 1 or 2 adds no outfit and leaves the body as it is.
void dressMartialArtist(Puppet& puppet, const FigureLook& look) {
    addBody(puppet);
    puppet.begin(Layer::Clothes);
    if (look.clothes == 1) addCoat(puppet);
    if (look.clothes == 2) addLamellar(puppet);
    puppet.begin(Layer::Hair);
    addHair(puppet, look);
}

}  // namespace skyclash::art
