// Faces, seen three-quarters on, and their expressions.
#include "art/fighters/cast/anatomy.h"

namespace skyclash::art {
namespace {

// Draws bare faces and the glowing eyes of masks, both placed by the same two eye sockets. addHead
// lays down the skull and ear, then the mouth, then each eye with its brow. Drawing an eye moves
// the Part onto that socket's bone, so addHead and addLitEyes both put it back on the head before
// they finish, and callers can go on in head coordinates.
constexpr Colour eyeWhite = rgb(0xfffaf2);
constexpr Colour lip = rgb(0x5a1c24);
constexpr Colour throat = rgb(0x5c1224);

/// The far eye is the near one, mirrored and foreshortened.
std::array<Bone, 2> eyeSockets(const Bone& head) {
    // Far eye first, which addHead relies on when it unpacks the pair. A point at x 2 lands at
    // -4.89 on the far side and at 1.9 on the near one.
    return {head.child({-3.85, 0.1}, 0, {-0.52, 0.95}), head.child({-0.1, 0.1})};
}

// The end at negative x is the inner one for both eyes, thanks to the mirroring. Fierce and Shout
// pull it down into a frown, and Hurt lifts it above the outer end.
PathData browOf(Face face) {
    switch (face) {
        case Face::Fierce:
        case Face::Shout: return "M -2.2 -0.5 Q -0.6 -1.7 2.1 -2.2";
        case Face::Hurt: return "M -2 -1.9 Q -0.6 -1.2 2 -1.4";
        default: return "M -2 -1.3 Q 0.2 -2.3 2.1 -1.7";
    }
}

// The gaze shifts iris, pupil and highlight together along x. Shut and hurt eyes are mere strokes
// and ignore it, but still get a brow.
void drawEye(Part& head, Face face, const Complexion& complexion, double gaze) {
    if (face == Face::Shut) {
        head.streak("M -1.6 0.4 Q 0 1.3 1.7 0.1", 0.5, ink);
    } else if (face == Face::Hurt) {
        head.streak("M 1.6 -0.5 L -1.5 0.6 M -1.5 0.5 L 1.4 1", 0.55, ink);
    } else {
        head.dye("M -1.6 0.5 Q -0.9 -0.7 1.6 -0.7 Q 1.5 0.9 0.3 1.25 Q -1 1.3 -1.6 0.5 Z", eyeWhite)
            .dye(oval({gaze, 0.35}, {0.8, 0.88}), complexion.iris)
            .dye(oval({gaze, 0.25}, {0.4, 0.55}), ink)
            .dye(oval({gaze + 0.35, 0.05}, {0.2, 0.2}), white)
            .streak("M -1.8 0.6 Q -0.9 -0.8 2 -0.7", 0.55, ink)
            .crease("M -0.8 1.35 Q 0.6 1.5 1.4 0.6", 0.2);
    }
    head.streak(browOf(face), 0.8, complexion.brow);
}

void drawMouth(Part& head, Face face) {
    switch (face) {
        case Face::Shout:
            head.patch("M -3.2 3.3 Q -1.8 3 -0.4 3.2 Q -0.6 5 -2.1 5.2 Q -3 5 -3.2 3.3 Z", throat)
                .dye("M -3.1 3.3 Q -1.8 3 -0.5 3.2 L -0.6 3.7 L -3 3.8 Z", eyeWhite)
                .dye(oval({-1.8, 4.8}, {0.7, 0.35}), rgb(0xe0606a));
            break;
        case Face::Hurt:
            head.patch("M -3.1 3.6 Q -1.6 3.2 -0.1 3.5 L -0.1 4.4 Q -1.6 4.1 -2.9 4.5 Z", eyeWhite);
            break;
        case Face::Grin:
            head.patch("M -3.1 3.5 Q -1.4 3.6 0.1 2.9 Q -0.5 4.5 -2 4.5 Q -2.8 4.3 -3.1 3.5 Z", eyeWhite);
            break;
        default:
            // Shut lands here too, with the relaxed mouth. Fierce bends the line upwards in the
            // middle, which turns the corners down.
            head.streak(
                    face == Face::Fierce ? "M -3.2 3.9 Q -2 3.5 -0.5 3.9" : "M -3.2 3.7 Q -1.8 4 -0.4 3.4",
                    0.38, lip)
                .streak("M -2.6 4.7 L -1.6 4.7", 0.3, faded(lip, 0.35));
    }
}

}  // namespace

Part& addHead(Puppet& puppet, const Complexion& complexion) {
    Part& head = puppet.add(puppet.head, anatomy::skull, complexion.skin).made(Finish::Skin).rounded(1.3);
    // The second skin-coloured dye, from x 2.6 to 3.3, covers the ear's front edge near x 3 and
    // blends it into the cheek.
    head.dye("M -2.3 0 Q -2.6 1.4 -3.2 2.3 L -2.2 2.7 Q -1.7 2 -2.3 0 Z", faded(lip, 0.22))
        .crease("M -2.7 0.7 Q -3 1.6 -3.5 2.2 L -2.5 2.7", 0.3)
        .patch("M 3 0.2 C 3.4 -1.4 5.2 -1 4.8 0.8 Q 4.4 2.4 3.1 2.4", complexion.skin)
        .dye("M 2.6 0 L 3.3 0.2 3.3 2.2 2.6 2.6 Z", complexion.skin)
        .crease("M 4.2 0 Q 3.4 0.4 3.8 1.5", 0.3);
    drawMouth(head, puppet.pose.face);
    const auto [farEye, nearEye] = eyeSockets(puppet.head);
    // The signs differ because the far socket is mirrored: 0.1 there and -0.45 here both move the
    // iris towards negative x, the way the face is turned.
    drawEye(head.on(farEye), puppet.pose.face, complexion, 0.1);
    drawEye(head.on(nearEye), puppet.pose.face, complexion, -0.45);
    return head.on(puppet.head);
}

void addLitEyes(Part& mask, Face face, Colour colour) {
    // Copied before the loop, because on() changes the mask's bone and the sockets must be
    // measured from the head.
    const Bone head = mask.bone;
    const bool narrowed = face == Face::Shut || face == Face::Hurt;
    for (const Bone& socket : eyeSockets(head)) {
        mask.on(socket.child({0, 0.2}, 0, {1, narrowed ? 0.4 : 1}))
            .lamp("M -1.5 0.4 L 2 -1.1 Q 1.6 0.8 0.2 0.9 Z", colour)
            .lamp("M -0.7 0.35 L 1.1 -0.35 Q 0.8 0.5 -0.7 0.35 Z", lighter(colour, 0.8));
    }
    mask.on(head);
}

}  // namespace skyclash::art
