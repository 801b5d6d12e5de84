// Boss1: a brute of basalt, with lava in his seams and a ridge of columns on his back.
#include "art/fighters/cast/anatomy.h"
#include "art/fighters/cast/costumes.h"

namespace skyclash::art {
namespace {

// Builds a stone figure from flat shapes hung on the puppet's bones. dressBrute works from the
// columns on the back through legs, trunk, cloth, belt and head to the arms, so that later pieces
// are laid over earlier ones. Most stone pieces then go through drawSeams, which runs glowing
// cracks across a Part that already has its shape and facets. The pose's expression reaches the
// jaw and the eyes, while flutter moves the flames on the columns.
constexpr Colour rock = rgb(0x70667e);
constexpr Colour darkRock = rgb(0x4a435e);
constexpr Colour horn = rgb(0xe0c8a8);
constexpr Colour facet = rgb(0xffffff, 0.16);
constexpr Colour lava = rgb(0xff6414);
constexpr Colour whiteHeat = rgb(0xffe07a);
constexpr Colour rust = rgb(0xb8382a);

// Strokes one path three times, from wide to narrow: 1.5 of faint ink, 0.6 of lava, 0.16 of white
// heat. The order matters, since each thinner stroke leaves a rim of the one before it showing.
Part& drawSeams(Part& stone, PathData seams) {
    return stone.streak(seams, 1.5, faded(ink, 0.6)).vein(seams, 0.6, lava).vein(seams, 0.16, whiteHeat);
}

void addColumns(Puppet& puppet) {
    struct Column {
        Vec2 root;
        double angle;
        double height;
    };
    // The height stretches a column along its own axis: its top is at -10, so 1.35 puts it 13.5
    // from the root. The angles fan the three out, from -4 to -40 degrees.
    for (const Column& column : {Column{{0.6, -15}, -4, 1.15}, {{3.2, -14}, -18, 1.35}, {{5, -12}, -40, 1}}) {
        const Bone bone =
            puppet.torso.at(Depth::Cape).child(column.root, column.angle, {0.75, column.height});
        // The height doubles as the flutter's offset (2.3, 2.7 and 2), so the three flames don't
        // move in step.
        const double flicker = 1 + 0.3 * puppet.flutter(column.height * 2);
        // The flame hangs on the column's bone and so shares its tilt and stretch. Its foot is at
        // y 0, which lets the flicker lengthen it without lifting it off the column.
        puppet
            .add(bone.child({0, -9.6}, 0, {1, flicker}),
                 "M -1.8 0 Q -2 -2 -0.4 -3 L 0 -1.8 Q 0.4 -3.6 1.6 -4.6 Q 1.2 -2 1.9 0 Z", lava)
            .made(Finish::Light)
            .shining(lava)
            .dye("M -1 0 Q -0.6 -1.6 0.8 -2.2 L 1 0 Z", whiteHeat);
        puppet.add(bone, "M -2.4 0 L -2.2 -9 -0.8 -10 1.2 -10 2.3 -9.2 2.5 0 Z", darkRock)
            .dye("M -2.4 0 L -2.2 -9 -0.7 -8.4 -0.7 0 Z", facet)
            .lamp("M -1.7 -9.1 L -0.7 -9.7 1.1 -9.7 1.8 -9.2 0.8 -8.7 -0.7 -8.6 Z", lava);
    }
}

void addStoneLeg(Puppet& puppet, const Limb& leg) {
    drawSeams(addLeg(puppet, leg, darkRock), "M -3 6 L -0.6 7.4 0 10 2.4 11");
    puppet.add(leg.end, "M -2.2 -2 L 2.2 -2 2.6 3 -5.4 3 -5 0.8 -3 0 Z", darkRock)
        .crease("M -3.6 1 L -3.8 3 M -2 1 L -2.1 3");
    // Starts above the origin of the lower leg, so the stone still covers the knee when it bends.
    drawSeams(puppet
                  .add(leg.lower,
                       "M -2.6 -2 L -0.4 -2.6 1.4 1.6 3.2 3 3 12.8 0 13.6 -3 12.6 -2.6 5 -3.6 1.6 Z", rock)
                  .dye("M -4 -3 L -0.4 -3 -0.6 2.6 -4 2 Z", facet),
              "M -2.4 4.4 L 0 3.4 2 4.4 M 0 3.6 L 0.6 8 -0.6 11");
}

// The stone pales towards the fist: plain rock at the shoulder, 0.1 lighter on the forearm, 0.2 on
// the hand. The shoulder comes last and overlaps the top of the arm.
void addStoneArm(Puppet& puppet, const Limb& arm) {
    drawSeams(addArm(puppet, arm, darkRock, Finish::Cloth), "M -2 7.6 L 0 6.6 2 8");
    drawSeams(
        puppet.add(arm.lower, "M -2.2 1.4 L 0.6 1 2.8 -1.6 3.4 4 2.6 10 -2.4 10 -3.1 5 Z", lighter(rock, 0.1))
            .rounded(2)
            .dye("M -3.4 1 L -0.6 1 -0.8 10 -3.4 10 Z", facet),
        "M -2.6 5 L -0.6 4.2 0.8 6 2.8 5 M 0.8 6 L 0.4 9.4");
    addHand(puppet, arm, lighter(rock, 0.2), Finish::Metal);
    drawSeams(
        puppet
            .add(arm.upper,
                 "M -2.8 -0.8 L -1.2 -3.4 1 -3.8 3.8 -5.4 3.4 -2 4.2 1.6 2 4.6 -1.4 4.4 -3.3 2.2 Z", rock)
            .rounded(2.4)
            .dye("M -3 -1.4 L -1.4 -4.4 1 -4.8 0.8 -1.4 -1.2 0.6 Z", facet),
        "M -2.8 1.6 L -1 0.6 0.8 -1.4 3 -1 M 0.8 -1.2 L 1.4 3.6");
}

void addStoneHead(Puppet& puppet) {
    const Bone head = puppet.head.child({-1.6, 0.6});
    // How far the jaw drops. It is a separate part moved down by this much, which uncovers the
    // lava painted on the skull behind it.
    const double gape = puppet.pose.face == Face::Shout || puppet.pose.face == Face::Hurt ? 1.6 : 0;
    // This horn goes on before the skull and the other one after it, which puts one behind the
    // head and one in front.
    puppet.add(head, "M -3 -4 L -7 -5.4 -7.8 -10 -5.4 -7.4 -1.6 -6.4 Z", horn).rounded(0.8);
    Part& skull =
        puppet.add(head, "M -5 -2.6 L -3.4 -6 2.4 -6.4 5.2 -3.4 5 3 0 5.6 -4.8 4.6 Z", lighter(rock, 0.18));
    skull.dye("M -5 -2.6 L -3.4 -6 2.4 -6.4 1.4 -3.6 -2.4 -2 Z", facet)
        .dye("M -5.4 -1.8 L -2.8 -0.6 2.4 -2.6 2 1.2 -5.4 1.6 Z", rgb(0x241a30))
        .lamp("M -4.6 2.8 L -3.8 3.8 -3 2.7 -2 3.6 -1 2.5 0 3.5 0.8 2.3 2 2.2 1 6 -4.4 6 Z", lava)
        .lamp("M -3.4 4.6 Q -1.6 3.6 0.4 4.4 L 0 6 -3.4 6 Z", whiteHeat);
    drawSeams(skull, "M -1.4 -6 L -2.2 -4.2 -1.6 -3 -2.6 -1.4");
    // The eyes take their place from the skull's own bone, so they follow the shifted head and
    // land in the dark band dyed above.
    addLitEyes(skull, puppet.pose.face, whiteHeat);
    puppet
        .add(head.child({0, gape}),
             "M -5.8 3.8 L -5 1.8 -4.2 4 -2.6 4.2 -2 3.2 -1.2 4.2 0 4 0.8 1.6 1.8 3.4 4.4 1.6 4 5 0 7.6 -5 "
             "7.2 Z",
             lighter(rock, 0.1))
        .rounded(1);
    puppet.add(head, "M 1.6 -4.6 L 5 -6.4 5.6 -11.4 8 -6 4.4 -2 Z", horn)
        .rounded(0.9)
        .dye("M 1.6 -4.6 L 5 -6.4 5.6 -11.4 6.2 -5.8 Z", facet);
}

}  // namespace

void dressBrute(Puppet& puppet, const FigureLook& /*look*/) {
    addColumns(puppet);
    for (const Limb& leg : puppet.legs) addStoneLeg(puppet, leg);
    Part& trunk =
        puppet
            .add(puppet.torso, "M -4.6 0 L -4.8 -6 -7.2 -10 -7 -15 -3 -18 3 -19 7 -15.6 7 -10 4.8 -5 4.8 0 Z",
                 mix(rock, darkRock, 0.7))
            .rounded(3.4);
    trunk.dye("M -7 -15 L -3 -18 -2.4 -12 -6.8 -11 Z M -1.4 -16 L 4 -16.6 3 -12.6 -1.4 -12 Z", facet);
    drawSeams(trunk,
              "M -6.8 -9.8 L -4 -8.8 -2 -10.6 1 -8.8 5 -10.4 M -2 -16.4 L -2.3 -11 -1.7 -5 M -4.4 -6.4 L "
              "-1.8 -7 2.6 -6.2");
    // Covers the spot near (-2, -10.8) where the upright and the level seam cross, so it has to
    // follow drawSeams and move with those paths.
    trunk.lamp("M -2.1 -13 L -0.8 -10.8 -2 -8.8 -3.3 -10.8 Z", whiteHeat);
    puppet.add(puppet.skirt,
               "M -0.4 0 L 5 0 5.2 10 3.8 7.6 2.6 11 1.2 7.6 0 8.6 Z M -5 0 L -2.8 0 -3 7 -4 6 -5.2 8.6 Z",
               shadowOf(rust, 0.2));
    // Wide enough, from -3.6 to 3.6, to span the gap that the skirt leaves between -2.8 and -0.4.
    puppet.add(puppet.tabard, "M -3.6 0 L 3.6 0 3.8 13 2 11 0.6 16.6 -1.6 12 -3.6 14.6 Z", rust)
        .crease("M -1.2 3 L -1.6 11 M 1.6 3 L 2 10");
    addBelt(puppet, rgb(0x383044))
        .made(Finish::Metal)
        .patch("M -3.6 -4.6 L -0.6 -4.4 0 -2.8 -0.6 -1.2 -3.6 -1.4 -4.2 -3 Z", rgb(0xd89440));
    addStoneHead(puppet);
    for (const Limb& arm : puppet.arms) addStoneArm(puppet, arm);
}

}  // namespace skyclash::art
