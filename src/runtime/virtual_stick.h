// An on-screen stick whose knob follows a finger. It is drawn as two circles.
#pragma once

#include "runtime/draw_list.h"
#include "runtime/input.h"

namespace skyclash {

class VirtualStick {
public:
    /// On the GUI layer. Until it is started, a stick neither moves nor shows.
    void start(Vec2 centre, double radius);
    void update(const Input& input, Vec2 guiSize);
    void draw(Canvas& gui) const;

private:
    Vec2 centre_;
    double radius_ = 0;
    Vec2 knob_;  // From the centre.
};

}  // namespace skyclash
