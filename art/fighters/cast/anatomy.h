// The shapes that costumes have in common: bare limbs, hands, faces, trousers, wraps and sashes.
#pragma once

#include "art/fighters/rig/puppet.h"

namespace skyclash::art {

namespace anatomy {

inline constexpr PathData chest =
    "M -4.4 0 Q -3.9 -4 -4.9 -7.4 Q -7.4 -10.5 -6.6 -14 Q -5.8 -16.4 -2.4 -17.2 L 2.8 -17.9 Q 6.2 -16.6 6.7 "
    "-14 "
    "Q 6.7 -10 4.7 -6.5 Q 3.8 -4 4.5 0 Z";
inline constexpr PathData forearm =
    "M -1.9 0 C -1.9 -2.5 2 -2.5 2 0 Q 2.7 2.6 1.4 9.6 L 1.3 10.4 L -1.3 10.4 Q -1.6 7 -2.3 3.4 Q -2.4 1.4 "
    "-1.9 0 Z";
inline constexpr PathData skull =
    "M -4.7 -2.4 C -4.6 -7.4 5.3 -7.7 5.2 -1.2 Q 5.1 1.8 3 3.3 Q 1.2 5.1 -2.1 6.1 Q -3.1 6.2 -3.5 5.3 "
    "Q -4.8 3 -5 1.4 Q -4.6 0.2 -4.8 -0.8 Z";
/// Over the lower leg, up to just below the knee.
inline constexpr PathData bootLeg =
    "M -2.7 3 Q 0 4.4 3.2 3.2 Q 3.3 7 1.9 12 L 2 14.5 L -1.9 14.5 Q -1.8 9 -2.7 3 Z";
inline constexpr PathData shoe =
    "M -1.8 -1.2 L 1.9 -1.2 Q 2.7 1 2.4 3 L -6.3 3 Q -6.8 1.8 -4.7 1.1 Q -2.4 0.3 -1.8 -1.2 Z";

}  // namespace anatomy

struct Complexion {
    Colour skin;
    Colour iris;
    Colour brow;
};

/// A muscular arm without its hand.
Part& addArm(Puppet& puppet, const Limb& arm, Colour colour, Finish finish);
void addHand(Puppet& puppet, const Limb& arm, Colour colour, Finish finish);
/// A leg in something close-fitting, without its foot.
Part& addLeg(Puppet& puppet, const Limb& leg, Colour colour);
/// A leg of loose trousers, gathered below the knee.
Part& addTrouserLeg(Puppet& puppet, const Limb& leg, Colour colour);
Part& addBoot(Puppet& puppet, const Limb& leg, Colour colour, Colour sole);
void addWristWrap(Puppet& puppet, const Limb& arm, Colour colour);
void addShinWrap(Puppet& puppet, const Limb& leg, Colour colour);
Part& addBracer(Puppet& puppet, const Limb& arm, Colour colour);
Part& addBelt(Puppet& puppet, Colour colour);
/// A belt of cloth, with a knot and two loose ends.
void addSash(Puppet& puppet, Colour colour);
/// The chest, and a neck that stretches from it to the head.
Part& addTrunk(Puppet& puppet, Colour colour, Colour neckColour);
/// A bare head, with the pose's expression.
Part& addHead(Puppet& puppet, const Complexion& complexion);
/// Lit eyes in a mask or helmet, which narrow with pain.
void addLitEyes(Part& mask, Face face, Colour colour);
/// One end of a scarf, from the back of the neck.
Part& addScarfEnd(Puppet& puppet, const Trail& trail, double length, Colour colour);

}  // namespace skyclash::art
