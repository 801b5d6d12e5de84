// Building a puppet's parts.
#include "art/fighters/rig/puppet.h"

namespace skyclash::art {
namespace {

// Marks are kept in the order they are added. Dyes and patches are painted in that order, so a
// later one covers an earlier one.
Part& marked(Part& part, Shape shape, Colour colour, Mark::Kind kind) {
    part.marks.push_back({std::move(shape), colour, kind});
    return part;
}

// The contours join one list that is traced and filled as a union, so seams between them get
// neither a line nor a shadow.
Part& joined(Part& part, const Shape& more) {
    part.shape.insert(part.shape.end(), more.begin(), more.end());
    return part;
}

}  // namespace

Part& Part::on(const Bone& other) {
    bone = other;
    return *this;
}

// The part's current bone switches to `other`, so marks added after a join follow the joined
// piece. The depth and layer stay as `add` set them, so the whole part is still sorted by its
// first bone.
Part& Part::join(const Bone& other, PathData data) {
    return joined(on(other), other.shape(data));
}

Part& Part::joinCord(PathData data, double width, Nib nib) {
    return joined(*this, thickened(bone.shape(data), width, nib));
}

Part& Part::made(Finish newFinish) {
    finish = newFinish;
    return *this;
}

Part& Part::rounded(double shadowWidth) {
    roundness = shadowWidth;
    return *this;
}

Part& Part::shining(Colour haloColour) {
    halo = haloColour;
    return *this;
}

Part& Part::dye(PathData data, Colour dyeColour) {
    return marked(*this, bone.shape(data), dyeColour, Mark::Kind::Dye);
}

Part& Part::patch(PathData data, Colour patchColour) {
    return marked(*this, bone.shape(data), patchColour, Mark::Kind::Patch);
}

Part& Part::trim(PathData data, double width, Colour trimColour) {
    return marked(*this, thickened(bone.shape(data), width, Nib::Even), trimColour, Mark::Kind::Patch);
}

Part& Part::streak(PathData data, double width, Colour streakColour) {
    return marked(*this, thickened(bone.shape(data), width, Nib::Brush), streakColour, Mark::Kind::Dye);
}

// The dark is chosen from the finish at the moment of the call, so `made(Finish::Skin)` has to
// come before the creases in a chain.
Part& Part::crease(PathData data, double width) {
    const Colour dark = finish == Finish::Skin ? rgb(0x5a1c24, 0.7) : faded(ink, 0.55);
    return streak(data, width, dark);
}

Part& Part::lamp(PathData data, Colour lampColour) {
    return marked(*this, bone.shape(data), lampColour, Mark::Kind::Lamp);
}

Part& Part::vein(PathData data, double width, Colour veinColour) {
    return marked(*this, thickened(bone.shape(data), width, Nib::Brush), veinColour, Mark::Kind::Lamp);
}

// The returned reference stays valid while more parts are added, because a deque's `push_back`
// doesn't move its elements. The layer is the one set by the last `begin`.
Part& Puppet::add(const Bone& bone, PathData data, Colour colour) {
    parts_.push_back(
        {.bone = bone, .depth = bone.depth, .layer = layer_, .shape = bone.shape(data), .colour = colour});
    return parts_.back();
}

// The shadow follows the thickness: a cord 2 wide gets a roundness of 0.7. A later `rounded` in
// the chain replaces it.
Part& Puppet::addCord(const Bone& bone, PathData data, double width, Colour colour, Nib nib) {
    return add(bone, "", colour).joinCord(data, width, nib).rounded(width * 0.35);
}

}  // namespace skyclash::art
