// Keyboard, mouse, fingers and gamepads: SDL's events as the game's.
#pragma once

#include <array>
#include <optional>

#include "platform/window.h"
#include "runtime/input_event.h"

namespace skyclash {

class Controls {
public:
    /// Pads that are already plugged in announce themselves through events, like any later one.
    explicit Controls(const Window& window);

    /// What the event means to the game, if anything.
    std::optional<InputEvent> translate(const SDL_Event& event);

private:
    using Pad = Owned<SDL_GameController, SDL_GameControllerClose>;

    std::optional<InputEvent> mouse(PointerEvent::Phase phase, Uint32 device, SDL_Point at) const;
    std::optional<InputEvent> finger(PointerEvent::Phase phase, const SDL_TouchFingerEvent& event) const;
    Vec2 onPicture(Vec2 inWindow) const;

    std::optional<InputEvent> connectPad(int device);
    std::optional<InputEvent> disconnectPad(SDL_JoystickID id);
    std::optional<InputEvent> padButton(const SDL_ControllerButtonEvent& event) const;
    std::optional<int> slotHolding(const SDL_GameController* pad) const;
    std::optional<int> slotOf(SDL_JoystickID id) const;

    Shutdown gamepads_{[] { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }};
    const Window& window_;
    std::array<Pad, padSlotCount> pads_;  ///< A pad takes the first free slot, and keeps it.
};

/// Whether the event is a click, a touch or the press of any key.
bool isPress(const SDL_Event& event);

}  // namespace skyclash
