// Building a puppet's parts.
#include "art/fighters/rig/puppet.h"

namespace skyclash::art {
namespace {

Part& marked(Part& part, Shape shape, Color color, Mark::Kind kind) {
    part.marks.push_back({std::move(shape), color, kind});
    return part;
}

Part& joined(Part& part, const Shape& more) {
    part.shape.insert(part.shape.end(), more.begin(), more.end());
    return part;
}

}  // namespace

Part& Part::on(const Bone& other) {
    bone = other;
    return *this;
}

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

Part& Part::shining(Color haloColor) {
    halo = haloColor;
    return *this;
}

Part& Part::dye(PathData data, Color dyeColor) {
    return marked(*this, bone.shape(data), dyeColor, Mark::Kind::Dye);
}

Part& Part::patch(PathData data, Color patchColor) {
    return marked(*this, bone.shape(data), patchColor, Mark::Kind::Patch);
}

Part& Part::trim(PathData data, double width, Color trimColor) {
    return marked(*this, thickened(bone.shape(data), width, Nib::Even), trimColor, Mark::Kind::Patch);
}

Part& Part::streak(PathData data, double width, Color streakColor) {
    return marked(*this, thickened(bone.shape(data), width, Nib::Brush), streakColor, Mark::Kind::Dye);
}

Part& Part::crease(PathData data, double width) {
    const Color dark = finish == Finish::Skin ? rgb(0x5a1c24, 0.7) : faded(ink, 0.55);
    return streak(data, width, dark);
}

Part& Part::lamp(PathData data, Color lampColor) {
    return marked(*this, bone.shape(data), lampColor, Mark::Kind::Lamp);
}

Part& Part::vein(PathData data, double width, Color veinColor) {
    return marked(*this, thickened(bone.shape(data), width, Nib::Brush), veinColor, Mark::Kind::Lamp);
}

Part& Puppet::add(const Bone& bone, PathData data, Color color) {
    parts_.push_back(
        {.bone = bone, .depth = bone.depth, .layer = layer_, .shape = bone.shape(data), .color = color});
    return parts_.back();
}

Part& Puppet::addCord(const Bone& bone, PathData data, double width, Color color, Nib nib) {
    return add(bone, "", color).joinCord(data, width, nib).rounded(width * 0.35);
}

}  // namespace skyclash::art
