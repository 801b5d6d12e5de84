// Hands pointer events to the frames so that no press or release goes unseen.
#include "runtime/pointers.h"

#include <algorithm>

namespace skyclash {

using Phase = PointerEvent::Phase;

// Replays the queued events in order until one has to wait, and keeps the rest for later frames. A
// press and release that arrive together are thus split: the press sets `pressed` now, the release
// waits and is applied in the next frame. The flags must be cleared first, because `mustWait`
// reads them.
void Pointers::beginFrame() {
    mouseButton_.pressed = mouseButton_.released = false;
    for (Touch& touch : touches_) touch.isNew = false;

    auto next = queue_.begin();
    for (; next != queue_.end() && !mustWait(*next); ++next) {
        if (drivesMouse(*next)) applyToMouse(*next);
        applyToTouches(*next);
    }
    queue_.erase(queue_.begin(), next);
}

void Pointers::cancel() {
    touches_.clear();
    mouseButton_ = {};
}

void Pointers::reset() {
    cancel();
    queue_.clear();
}

std::optional<Vec2> Pointers::touchWithin(const Box& area) const {
    for (const Touch& touch : touches_) {
        if (area.contains(touch.position)) return touch.position;
    }
    return std::nullopt;
}

// A press or release is shown for a whole frame, at the place where it happened.
bool Pointers::mustWait(const PointerEvent& event) const {
    // With the button up, any pointer's event counts as the mouse's, so even a plain move waits
    // once a release has been shown in this frame.
    if (drivesMouse(event) && (mouseButton_.pressed || mouseButton_.released)) return true;
    const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
    return touch != touches_.end() && touch->isNew;
}

void Pointers::applyToMouse(const PointerEvent& event) {
    mousePosition_ = event.position;
    if (event.phase == Phase::Press && !mouseButton_.held) {
        mouseButton_ = {.held = true, .pressed = true};
        mouseId_ = event.id;
    } else if (event.phase == Phase::Release && mouseButton_.held) {
        mouseButton_ = {.released = true};
    }
}

void Pointers::applyToTouches(const PointerEvent& event) {
    const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
    if (touch == touches_.end()) {
        // A move or release whose id isn't in the list is ignored, which is how a finger still
        // down after `cancel` stays without effect.
        if (event.phase == Phase::Press) touches_.push_back({event.id, event.position, true});
    } else if (event.phase == Phase::Release) {
        touches_.erase(touch);
    } else {
        touch->position = event.position;
    }
}

}  // namespace skyclash
