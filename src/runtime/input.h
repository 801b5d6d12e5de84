// The keys, gamepads and pointers as one frame sees them.
#pragma once

#include <array>
#include <bitset>
#include <span>

#include "runtime/input_event.h"
#include "runtime/pointers.h"

namespace skyclash {

/// A rectangle of the GUI layer that acts as a key while it is touched.
struct VirtualKey {
    Box area;
    Key key;
};

class Input {
public:
    static constexpr int buttonCount = keyCount + padSlotCount * padButtonCount;
    /// One bit for each key and each gamepad button.
    using Buttons = std::bitset<buttonCount>;

    void receive(const InputEvent& event);

    /// Takes in what has arrived. A press and its release never fall in the same frame.
    void beginFrame(std::span<const VirtualKey> virtualKeys, Vec2 guiSize);

    /// A room has been entered, which last saw `heldThen` down and will now learn of their release.
    /// The click that led here ends.
    void enterRoom(const Buttons& heldThen);

    ButtonState key(Key key) const { return stateOf(indexOf(key)); }
    bool held(Key which) const { return key(which).held; }
    bool pressed(Key which) const { return key(which).pressed; }
    bool anyButtonPressed() const { return (held_ & ~heldBefore_).any(); }
    const Buttons& heldButtons() const { return held_; }

    bool padConnected(int slot) const { return padsConnected_.test(slot); }
    ButtonState pad(int slot, PadButton button) const { return stateOf(indexOf(slot, button)); }

    const Pointers& pointers() const { return pointers_; }
    /// Where a finger lies within this area of the GUI layer, in the layer's coordinates.
    std::optional<Vec2> touchWithin(const Box& area, Vec2 guiSize) const;

private:
    static int indexOf(Key key) { return static_cast<int>(key); }
    static int indexOf(int slot, PadButton button) {
        return keyCount + slot * padButtonCount + static_cast<int>(button);
    }
    ButtonState stateOf(int index) const {
        return {held_[index], held_[index] && !heldBefore_[index], !held_[index] && heldBefore_[index]};
    }

    void take(const KeyEvent& event) { set(indexOf(event.key), event.down); }
    void take(const PointerEvent& event) { pointers_.receive(event); }
    void take(const PadConnectionEvent& event);
    void take(const PadButtonEvent& event) { set(indexOf(event.slot, event.button), event.down); }
    void take(const FocusLostEvent& event);
    void set(int index, bool down);
    void showNextChanges();

    Buttons reported_;                              // As the platform last reported them.
    Buttons shown_;                                 // Follows `reported_`, one change a frame.
    std::array<int, buttonCount> changesToShow_{};  // How far `shown_` lags behind.
    bool lagging_ = false;
    Buttons held_;  // `shown_` and the virtual keys.
    Buttons heldBefore_;
    std::bitset<padSlotCount> padsConnected_;
    Pointers pointers_;
};

}  // namespace skyclash
