// Limbs, hands and simple garments.
#include "art/fighters/cast/anatomy.h"

namespace skyclash::art {
namespace {

// Drawn in the torso's coordinates, though it becomes part of a leg.
constexpr PathData pelvis = "M -4.4 -3.5 L 4.4 -3.5 Q 5.8 0 4 2.8 Q 0 5 -3.6 2.6 Q -5.2 0 -4.4 -3.5 Z";

/// The seat goes with the near leg, so that no line parts them.
Part& withSeat(Part& part, const Puppet& puppet) {
    // The leg's own bone is noted before the join names the torso, and is then set again, so that
    // what a caller adds to the leg still follows the leg. A part at any other depth comes back
    // unchanged, so a pair of legs does not get two seats.
    const Bone bone = part.bone;
    return part.depth == Depth::RearLeg ? part.join(puppet.torso, pelvis).on(bone) : part;
}

// Each grip is five open strokes, four fingers and a thumb, without any width. addHand() gives
// them their thickness as a cord.
PathData fingersOf(Grip grip) {
    switch (grip) {
        case Grip::Claw:
            return "M -0.9 2.6 Q -1.1 5 -2.3 6.1 M -0.1 3 Q 0.2 5.4 -1 7 M 0.7 2.8 Q 1.5 5 0.6 6.9 M 1.2 2 Q "
                   "2.5 3.8 2.1 5.8 M -1 0.8 Q -2.7 1.4 -3.1 3.5";
        case Grip::Point:
            // Two fingers reach past 6 while the other two stop before 4, as if folded in.
            return "M -1 2.6 L -1.2 6.6 M -0.1 2.6 L -0.2 6.8 M 0.8 2.6 L 0.9 3.8 M 1.4 2 L 1.6 3.3 M -1.1 1 "
                   "Q -2.2 1.8 -1.7 3";
        case Grip::Palm:
            return "M -1 2.6 L -1.1 6.1 M -0.2 2.6 L -0.3 6.7 M 0.6 2.6 L 0.5 6.4 M 1.2 2 L 1.4 5.5 M -1.1 "
                   "0.8 Q -2.3 1.4 -2.5 3.3";
        // Any other grip gets a relaxed hand. A fist does not come this far, because addHand()
        // draws it whole.
        default:
            return "M -1 2.6 L -0.9 6.2 M -0.2 2.6 L -0.1 6.8 M 0.6 2.6 L 0.6 6.4 M 1.2 2 L 1.3 5.4 M -1.1 1 "
                   "Q -2.1 1.8 -2 3.4";
    }
}

}  // namespace

// Forearm and upper arm form a single part, so no outline divides them at the elbow. The first
// crease stands before the join and the second after it, each beside the piece in whose
// coordinates it is drawn. The part is returned so that callers can add to it.
Part& addArm(Puppet& puppet, const Limb& arm, Colour colour, Finish finish) {
    return puppet.add(arm.lower, anatomy::forearm, colour)
        .made(finish)
        .rounded(1.3)
        .crease("M -1.9 1.2 Q -1 2.4 -0.6 4.4")
        .join(arm.upper,
              "M -2.6 0.2 C -2.5 -3.3 2.8 -3.3 2.9 0.2 Q 2.9 2 2.4 3.3 Q 3 6 1.8 10 L -1.8 10 Q -3.4 6.6 "
              "-2.2 3.4 Q -2.7 2 -2.6 0.2 Z")
        .crease("M -2.3 2.9 Q -0.6 4.2 0.4 4.2 Q 1.4 3.4 2.4 2.6 M 0.3 5 Q 0.7 7 -0.5 9");
}

void addHand(Puppet& puppet, const Limb& arm, Colour colour, Finish finish) {
    // A fist is one closed outline with creases for the gaps between the fingers. The thumb is a
    // patch in the hand's own colour, laid across the fingers.
    if (arm.grip == Grip::Fist) {
        puppet
            .add(arm.end,
                 "M -1.4 -0.3 Q -2.5 0.6 -2.7 2.2 L -2.3 4.2 Q -1.8 5 -1.1 4.6 Q -0.5 5.2 0.1 4.7 Q 0.7 5 "
                 "1.2 4.5 Q 2.1 4.7 2.3 3.8 Q 2.6 1.4 1.4 -0.3 Z",
                 colour)
            .made(finish)
            .rounded(0.9)
            .crease("M -1.1 4.7 L -1 2.7 M 0.1 4.7 L 0.1 2.5 M 1.2 4.5 L 1.2 2.2 M 0.2 2.1 L 2.2 2.2", 0.3)
            .patch("M -2.9 1.2 L -2.6 2.9 Q -1.2 3.2 0 2.8 Q 0.4 2 -0.4 1.8 L -1.3 1.6 -1.4 0.4 Z", colour);
        return;
    }
    // The width of a finger as it comes out once placed: 1.05 units of the hand's bone.
    // Subtracting the placed origin removes the position and leaves the scale, so a hand drawn
    // twice as large gets fingers of 2.1.
    const double fingerWidth = length(arm.end.place({1.05, 0}) - arm.end.place({}));
    Part& hand = puppet.add(arm.end, "M -1.3 -0.5 Q -1.9 1.4 -1.5 3.3 L 1.6 3.1 Q 2 1.2 1.3 -0.5 Z", colour);
    // The fingers are joined to the palm instead of added as parts, so that hand and fingers share
    // one outline and finish.
    hand.joinCord(fingersOf(arm.grip), fingerWidth, Nib::Finger)
        .made(finish)
        .rounded(0.45)
        .crease("M -1 0.9 Q -0.2 1.6 -0.8 2.7", 0.3);
    // These lines run nearly straight down between the fingers, which would cut across the curved
    // fingers of a claw.
    if (arm.grip != Grip::Claw)
        hand.crease("M -0.6 3.3 L -0.7 6.2 M 0.3 3.3 L 0.3 6.4 M 1 3.1 L 1.2 5.4", 0.22);
}

// Shin and thigh are one part, like the arm. Both pieces begin with a rounded cap above their
// origin, so that they overlap at the knee when it bends. The shin reaches down to 14, and wraps
// and boots are measured against that.
Part& addLeg(Puppet& puppet, const Limb& leg, Colour colour) {
    return withSeat(
        puppet
            .add(leg.lower,
                 "M -2.3 0 C -2.3 -2.7 2.3 -2.7 2.3 0 Q 3.6 4 1.7 11 L 1.6 14 L -1.6 14 Q -1.7 7 -2.3 0 Z",
                 colour)
            .join(leg.upper, "M -3.1 0 C -3 -3.4 3.3 -3.4 3.3 0 Q 3.7 6 2.2 14 L -2.3 14 Q -4.6 6 -3.1 0 Z")
            .rounded(1.9)
            .crease("M 0.6 4 Q 0.8 9 -0.8 12.4"),
        puppet);
}

// The cloth is wider than the leg of addLeg() and gathers at 7.8, well short of the 14 where a
// bare shin ends. Nothing here covers the rest, so the puppet needs a boot or something similar
// below. The dye and the last crease follow the join, as they belong to the thigh.
Part& addTrouserLeg(Puppet& puppet, const Limb& leg, Colour colour) {
    return withSeat(puppet
                        .add(leg.lower,
                             "M -3.2 0 C -3.2 -3.5 3.4 -3.5 3.6 0 Q 5 4 3.8 6.2 Q 2.8 7.6 1.8 7.8 L -1.8 7.8 "
                             "Q -3.8 6.4 -3.5 4 Z",
                             colour)
                        .crease("M -2.4 3.4 Q -1.8 6 -0.8 7.4 M 2.6 3 Q 2.4 5.6 1 7.4 M 0 4.6 L 0.1 7")
                        .join(leg.upper,
                              "M -3.3 0 C -3.2 -3.4 3.4 -3.4 3.5 0 Q 4.9 6 4.1 10.4 L 4.3 11.6 L 3.3 14 L "
                              "-3.2 14 Q -5 8 -3.3 0 Z")
                        .rounded(2.4)
                        .dye("M 4.4 5 Q 1 8 -1.6 12 Q 1.6 10 4.4 9 Z M 3.8 1 Q 0 3 -2.6 7 Q 0.6 4.6 4 3.6 Z",
                             faded(deepViolet, 0.3))
                        .crease("M 4 11 Q 1.6 11.2 -0.4 13 M 3.6 3.6 Q 0.4 4.6 -2.4 7"),
                    puppet);
}

Part& addBoot(Puppet& puppet, const Limb& leg, Colour colour, Colour sole) {
    return puppet.add(leg.end, anatomy::shoe, colour)
        .patch("M -8 2.3 L 4 2.3 4 4 -8 4 Z", sole)
        .join(leg.lower, anatomy::bootLeg)
        .rounded(1.2);
}

// The wrap is a part of its own on the forearm's bone, so it bends with the arm that addArm()
// draws. Its creases slope alternately, like the turns of a bandage.
void addWristWrap(Puppet& puppet, const Limb& arm, Colour colour) {
    puppet.add(arm.lower, "M -2.3 4.2 Q 0 5 2.3 4.4 L 1.6 10.4 L -1.6 10.4 Z", colour)
        .rounded(1)
        .crease("M -2.3 5.4 L 2.2 6.6 M -2 8 L 2.1 6.9 M -2 8.4 L 1.9 9.4", 0.3);
}

// It ends at 14.4, slightly past the shin of addLeg(), so that no skin shows below it.
void addShinWrap(Puppet& puppet, const Limb& leg, Colour colour) {
    puppet.add(leg.lower, "M -2.2 6 L 2.6 6 L 1.7 12 L 1.8 14.4 L -1.7 14.4 Z", colour)
        .rounded(1.1)
        .crease("M -2.2 8.4 L 2.4 9.6 M -2 11.2 L 2.2 10 M -2 11.6 L 2 12.8", 0.3);
}

Part& addBracer(Puppet& puppet, const Limb& arm, Colour colour) {
    // The upper edge slants from 3 on one side up to 0.6 on the other, where the bracer rises
    // toward the elbow.
    return puppet.add(arm.lower, "M -2.7 3 Q 0 3 2.9 0.6 Q 3 5 1.9 10.3 L -1.8 10.3 Q -2 7 -2.7 3 Z", colour)
        .rounded(1.1);
}

Part& addBelt(Puppet& puppet, Colour colour) {
    return puppet
        .add(puppet.torso.at(Depth::Belt),
             "M -4.7 -5 Q 0 -4 4.6 -5.4 Q 5.3 -3.6 5 -1.8 Q 0 -0.4 -5 -1.5 Q -5.2 -3.4 -4.7 -5 Z", colour)
        .rounded(1);
}

void addSash(Puppet& puppet, Colour colour) {
    addBelt(puppet, colour).crease("M -4.6 -3.6 Q 0 -2.2 4.8 -4.2 M 0 -1.8 Q 2.6 -2 4.8 -2.8", 0.3);
    // The two ends hang from one root. With a lag of 0.25 the first swings to 14.5 degrees and is
    // 75% as long; the second hangs at -18 degrees in full length. Different angles and lengths
    // keep them from hiding each other.
    for (const double lag : {0.25, 0.0}) {
        const Bone end = puppet.trail(
            puppet.torso,
            {.root = {-2.2, -2.6}, .angle = -18 + lag * 130, .length = 26, .weight = 1.6, .lag = lag});
        puppet
            .add(end.at(Depth::Belt).child({}, 0, {1, 1 - lag}),
                 "M -0.6 0 L 0.6 0 Q 1.5 5 1.3 11 L -1.3 9.8 Q -1.3 5 -0.6 0 Z", colour)
            .rounded(0.7);
    }
    // The knot comes last and sits over the root of both ends, where their tops meet the belt.
    puppet.add(puppet.torso.at(Depth::Belt), oval({-2.2, -2.8}, {1.4, 1.4}), colour).rounded(0.7);
}

Part& addTrunk(Puppet& puppet, Colour colour, Colour neckColour) {
    // Two corners belong to the torso and two to the head, so the neck stretches and leans as the
    // head moves. They are listed in order round the shape; swapping the last two would twist it.
    const Points neck{puppet.torso.place({-2.5, -15.5}), puppet.torso.place({3.8, -16.5}),
                      puppet.head.place({3.2, 1}), puppet.head.place({-1.4, 3})};
    // The shadow hangs from the head alone and so follows the chin.
    const Points underChin{puppet.head.place({-2.6, 4}), puppet.head.place({-1.8, 7.4}),
                           puppet.head.place({3.6, 4.4}), puppet.head.place({3.6, 1})};
    Part& trunk = puppet.add(puppet.torso, anatomy::chest, colour).rounded(2.4);
    // The neck joins the silhouette of the trunk, so that no outline separates them. It would then
    // have the colour of the chest, which is why a mark paints it again.
    trunk.shape.push_back(neck);
    // This replaces whatever marks the part had, so further ones must be added afterward, through
    // the returned reference. The shadow follows the neck in the list because it lies on top of
    // it.
    trunk.marks = {{{neck}, neckColour}, {{underChin}, shadowOf(neckColour, 0.22)}};
    return trunk;
}

Part& addScarfEnd(Puppet& puppet, const Trail& trail, double length, Colour colour) {
    // The path below is 24 long from root to tip. A scarf of 36 is therefore stretched by 1.5
    // along its length, while its width stays as drawn.
    constexpr double drawnLength = 24;
    return puppet
        .add(puppet.trail(puppet.torso, trail).child({}, 0, {1, length / drawnLength}),
             "M -1.2 0 L 1.2 0 Q 2.4 6 1.3 11 Q 1 14 2.4 19 L 2.2 24 L 0.4 21.6 L -1.6 23.4 Q -2.2 18 -1 12 "
             "Q -2.2 6 -1.2 0 Z",
             colour)
        .rounded(1)
        .crease("M 0.2 2 Q -0.6 7 0.8 11.4 M -0.6 13 Q 0.6 17 0.4 21", 0.3);
}

}  // namespace skyclash::art
