// FinalBoss: the eclipse monarch. Robed at first, then armoured under a corona, at last a cracked black sun.
#include "art/fighters/cast/anatomy.h"
#include "art/fighters/cast/costumes.h"

namespace skyclash::art {
namespace {

// Dresses the monarch in one of three complete forms, chosen by index at the end. Each form sets
// the eclipse behind the head first, then what trails from the back, then legs, trunk, head and
// arms. The eclipse grows with the form through its radius and blaze, from no flames to long ones.
// The first two forms share the mantle, tabard and mask and vary them by colour or length; the
// last has flames for a mantle, cracks in the body, and crown and face in one outline.
constexpr Colour umbra = rgb(0x30244c);
constexpr Colour voidBlack = rgb(0x241a3c);
constexpr Colour gold = rgb(0xf6bc40);
constexpr Colour ivory = rgb(0xf8eedc);
constexpr Colour wine = rgb(0x9c1c48);
constexpr Colour flare = rgb(0xff8a24);
constexpr Colour sunlight = rgb(0xffeea0);

Part& addGold(Puppet& puppet, const Bone& bone, PathData data) {
    return puppet.add(bone, data, gold).made(Finish::Metal).rounded(1.1);
}

/// The eclipse behind the head, with flames `blaze` times the usual length.
void addEclipse(Puppet& puppet, double radius, double blaze) {
    // The count must stay even, because long and short flames alternate: ray 13 is short and meets
    // the long ray 0. With an odd count two long ones would stand side by side.
    constexpr int rays = 14;
    const Bone centre = puppet.head.at(Depth::Halo).child({1.2, -2}, 0, {1, 0.92});
    // A blaze of 0 ends the loop before the first flame and leaves the bare disc.
    for (int ray = 0; ray < rays && blaze > 0; ++ray) {
        // Odd rays get 0.6 of the height, so a blaze of 0.9 gives 0.9 and 0.54 before flutter. The
        // offset of 0.37 per ray keeps neighbours from swaying in step.
        const double height = blaze * (ray % 2 == 0 ? 1 : 0.6) * (1 + 0.16 * puppet.flutter(ray * 0.37));
        // The first child turns about the centre and the second moves out to the rim; in the other
        // order the flames would spin in place. The base lies 0.6 inside the disc's edge so that
        // no gap shows. At radius 10 it is 9.4 from the centre and keeps its drawn width; at 11.6
        // it is 11 out and 1.16 times as wide.
        puppet
            .add(centre.child({}, ray * 360.0 / rays).child({0, 0.6 - radius}, 0, {radius / 10, height}),
                 "M -2.6 0 Q -0.4 -2.6 -0.8 -7 Q 2 -3.6 2.6 0 Z", flare)
            .made(Finish::Light)
            .shining(faded(flare, 0.7))
            .dye("M -1.6 0 Q 0 -2 0 -4.2 Q 1.2 -2 1.6 0 Z", sunlight);
    }
    // The inner disc is 0.9 smaller and shifted by 0.3 each way, so the rim is 1.2 wide on the
    // left and 0.6 on the right. Its colour turns on blaze being above 1: dark red at 0 and 0.9,
    // flare at 1.4.
    puppet.add(centre, oval({}, {radius, radius}), sunlight)
        .made(Finish::Light)
        .shining(flare)
        .dye(oval({0.3, 0.3}, {radius - 0.9, radius - 0.9}), blaze > 1 ? flare : rgb(0x5c1438));
    // In the last form the monarch himself is the black disc, and the light is all behind him.
    if (blaze > 1)
        puppet.add(centre, oval({}, {radius * 0.7, radius * 0.7}), sunlight)
            .made(Finish::Light)
            .shining(sunlight);
}

void addMask(Puppet& puppet, Colour colour) {
    Part& mask =
        puppet
            .add(puppet.head, "M -4.8 -2.4 C -4.6 -7.4 5.2 -7.6 5 -1.2 Q 4.6 2.6 -2.6 7 Q -5.2 3 -4.8 -2.4 Z",
                 umbra)
            .made(Finish::Metal);
    mask.patch("M -6 -4 L 3 -4 3.2 1 -2.6 7.4 -6 3 Z", colour)
        .dye(
            "M -5.4 -1.6 L -2.7 -0.2 2.6 -2.2 1.8 1.2 -0.2 1.8 -0.6 4.4 -1.2 1.8 -2.7 1 -3.8 1.7 -4 3.6 -4.5 "
            "1.6 -5.4 1.2 Z",
            voidBlack)
        .crease("M -2.7 1 L -3.1 3 -2.3 3.2 M -3.2 4.6 L -1.6 4.5", 0.3);
    addLitEyes(mask, puppet.pose.face, rgb(0xffc83c));
    addGold(puppet, puppet.head,
            "M -5.3 -2.4 L -6.6 -8.6 -4.2 -5.8 -2.6 -13 -0.6 -6 2 -10.6 2.8 -5.8 6.6 -9 5.3 -2.6 Q 1 -3.8 "
            "-2.7 -1.6 Z")
        .lamp("M -2.6 -6 L -1.7 -4.2 -2.7 -2.8 -3.5 -4.2 Z", rgb(0xff4060));
}

void addMantle(Puppet& puppet, Colour colour, Colour hem) {
    const Bone mantle =
        puppet.trail(puppet.torso, {.root = {1.4, -16}, .angle = 14, .length = 50, .weight = 2, .ripple = 8});
    // The hem streak repeats the tongues of the cape a little higher up, so the two paths must
    // change together.
    puppet
        .add(mantle.at(Depth::Cape),
             "M -6 0 L 6 -1 Q 10 16 12.6 40 Q 9 35 7 34 Q 5 38 4 43 Q 1 36 -1 35 Q -3 38 -5 41 Q -6 35 -10 "
             "36 Q -9 16 -6 0 Z",
             colour)
        .rounded(2.6)
        .streak("M 12 38 Q 9 33.4 7 32.4 Q 5 36 4 40.6 Q 1 34.4 -1 33.4 Q -3 36 -5 39", 1.1, hem)
        .crease("M 4 8 Q 6.6 20 7 32 M 0 12 L -1 32");
}

void addTabard(Puppet& puppet, double length) {
    // The outline is 22 long, so scaling by length / 22 gives the length asked for and stretches
    // the trim with it. For 25 the scale is about 1.14 and the oval at 13.6 lands at about 15.5;
    // for 20 it lands at about 12.4.
    puppet.add(puppet.tabard.child({}, 0, {1, length / 22}), "M -2.2 0 L 2.2 0 3 18 0 22 -3 18 Z", wine)
        .trim("M -3 17 L 0 21 3 17", 0.8, gold)
        .trim(oval({0, 13.6}, {1.4, 1.5}), 0.5, gold);
}

void addRobes(Puppet& puppet) {
    addEclipse(puppet, 9.6, 0);
    addMantle(puppet, wine, gold);
    for (const Limb& leg : puppet.legs) {
        addLeg(puppet, leg, umbra);
        addBoot(puppet, leg, gold, umbra).made(Finish::Metal);
    }
    puppet.add(puppet.torso, anatomy::chest, ivory)
        .rounded(2.4)
        .patch("M -4.6 -18 L 2 -18 0.2 0 -3.4 0 Z", umbra);
    puppet.add(puppet.skirt, "M -0.2 0 L 5 0 6.4 31 Q 3.4 27 0 25 Z M -5 0 L -2.8 0 -2.8 22 -6.4 27 Z", ivory)
        .rounded(2.4)
        .crease("M 2 4 L 2.6 24 M 3.8 6 L 4.8 25")
        .trim("M 6.4 30.4 Q 3.4 26.4 0.2 24.6 L 0 0 M -2.9 0 L -2.9 21.6 -6.4 26.4", 1.3, gold);
    addTabard(puppet, 25);
    addBelt(puppet, wine).trim("M -5 -3.2 Q 0 -2 5 -3.6", 0.7, gold);
    addGold(puppet, puppet.torso.at(Depth::Collar),
            "M -10.6 -19.6 Q -6 -17.4 -3 -18.4 L 3.6 -19 Q 7 -18 12 -21 Q 10 -14.6 4 -13.6 L -1.8 -9.6 -5.4 "
            "-13.4 Q -9 -14.6 -10.6 -19.6 Z")
        .patch(oval({-1.7, -13.4}, {1.5, 1.6}), voidBlack);
    addMask(puppet, ivory);
    for (const Limb& arm : puppet.arms) {
        addArm(puppet, arm, umbra, Finish::Cloth);
        addHand(puppet, arm, gold, Finish::Metal);
        puppet.add(arm.lower, "M -2.5 0 C -2.5 -3 3 -3.2 3.2 0 Q 4.4 5 8 9.6 Q 2 9 -2.8 7.4 Z", ivory)
            .trim("M 8 9.2 Q 2 8.6 -2.8 7", 1.2, gold)
            .crease("M 1 1 Q 1.6 4.6 3.6 7.4")
            .join(arm.upper, "M -2.8 0 C -2.8 -3.4 3 -3.4 3 0 L 3.1 10 -2.5 10 Z")
            .crease("M 0.6 4 L 1.2 9");
        addGold(puppet, arm.upper, "M -3 0.4 Q -2.6 -3.4 1 -3.4 L 7 -3 Q 4.6 2 0.4 4 Z")
            .trim("M -2.6 0.2 L 0.4 2.6 Q 3.6 1 5.4 -2.2", 0.6, wine);
    }
}

void addArmour(Puppet& puppet) {
    addEclipse(puppet, 10, 0.9);
    addMantle(puppet, ivory, gold);
    for (const Limb& leg : puppet.legs) {
        addLeg(puppet, leg, umbra).made(Finish::Metal);
        addBoot(puppet, leg, gold, umbra).made(Finish::Metal).patch("M 0.4 3 L 4 3 4 13 0.6 12 Z", umbra);
        addGold(puppet, leg.lower, "M -3.4 -5.4 L 0.6 -1 1 2 -2 5.4 Q -4 1 -3.4 -5.4 Z");
    }
    addTrunk(puppet, umbra, umbra).made(Finish::Metal).trim("M -4.6 -7.4 L -1.8 -5.8 4.6 -7.8", 0.7, gold);
    // The black lamp is smaller and off centre, so the flare left around it is 0.8 wide on the
    // left and 0.4 on the right, a small eclipse of its own.
    addGold(
        puppet, puppet.torso,
        "M -7 -15 L -3.6 -18.6 -1.8 -16 4 -19.4 6.8 -15 5.6 -11.4 1.4 -10.4 -1.9 -7.4 -4.4 -10.4 -7 -11.4 Z")
        .rounded(1.6)
        .lamp(oval({-1.9, -12.4}, {2.1, 2.3}), flare)
        .lamp(oval({-1.7, -12.3}, {1.5, 1.7}), voidBlack);
    addTabard(puppet, 20);
    addGold(puppet, puppet.skirt, "M 0.8 0 L 5.2 0 6 12 3.4 8.6 1.2 7 Z M -5.2 0 L -3.8 0 -3.8 6.6 -6 10 Z")
        .crease("M 0.8 3.6 L 5.4 6.4");
    addBelt(puppet, wine).patch("M -1.8 -5 L 0 -2.8 -1.8 -0.6 -3.6 -2.8 Z", gold);
    addMask(puppet, gold);
    for (const Limb& arm : puppet.arms) {
        addArm(puppet, arm, umbra, Finish::Metal);
        addHand(puppet, arm, umbra, Finish::Metal);
        addBracer(puppet, arm, gold)
            .made(Finish::Metal)
            .join(arm.lower, "M 2 1.6 L 5.4 -2.6 2.6 7 Z")
            .trim("M -2.2 8.6 L 2.2 8.6", 0.8, wine);
        addGold(puppet, arm.upper,
                "M -3.4 0 Q -3.2 -4 0.6 -4 L 5 -8 4 -3 8.6 -3.6 5 0.6 4.4 3 0.4 5 -3.6 2.8 Z")
            .rounded(1.6)
            .trim("M 4.2 1.4 L 0.4 3.4 -3.5 1.4", 0.7, wine);
    }
}

Part& drawCracks(Part& part, PathData cracks) {
    // The same path is drawn at 0.7 and then at 0.3, which leaves 0.2 of orange on each side of a
    // bright core; the reversed order would bury the core. The finish is set here, so callers need
    // not set it, and the part goes back to them for further marks.
    return part.made(Finish::Metal)
        .vein(cracks, 0.7, flare)
        .vein(cracks, 0.3, sunlight)
        .shining(faded(flare, 0.8));
}

void addBlackSun(Puppet& puppet) {
    addEclipse(puppet, 11.6, 1.4);
    // Root and weight both follow from the lag: roots at y -13, -8.2 and -3.4, weights of -0.1,
    // 0.62 and 1.34.
    for (const double lag : {0.0, 0.3, 0.6}) {
        const Bone flame = puppet.trail(
            puppet.torso,
            {.root = {3, -13 + lag * 16}, .angle = 80, .weight = lag * 2.4 - 0.1, .ripple = 24, .lag = lag});
        puppet
            .add(flame.at(Depth::Cape),
                 "M -2 0 L 2 0 Q 5 10 2 17 L 3.4 21 Q 0.6 22 0 29 Q -1.4 20 -2.6 17 L -4 19 Q -4 8 -2 0 Z",
                 flare)
            .made(Finish::Light)
            .shining(flare)
            .dye("M -1 0 L 1 0 Q 3 10 0 21 Q -2.4 10 -1 0 Z", sunlight);
    }
    for (const Limb& leg : puppet.legs) {
        drawCracks(addLeg(puppet, leg, voidBlack), "M -2.6 2 L -0.6 5 -1.4 8 0.8 12.6 M -0.6 5 L 2.4 6.6");
        drawCracks(addBoot(puppet, leg, voidBlack, flare).join(leg.lower, "M -3.6 -5 L 0 1 -2.4 5 Z"),
                   "M -1.6 3 L 0.8 6.6 -0.4 9.6 0.4 13.6");
    }
    // All five cracks start at (-2, -11.6), the centre of both lamps, so the light seems to break
    // out from there. Cracks and lamps must move together.
    drawCracks(addTrunk(puppet, voidBlack, voidBlack),
               "M -2 -11.6 L -4.4 -13 -5 -15.6 M -2 -11.6 L 1 -13.4 2 -16.6 M -2 -11.6 L 1.6 -9.6 5 -10.4 M "
               "-2 -11.6 L -1 -7 -2.6 -4.6 -1 -0.6 M -2 -11.6 L -5 -8.6")
        .lamp(oval({-2, -11.6}, {2, 2.2}), flare)
        .lamp(oval({-2, -11.6}, {1.3, 1.45}), white);

    constexpr PathData crowned =
        "M -4.9 -1 L -7 -9.6 -4 -5.6 -2.6 -13.6 -0.4 -6 2.4 -11.6 3 -5.6 7.6 -9.4 5 -1 Q 4.6 2.6 -2.6 7 Q "
        "-5.2 3 -4.9 -1 Z";

    Part& head = puppet.add(puppet.head, crowned, voidBlack);
    addLitEyes(
        drawCracks(
            head,
            "M -2.6 -9 L -2 -5.4 -3 -3.4 -2.5 -1 M 0.4 1.4 L 0.8 2.8 -0.6 4.6 M -4 3.6 L -2.8 4.4 -1.6 3.8"),
        puppet.pose.face, sunlight);
    for (const Limb& arm : puppet.arms) {
        // The call to on switches to the forearm's bone, so the last vein follows the lower arm
        // and not the upper.
        drawCracks(addArm(puppet, arm, voidBlack, Finish::Metal)
                       .join(arm.upper, "M -1 -2.6 L 4.4 -8 3 -2.6 7.6 -3 2.6 2.6 Z"),
                   "M 1.6 -2.4 L -0.4 1 1 4.4 -0.6 8.6")
            .on(arm.lower)
            .vein("M 0.8 0 L -0.8 3.6 0.6 6.4 0 10", 0.7, flare);
        addHand(puppet, arm, sunlight, Finish::Metal);
    }
}

}  // namespace

void dressMonarch(Puppet& puppet, const FigureLook& look) {
    // The order is the meaning of look.form: 0 robes, 1 armour, 2 black sun. For an index past 2,
    // at throws std::out_of_range instead of reading beyond the array. The three functions must
    // keep one signature to share it.
    constexpr std::array forms{addRobes, addArmour, addBlackSun};
    forms.at(look.form)(puppet);
}

}  // namespace skyclash::art
