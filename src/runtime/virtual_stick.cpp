// The virtual stick's knob and its picture.
#include "runtime/virtual_stick.h"

namespace skyclash {
namespace {

// As shares of the stick's radius.
constexpr double knobSize = 0.3;
constexpr double grabDistance = 1.6;

constexpr double baseAlpha = 0.16;
constexpr double knobAlpha = 0.28;

}  // namespace

void VirtualStick::start(Vec2 centre, double radius) {
    centre_ = centre;
    radius_ = radius;
    knob_ = {};
}

void VirtualStick::update(const Input& input, Vec2 guiSize) {
    // A radius of 100 gives a square 320 wide, so a finger can take hold somewhat outside the
    // circle.
    const double grabWidth = 2 * radius_ * grabDistance;
    const auto touch = input.touchWithin(Box::centred(grabWidth, grabWidth).moved(centre_), guiSize);
    // With no finger in the square this yields zero, and the knob returns to the centre.
    knob_ = touch.value_or(centre_) - centre_;
    // Shortens the knob without turning it: (150, 0) becomes (100, 0) at radius 100.
    if (const double reach = length(knob_); reach > radius_) knob_ = knob_ * (radius_ / reach);
}

void VirtualStick::draw(Canvas& gui) const {
    if (radius_ == 0) return;
    gui.circle({centre_, radius_, colours::black, baseAlpha});
    gui.circle({centre_ + knob_, radius_ * knobSize, colours::white, knobAlpha});
}

}  // namespace skyclash
