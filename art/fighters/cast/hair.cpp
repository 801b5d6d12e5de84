// The default fighter's hair styles, plain or ablaze with one of his forms.
#include "art/fighters/cast/anatomy.h"
#include "art/fighters/cast/costumes.h"

namespace skyclash::art {
namespace {

// Adds one of four hair styles, coloured naturally or by a form. addHair picks the style by the
// look's hair number and hands it the Dye that dyeOf selects; a form above zero overrides the
// natural colour. A Dye with a glow also changes how the hair is built: addLock gives it a halo
// and less rounding, and weightOf makes it lighter. Flames or a halo are added before the hair
// itself.
struct Dye {
    Colour colour;
    Colour sheen;
    std::optional<Colour> glow;
};

constexpr int vyrForm = 1;
constexpr int godForm = 2;
constexpr Colour ribbonRed = rgb(0xe8384c);
constexpr Colour haloGold = rgb(0xfff0b0);

// Both tables start at number 1, hence the subtraction. With no form, hair must be 1 to 3, since
// hair 0 would index before the table and at() would throw; addHair returns before that can
// happen. The natural entries leave out the glow, so it stays empty.
Dye dyeOf(const FigureLook& look) {
    constexpr std::array<Dye, 2> forms{
        {{rgb(0x1fe07c), rgb(0xe4ffc4), rgb(0x3cff9a)}, {rgb(0xf6f2ff), rgb(0xbfa8ff), rgb(0xd8c8ff)}}};
    constexpr std::array<Dye, 3> natural{
        {{rgb(0x44305c), rgb(0x9c84c8)}, {rgb(0xb8452a), rgb(0xffa468)}, {rgb(0x2c4894), rgb(0x84b8ff)}}};
    return look.form > 0 ? forms.at(look.form - 1) : natural.at(look.hair - 1);
}

Part& addLock(Puppet& puppet, const Bone& bone, PathData data, const Dye& dye) {
    Part& lock = puppet.add(bone, data, dye.colour).rounded(dye.glow ? 0.9 : 1.4);
    lock.halo = dye.glow;
    return lock;
}

/// Burning hair rises instead of hanging.
double weightOf(const Dye& dye, double plain) {
    // Takes the top knot from 0.9 to -0.5 and the bob from 1.3 to -0.1. The braid only drops from
    // 1.5 to 0.1, so it becomes nearly weightless.
    return dye.glow ? plain - 1.4 : plain;
}

// Hair 0 gets here only with a form, so the crest always burns and has its negative weight built
// in instead of asking weightOf.
void addCrest(Puppet& puppet, const Dye& dye) {
    const Bone flame =
        puppet.trail(puppet.head, {.root = {0.2, -4.6}, .angle = 172, .weight = -2.2, .ripple = 14});
    addLock(puppet, flame.at(Depth::Hair),
            "M 3.6 -1.2 Q 5.6 2 4 6.4 L 3 4.4 Q 3 9 -0.4 13.4 Q 0.4 9.6 -1.2 7 L -3.2 9.6 Q -2.6 6 -3.6 4 L "
            "-5.8 5.4 Q -4.4 2 -4.6 -1 Q -1 1.6 3.6 -1.2 Z",
            dye)
        .dye("M 2.4 0.4 Q 3 3.6 1 8 Q 0.8 4.6 -0.6 3 L -1.8 4.8 Q -1.6 2 -2.4 0.6 Z", dye.sheen);
}

void addTopKnot(Puppet& puppet, const Dye& dye) {
    const Bone tail = puppet.trail(
        puppet.head, {.root = {3, -6}, .angle = 158, .length = 22, .weight = weightOf(dye, 0.9)});
    addLock(puppet, tail,
            "M -1.2 0 L 1.2 0 Q 4.6 4 3.6 10 L 4.4 13.6 L 2.4 12 Q 2 16 0 19.6 Q 0 16 -1 13.4 L -2.4 15.6 Q "
            "-2 12 -2.6 8 Q -2.8 3 -1.2 0 Z",
            dye)
        .streak("M 1 2.4 Q 2.8 5 2.2 9", 0.8, dye.sheen)
        .crease("M 0 3 Q 0.8 8 0.6 14 M -1.2 5 L -1 12", 0.3);
    // The cap sits on the head itself while the tail swings on its trail, so the tail can move
    // without dragging the hairline along.
    addLock(puppet, puppet.head.at(Depth::Hair),
            "M -5.9 0.4 Q -7 -4.6 -3.2 -6.8 Q 1.5 -8.6 4.8 -5.6 Q 6.8 -3 5.3 1.6 Q 5.3 -1.2 3.2 -0.8 L 2.4 "
            "2.2 Q 1.8 -0.6 1.8 -3.2 "
            "Q 0.8 -2.2 -0.6 -2 Q 0 -2.9 -0.2 -3.9 Q -1.6 -2.8 -2.6 -0.8 Q -3.3 -2.2 -3.1 -3.7 Q -5 -2.4 "
            "-5.9 0.4 Z",
            dye)
        .streak("M -4.4 -4.6 Q -3 -6 -1 -6.2 M 0 -6 Q 1.6 -6.2 3 -5.2", 0.8, dye.sheen)
        .crease("M -0.2 -3.9 Q 0.8 -5.2 2.4 -5.8 M 2.8 -2.2 Q 3.6 -3.6 3.6 -5.2", 0.3);
    puppet.addCord(tail.at(Depth::Hair), "M -1.2 1.2 L 1.2 1.2", 1.5, ribbonRed);
}

void addBraid(Puppet& puppet, const Dye& dye) {
    constexpr int plaits = 7;
    const Bone braid = puppet.trail(
        puppet.head, {.root = {4.4, -1.6}, .angle = 48, .weight = weightOf(dye, 1.5), .ripple = 20});
    addLock(puppet, braid, "M -0.8 20 L 0.8 20 Q 3 23 0.4 28.6 L 0 26 L -1.4 27.4 Q -2.4 23 -0.8 20 Z", dye);
    // Counts down from the tip so that each plait overlaps the one below it. They are 2.8 apart
    // but about 5 long, and the last starts at 16.8 and ends at 21, over the top of the tuft at
    // 20.
    for (int plait = plaits - 1; plait >= 0; --plait) {
        // The alternating sign mirrors every other plait for the woven look, and the size tapers
        // from 1 at the top to 0.7 at the seventh.
        const double width = (1 - plait * 0.05) * (plait % 2 == 0 ? 1 : -1);
        addLock(puppet, braid.child({0, plait * 2.8}, 0, {width, 1}),
                "M -1.8 -0.6 L 1.6 -0.8 Q 3 2 -0.4 4.2 Q -2.6 2.4 -1.8 -0.6 Z", dye)
            .rounded(0.8)
            .streak("M 1 1.2 L -0.2 2.8", 0.5, dye.sheen);
    }
    puppet.addCord(braid, "M -0.8 20.8 L 0.8 20.8", 1.3, haloGold);
    addLock(puppet, puppet.head.at(Depth::Hair),
            "M -4.9 -2.4 Q -6.6 -4 -5.6 -6.4 L -4.8 -5.8 Q -3.6 -8.6 0.4 -9 L -0.2 -7.8 Q 3 -8.4 5.6 -6.8 L "
            "4.6 -6.2 Q 7.2 -3.4 5.4 1.8 Q 5.3 -1.2 3.2 -0.8 "
            "L 2.4 1.4 Q 1.6 -1.4 2 -3 Q -0.4 -4.4 -2.2 -3.6 Q -3.4 -2.6 -3 -0.6 Q -4.4 -2 -3.9 -3.6 Z",
            dye)
        .streak("M -3.8 -5 Q -2 -7 0.6 -6.8 M 1 -5.4 Q 3 -5.8 4.4 -4.4", 0.7, dye.sheen)
        .crease("M -2.2 -3.8 Q 0 -6.4 3.6 -6.4 M 2 -3 Q 3.6 -3.8 5.4 -2.4", 0.3);
}

void addBob(Puppet& puppet, const Dye& dye) {
    const Bone back = puppet.trail(
        puppet.head,
        {.root = {2.6, -3.4}, .angle = 22, .length = 34, .weight = weightOf(dye, 1.3), .ripple = 12});
    addLock(puppet, puppet.head.at(Depth::Streamer), "M -5 -4 Q -7.2 1 -5 5.6 L -4.4 4 L -2.6 6 L 0 0 Z",
            dye);
    // The cap and the swinging back are one Part across two bones. After join() the coordinates
    // are those of the back, as the last crease shows by starting and ending on its notches, so
    // the streak and crease on the cap must come before it.
    addLock(puppet, puppet.head.at(Depth::Hair),
            "M -6.4 1.4 Q -7.6 -5 -3 -7.2 Q 2 -9 5.2 -5.6 Q 7 -3 6 1 Q 5 4.4 1.8 6 Q 3 2 1.8 -3.4 Q 0.4 -1.8 "
            "-1.8 -1.2 L -1.2 -2.6 Q -3 -1.2 -4.6 -0.8 L -4.4 -2 Q -5.8 -0.8 -6.4 1.4 Z",
            dye)
        .streak("M -5 -3.8 Q -3.4 -6 -0.6 -6.2 M 1.6 -6 Q 3.6 -5.6 4.6 -3.4", 0.9, dye.sheen)
        .crease("M 1.4 -5.4 Q 0.6 -3.8 -1.2 -2.6 M 2.4 -4.6 Q 4.4 -0.6 3.4 3.8", 0.3)
        .join(
            back,
            "M -1 0 L 2.6 -1.4 Q 4.4 3 4.8 8.6 L 2.8 6.8 Q 2.8 9 2 11 L 0.6 8.2 L -1.2 10.2 Q -0.6 6 -1 0 Z")
        .crease("M 2.2 2 L 2.8 6.8 M 0.8 3.6 L 0.6 8.2", 0.3);
}

/// Tongues of flame that lick up from behind the hair.
void addFlames(Puppet& puppet, const Dye& dye) {
    for (const Vec2 root : {Vec2{-3.6, -5}, {0, -6.4}, {4.4, -3.6}}) {
        // The flame's x sets both its timing and its lean: -3.6 gives a lag of -0.61 and an angle
        // of 205, 4.4 gives 0.75 and 149. They spread outwards and flicker out of step.
        const double lag = root.x * 0.17;
        const Bone flame = puppet.trail(
            puppet.head, {.root = root, .angle = 180 - root.x * 7, .weight = -2.6, .ripple = 26, .lag = lag});
        puppet
            .add(flame.at(Depth::Halo).child({}, 0, {1, 1 + 0.25 * puppet.flutter(lag)}),
                 "M -2.2 0 L 2.2 0 Q 2.6 4 0.4 9 Q 0 6 -1 4.6 L -2 6 Z", dye.colour)
            .made(Finish::Light)
            .dye("M -1 0 L 1.2 0 Q 1.6 3 0.6 6 Z", dye.sheen);
    }
}

void addHalo(Puppet& puppet) {
    const Bone halo = puppet.head.at(Depth::Halo).child({1.4, -2});
    puppet.addCord(halo, oval({}, {10, 9.2}), 0.9, haloGold).made(Finish::Light).shining(rgb(0xffe28a));
    // Five rays from -90 to 90 degrees cover the upper half of the ring. Each bone is turned first
    // and then moved out by 9.6, between the ring's radii of 10 and 9.2, so the rays point away
    // from the centre.
    for (int ray = 0; ray < 5; ++ray) {
        const double size = 1 + 0.25 * puppet.flutter(ray * 0.4);
        puppet
            .add(halo.child({}, ray * 45 - 90).child({0, -9.6}, 0, {size, size}),
                 "M 0 -3 L 0.8 0 0 1.6 -0.8 0 Z", white)
            .made(Finish::Light);
    }
}

}  // namespace

void addHair(Puppet& puppet, const FigureLook& look) {
    // Indexed by the hair number, so the order is part of the look's meaning, and at() throws
    // beyond 3. Entry 1 here goes with the first natural colour in dyeOf.
    constexpr std::array styles{addCrest, addTopKnot, addBraid, addBob};
    // Hair 0 without a form means no added hair.
    if (look.hair == 0 && look.form == 0) return;
    if (look.form == vyrForm) addFlames(puppet, dyeOf(look));
    if (look.form == godForm) addHalo(puppet);
    styles.at(look.hair)(puppet, dyeOf(look));
}

}  // namespace skyclash::art
