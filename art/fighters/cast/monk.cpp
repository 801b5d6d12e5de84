// Telay: a wandering wind monk under a wide straw hat.
#include "art/fighters/cast/anatomy.h"
#include "art/fighters/cast/costumes.h"

namespace skyclash::art {
namespace {

// Dresses the monk in a single outfit and ignores the look. Skin goes down first on feet, trunk
// and arms, and cloth is laid over parts of it, so the bare chest and sandalled feet are what robe
// and straw leave open. Beard, ribbons and gourd hang from bones of their own that sway, and the
// hat, added after head and beard, also reads the face and lean to tell when he is down.
constexpr Colour skin = rgb(0xb97a50);
constexpr Colour robe = rgb(0xf8f0da);
constexpr Colour jade = rgb(0x2fa468);
constexpr Colour saffron = rgb(0xff9c2c);
constexpr Colour straw = rgb(0xecc468);
constexpr Colour wood = rgb(0x8c3c2c);
constexpr Colour silver = rgb(0xeeeef6);

void addHat(Puppet& puppet) {
    // When he is down, it has slipped over his face.
    const bool down = puppet.pose.face == Face::Shut && puppet.pose.lean < -80;
    const Bone hat =
        puppet.head.at(Depth::Hair).child(down ? Vec2{-2.4, -2.6} : Vec2{0.2, -3.6}, down ? 58 : -5);
    // Both ribbons share a root and the lag sets them apart: the first has weight 0.9 and follows
    // late, the second has 0.3 and no lag.
    for (const double lag : {0.3, 0.0}) {
        const Bone ribbon = puppet.trail(
            hat, {.root = {6, 0}, .angle = 60, .weight = 0.3 + lag * 2, .ripple = 26, .lag = lag});
        puppet.addCord(ribbon, "M 0 0 L 0 20", 1.5, jade, Nib::Tapered);
    }
    // The shaded underside reaches 13.4 from the middle against the brim's 14, so it does not
    // stick out at the sides.
    puppet.add(hat.at(Depth::Streamer), oval({0, 0.6}, {13.4, 2.4}), shadowOf(straw, 0.55));
    puppet.add(hat, "M -14 0.6 Q -6 -2.6 0 -7.6 Q 6 -2.6 14 0.6 Q 0 -0.4 -14 0.6 Z", straw)
        .rounded(1.2)
        .dye("M 0 -7.6 L 4.4 1 15 1 Z", faded(wood, 0.25))
        .crease("M -0.6 -6.6 L -8.6 0 M -0.2 -6.4 L -3.4 0 M 0.2 -6.4 L 1.6 0 M 0.6 -6.6 L 7.4 0", 0.25)
        .trim("M -5.4 -3.7 Q 0 -2.7 5.4 -3.7", 0.9, jade);
    puppet.add(hat, oval({0, -7.6}, {1, 0.9}), wood).rounded(0.5);
}

void addBeads(Puppet& puppet) {
    // The beads form two strings, listed right and left by turns, that close at the bottom. Each
    // is 2.4 wide and the last two lie about 2.2 apart, so they touch.
    for (const Vec2 bead : {Vec2{3.8, -17},
                            {-4, -16.4},
                            {3, -14.6},
                            {-4.8, -14},
                            {1.6, -12.5},
                            {-4.2, -11.7},
                            {-0.3, -11},
                            {-2.4, -10.4}}) {
        puppet.add(puppet.torso.at(Depth::Collar), oval(bead, {1.2, 1.15}), wood)
            .made(Finish::Metal)
            .rounded(0.6);
    }
}

void addGourd(Puppet& puppet) {
    const Bone gourd = puppet.torso.at(Depth::Belt).child({5.4, -3}, 22 + puppet.flutter(0.2) * 6);
    // The two ovals overlap to make one shape: the upper spans y 0.2 to 3.4 and the lower 2.7 to
    // 7.7. The cord at 3.1 falls within that overlap.
    puppet.add(gourd, oval({0, 1.8}, {1.6, 1.6}) + oval({0, 5.2}, {2.6, 2.5}), saffron)
        .made(Finish::Metal)
        .rounded(1)
        .trim("M -1.4 3.1 L 1.4 3.1", 0.6, wood);
}

}  // namespace

void dressMonk(Puppet& puppet, const FigureLook& /*look*/) {
    for (const Limb& leg : puppet.legs) {
        puppet.add(leg.end, anatomy::shoe, skin)
            .made(Finish::Skin)
            .rounded(0.8)
            .patch("M -8 2.3 L 4 2.3 4 4 -8 4 Z", straw)
            .trim("M -3.4 0.4 L -2.4 2.4", 0.6, wood);
        addShinWrap(puppet, leg, robe);
        addTrouserLeg(puppet, leg, jade);
    }
    addTrunk(puppet, skin, skin)
        .made(Finish::Skin)
        .crease("M -1 -10.4 Q 2 -9 5 -11.4")
        .patch("M -8 -18 L -2.6 -18 Q -1 -10 6 -7.4 L 6 1 -8 1 Z", robe)
        .trim("M -2.8 -17.4 Q -1 -10 5.6 -7.4", 1.5, saffron)
        .crease("M -5.6 -12 Q -3.6 -7.4 1.4 -5.4");

    puppet.add(puppet.skirt, "M -5 0 L 5 0 5.4 16 Q 2.6 14.6 0.6 12.6 L -1.6 5 -3 11 -5.4 10.4 Z", robe)
        .rounded(2)
        .trim("M 5.4 15.6 Q 2.6 14.2 0.6 12.2 L -1.6 4.6 -3 10.6 -5.4 10", 1, saffron)
        .crease("M 1.4 3 L 2.2 11 M 3.4 3 L 4 12");
    addSash(puppet, saffron);
    addGourd(puppet);
    addBeads(puppet);
    addHead(puppet, {.skin = skin, .iris = rgb(0x3cb878), .brow = silver});
    puppet
        .add(puppet.head.child({-2.2, 5.2}, puppet.flutter() * 6),
             "M -1.5 0 Q 0 0.6 2.2 -0.6 Q 1.8 3 0.4 5.6 Q -1.4 3 -1.5 0 Z", silver)
        .rounded(0.7);
    addHat(puppet);
    for (const Limb& arm : puppet.arms) {
        addArm(puppet, arm, skin, Finish::Skin)
            .streak("M -2.2 0.6 Q -1 -2 1.2 -1 Q 2 1.2 0 1.4 Q -0.8 0.6 0.2 0", 0.5, rgb(0xc8ffe0));
        addHand(puppet, arm, skin, Finish::Skin);
        addWristWrap(puppet, arm, jade);
    }
    // The loop above has already drawn the arms bare; the sleeve goes over the first one alone, so
    // arms must hold at least one entry. A piece on the lower bone is joined to one on the upper,
    // which lets the cloth follow the bend of the elbow.
    const Limb& sleeved = puppet.arms[0];
    puppet.add(sleeved.lower, "M -2.6 0 C -2.6 -3 3.4 -3.4 3.6 0 L 7.4 6.6 Q 2 6.6 -2.8 5 Z", robe)
        .trim("M 7.4 6.3 Q 2 6.3 -2.8 4.7", 1, saffron)
        .join(sleeved.upper, "M -3 0 C -3 -4 3.3 -4 3.3 0 L 3.6 10 -2.8 10 Z");
}

}  // namespace skyclash::art
