// The mouse and the fingers on the screen, as one frame sees them.
#pragma once

#include <optional>
#include <vector>

#include "runtime/input_event.h"

namespace skyclash {

struct ButtonState {
    bool held = false;
    bool pressed = false;   ///< Went down in this frame.
    bool released = false;  ///< Came up in this frame.
};

/// Positions run from 0 to 1 across the picture. The first finger down also acts as the mouse.
class Pointers {
public:
    void receive(const PointerEvent& event) { queue_.push_back(event); }
    void beginFrame();

    /// Lets go of whatever is down, without a release: it does nothing more until it is pressed anew.
    void cancel();
    /// The same, and forgets the events that no frame has seen yet.
    void reset();

    Vec2 mousePosition() const { return mousePosition_; }
    ButtonState mouseButton() const { return mouseButton_; }

    /// Where a finger, or the mouse with its button down, lies within `area`.
    std::optional<Vec2> touchWithin(const Box& area) const;

private:
    struct Touch {
        std::int64_t id;
        Vec2 position;
        bool isNew;
    };

    bool drivesMouse(const PointerEvent& event) const { return !mouseButton_.held || event.id == mouseId_; }
    bool mustWait(const PointerEvent& event) const;
    void applyToMouse(const PointerEvent& event);
    void applyToTouches(const PointerEvent& event);

    std::vector<PointerEvent> queue_;
    std::vector<Touch> touches_;
    Vec2 mousePosition_;
    ButtonState mouseButton_;
    std::int64_t mouseId_ = PointerEvent::mouse;
};

}  // namespace skyclash
