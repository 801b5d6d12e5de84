// Turns input events into the held, pressed and released buttons of each frame.
#include "runtime/input.h"

namespace skyclash {
namespace {

// Mashing faster than the frame rate drops whole taps instead of building up a lag.
constexpr int longestBacklog = 3;

}  // namespace

void Input::receive(const InputEvent& event) {
    std::visit([this](const auto& each) { take(each); }, event);
}

void Input::beginFrame(std::span<const VirtualKey> virtualKeys, Vec2 guiSize) {
    pointers_.beginFrame();
    if (lagging_) showNextChanges();

    // Must be saved before held_ is replaced, since presses and releases are the difference
    // between the two. Virtual keys are added to held_ alone, so shown_ keeps following the real
    // buttons.
    heldBefore_ = held_;
    held_ = shown_;
    for (const VirtualKey& virtualKey : virtualKeys) {
        if (touchWithin(virtualKey.area, guiSize)) held_.set(indexOf(virtualKey.key));
    }
}

void Input::enterRoom(const Buttons& heldThen) {
    pointers_.cancel();
    // The next beginFrame moves these into heldBefore_, so any that are no longer down show up as
    // released.
    held_ |= heldThen;
}

std::optional<Vec2> Input::touchWithin(const Box& area, Vec2 guiSize) const {
    const auto touch = pointers_.touchWithin(
        {area.left / guiSize.x, area.top / guiSize.y, area.right / guiSize.x, area.bottom / guiSize.y});
    if (!touch) return std::nullopt;
    return Vec2{touch->x * guiSize.x, touch->y * guiSize.y};
}

void Input::take(const PadConnectionEvent& event) {
    padsConnected_.set(event.slot, event.connected);
    for (int button = 0; button < padButtonCount; ++button) {
        set(indexOf(event.slot, static_cast<PadButton>(button)), false);
    }
}

void Input::take(const FocusLostEvent& /*event*/) {
    for (int index = 0; index < buttonCount; ++index) set(index, false);
    pointers_.reset();
}

void Input::set(int index, bool down) {
    // Repeated reports of the same state are not changes and must not add to the backlog.
    if (reported_.test(index) == down) return;
    reported_.set(index, down);
    // Dropping two changes removes a whole press and release, so shown_ still ends up equal to
    // reported_.
    if (++changesToShow_[index] > longestBacklog) changesToShow_[index] -= 2;
    lagging_ = true;
}

void Input::showNextChanges() {
    lagging_ = false;
    for (int index = 0; index < buttonCount; ++index) {
        if (changesToShow_[index] == 0) continue;
        shown_.flip(index);
        // A press and release that arrive together count 2: this frame shows the press, and
        // lagging_ stays set so the next shows the release.
        if (--changesToShow_[index] > 0) lagging_ = true;
    }
}

}  // namespace skyclash
