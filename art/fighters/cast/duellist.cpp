// Boss2: a moth-masked duellist, who wears the wings as a cloak until the second form spreads them.
#include "art/fighters/cast/anatomy.h"
#include "art/fighters/cast/costumes.h"

namespace skyclash::art {
namespace {

// Dresses a winged duellist in one of two states, chosen by whether the look's form is above zero.
// That one flag decides between folded and spread wings and whether the mask's eyes are lit. Both
// kinds of wing share drawEyeSpot, which lights its pupils only on the spread ones, in the same
// colour as the mask's eyes. The wings go on first, then legs, torso, collar and mask, with the
// arms last.
constexpr Colour plum = rgb(0x6a38a8);
constexpr Colour night = rgb(0x3e2a70);
constexpr Colour ivory = rgb(0xfaf2e0);
constexpr Colour lilac = rgb(0xc9a2f0);
constexpr Colour gold = rgb(0xf2c562);
constexpr Colour ruby = rgb(0xf0246c);
constexpr Colour spotLight = rgb(0x8cffd8);

// Nests three ovals, each slightly taller than wide. A radius of 3 gives gold 3 by 3.45, night
// 2.22 by 2.64 and a pupil 1.26 by 1.65, so they must be laid from largest to smallest.
void drawEyeSpot(Part& wing, Vec2 centre, double radius, bool lit) {
    wing.patch(oval(centre, {radius, radius * 1.15}), gold)
        .dye(oval(centre, {radius * 0.74, radius * 0.88}), night);
    const std::string pupil = oval(centre, {radius * 0.42, radius * 0.55});
    if (lit) {
        wing.lamp(pupil, spotLight);
    } else {
        wing.dye(pupil, ruby);
    }
}

void addFoldedWings(Puppet& puppet) {
    // Runs the darker, trailing wing first so that the other lies over it. A lag of 0.2 gives an
    // angle of 16 and a weight of 3.9; a lag of 0 gives 42 and 1.5. The colour test below relies
    // on the second lag being exactly zero.
    for (const double lag : {0.2, 0.0}) {
        const Bone bone = puppet.trail(puppet.torso, {.root = {3, -16},
                                                      .angle = 42 - lag * 130,
                                                      .length = 44,
                                                      .weight = 1.5 + lag * 12,
                                                      .ripple = 5,
                                                      .lag = lag});
        Part& wing = puppet.add(bone.at(Depth::Cape),
                                "M -2 0 L 2 -1 Q 8 10 7.4 24 Q 7 29 4.6 29 Q 3.6 33 1 32 Q -1 37 -3 38 Q -3 "
                                "33 -5 29 Q -7 14 -2 0 Z",
                                lag > 0 ? shadowOf(lilac, 0.25) : lilac);
        wing.rounded(2)
            .patch("M -8 25 Q 0 30 9 22 L 9 40 -8 40 Z", plum)
            .crease("M 0 2 Q -3 14 -3 26 M 1 2 Q 5 12 5.6 23", 0.3);
        drawEyeSpot(wing, {1, 20}, 3, false);
    }
}

void addSpreadWings(Puppet& puppet) {
    const double beat = puppet.flutter();
    // The sign mirrors a wing and the smaller size foreshortens it. Without a beat the widths are
    // -0.87 and 1.14. Both wings read the same beat, and the sign also turns their rotation, so
    // they rise and fall together as mirror images.
    for (const double side : {-0.76, 1.0}) {
        const Bone root =
            puppet.torso.at(Depth::Cape).child({1.5, -13}, side * beat * 5, {side * (1.14 + 0.08 * beat), 1});
        Part& hind =
            puppet
                .add(root, "M 0 0 Q 16 -2 22 6 Q 24 14 17 17 Q 16 23 20 29 Q 13 26 11 18 Q 3 14 0 0 Z", lilac)
                .shining(lilac)
                .rounded(2);
        hind.patch("M 21 2 Q 21 14 9 15 L 10 32 28 32 Z", plum).crease("M 2 2 L 18 5 M 2 3 L 10 14", 0.3);
        drawEyeSpot(hind, {13.6, 8.4}, 3, true);
        // Shares its root with the hind wing and follows it, so it overlaps the hind wing where
        // they meet.
        Part& fore =
            puppet
                .add(root,
                     "M 0 0 Q 6 -20 30 -25 Q 33 -22 30 -16 Q 31 -11 27.6 -8 Q 27.6 -3 23 -1 Q 12 3 0 0 Z",
                     lilac)
                .shining(lilac)
                .rounded(2);
        fore.patch("M 25 -26 Q 29 -12 18 3 L 36 3 36 -28 Z", plum)
            .crease("M 2 -2 Q 10 -16 25 -21 M 3 -1 L 21 -4", 0.3)
            .vein("M 28.6 -22 L 28.8 -19 M 28 -14.6 L 27.4 -11.6 M 25.6 -6.6 L 24 -4", 0.9, spotLight);
        drawEyeSpot(fore, {18.4, -11.6}, 4.2, true);
    }
}

void addMask(Puppet& puppet, bool lit) {
    // The lagging plume comes first, set back to x -3.1 at 15 degrees; the other stands at -0.4
    // and -24 degrees. Passing the lag to flutter keeps the two from swaying in step.
    for (const double lag : {0.3, 0.0}) {
        const Bone bone =
            puppet.head.child({-0.4 - lag * 9, -4.6}, -24 + lag * 130 + puppet.flutter(lag) * 4);
        puppet
            .add(bone,
                 "M 0 0 Q -2.8 -3 -2.6 -6 L -1.8 -5.6 -2 -8.4 -1 -7.8 Q -0.4 -11.4 3.4 -13 Q 2.4 -10.6 2.6 "
                 "-8.6 L 1.7 -8.4 2 -5.6 1.1 -5.6 Q 1.2 -2.6 0 0 Z",
                 gold)
            .rounded(0.7)
            .crease("M 0 0 Q -1 -7 2.8 -12.4", 0.35);
    }
    puppet.add(puppet.head, "M -3 -5.4 Q 3 -8.6 7.6 -4.6 L 6 -4 8.6 -0.6 6.4 -0.8 7.4 3 3 3.6 Z", lilac);
    Part& mask = puppet
                     .add(puppet.head,
                          "M -5 -2.4 C -4.8 -7.2 4 -7.4 4.2 -1.4 Q 4 2.4 -2.6 6.8 Q -5.4 3 -5 -2.4 Z", ivory)
                     .made(Finish::Metal)
                     .rounded(1.2);
    const bool narrowed = puppet.pose.face == Face::Shut || puppet.pose.face == Face::Hurt;
    // Both eyes in one path, used for the ruby fill and again for the light, so that the two
    // always coincide.
    constexpr PathData eyes =
        "M -1.9 1.2 Q -1.4 -2 3 -2.4 Q 2.8 1.8 -1.9 1.2 Z M -3.3 1.2 Q -3.4 -1.2 -5.2 -1.8 Q -5.2 0.8 -3.3 "
        "1.2 Z";
    // The gold mark and the streaks go on before the switch of bone and keep their size. From
    // there on, shapes are squeezed to 0.45 of their height when the eyes are narrowed.
    mask.patch("M -2.6 -5.4 L -1.7 -3.4 -2.6 -1.4 -3.3 -3.4 Z", gold)
        .streak("M 0.4 1.8 Q 0 3.4 -1.2 4.6 M -4.2 1.8 L -3.6 4", 0.45, plum)
        .on(puppet.head.child({}, 0, {1, narrowed ? 0.45 : 1}))
        .patch(eyes, ruby)
        .streak("M -0.6 0 Q 0.2 -1.2 1.8 -1.5", 0.55, faded(white, 0.85));
    // The mask is still on the narrowed bone here, so the light closes together with the ruby
    // beneath it.
    if (lit) mask.lamp(eyes, spotLight);
}

}  // namespace

void dressDuellist(Puppet& puppet, const FigureLook& look) {
    const bool spread = look.form > 0;
    (spread ? addSpreadWings : addFoldedWings)(puppet);
    for (const Limb& leg : puppet.legs) {
        addLeg(puppet, leg, night);
        addBoot(puppet, leg, ivory, plum);
        // Added after the boot and reaching from -3.6 to about 5, so it covers the knee and the
        // boot's upper edge, which starts near 3.
        puppet.add(leg.lower, "M -3.2 -3.6 Q 0 0 3.4 1 L 3.2 4.6 Q 0 5.4 -2.8 3.8 Z", ivory)
            .rounded(1)
            .trim("M -3 3.6 Q 0 5.2 3.4 4.4", 0.8, gold);
    }
    puppet.add(puppet.torso, anatomy::chest, plum)
        .rounded(2.4)
        .patch("M -5 -16 L 2 -16 Q 0.6 -9 -1.6 -4 Q -4.6 -9 -5 -16 Z", ivory)
        .streak("M -4.4 -11.6 L 0.8 -11.6 M -3.8 -9.4 L 0.2 -9.4 M -3.2 -7.2 L -0.4 -7.2", 0.7,
                shadowOf(gold, 0.25));
    // The trim repeats the hem's corners 0.2 higher (8 becomes 7.8, 13 becomes 12.8). Change the
    // two paths together.
    puppet.add(puppet.skirt, "M -5 0 L 5 0 5.2 13 Q 2 9 -0.6 3.4 L -2.4 3.4 -5.2 8 Z", plum)
        .trim("M -5.2 7.8 L -2.4 3.2 -0.6 3.2 Q 2 8.8 5.2 12.8", 0.8, gold);
    addBelt(puppet, gold).made(Finish::Metal).patch(oval({-1.8, -2.8}, {1.1, 1.2}), ruby);
    puppet
        .add(puppet.torso.at(Depth::Collar),
             "M -5 -19.6 L 4 -21 7.6 -21.6 6.8 -19.6 9.2 -18.4 7.4 -17 8.2 -14.6 5.2 -14.8 4 -12.6 2 -14 "
             "-0.6 -11.8 -2.2 -13.6 -5 -12.4 -5.2 -14.6 -7.8 -15 -6.4 -16.8 -7.6 -18.8 Z",
             ivory)
        .crease("M 2 -14 L 1.6 -16 M -2.2 -13.6 L -2 -15.6 M 5.2 -14.8 L 4.2 -16.6", 0.3);
    addMask(puppet, spread);
    for (const Limb& arm : puppet.arms) {
        addArm(puppet, arm, night, Finish::Cloth);
        puppet
            .add(arm.upper,
                 "M -3 -0.4 C -3 -4 3.4 -4 3.6 -0.4 Q 4.4 3.6 2.4 5.4 L -2.4 5.4 Q -4.2 3.4 -3 -0.4 Z", plum)
            .streak("M -1.4 -1.6 Q -2 2 -1.2 5 M 1.4 -1.6 Q 2.2 2 1.2 5", 0.7, gold);
        addHand(puppet, arm, ivory, Finish::Cloth);
        // Comes after the hand so that the cuff lies over the wrist.
        addBracer(puppet, arm, ivory).trim("M -2.7 3.2 Q 0 3.2 2.9 0.9", 0.8, gold);
    }
}

}  // namespace skyclash::art
