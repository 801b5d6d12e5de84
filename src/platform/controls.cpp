// Maps keys and buttons, places pointers on the picture, and keeps gamepads in their slots.
#include "platform/controls.h"

#include <utility>

#include "runtime/view.h"

namespace skyclash {
namespace {

using Phase = PointerEvent::Phase;

// These go by place, so that the digits still work where a layout such as the French one types
// them only with Shift. Keypad digits are not listed and mean nothing.
constexpr std::array<std::pair<SDL_Scancode, Key>, 10> keysByPlace{{
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_F1, Key::F1},
    {SDL_SCANCODE_F5, Key::F5},
    {SDL_SCANCODE_7, Key::Digit7},
    {SDL_SCANCODE_8, Key::Digit8},
    {SDL_SCANCODE_9, Key::Digit9},
    {SDL_SCANCODE_0, Key::Digit0},
}};

// The constructor's hint makes SDL name the face buttons by their place, so A is the lowest one
// whatever is printed on it.
constexpr std::array<std::pair<SDL_GameControllerButton, PadButton>, padButtonCount> padButtons{{
    {SDL_CONTROLLER_BUTTON_A, PadButton::Face1},
    {SDL_CONTROLLER_BUTTON_B, PadButton::Face2},
    {SDL_CONTROLLER_BUTTON_X, PadButton::Face3},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Face4},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
}};

// Counts from 0 for A to 25 for Z, and relies on Key giving its letters their ASCII values: 2
// gives 'C'.
Key letter(int placeInAlphabet) {
    return static_cast<Key>('A' + placeInAlphabet);
}

// A key is the Latin letter printed on it. One that has none, as on a Cyrillic or Greek keyboard, is what
// lies in its place on an English one.
std::optional<Key> keyOf(const SDL_Keysym& key) {
    // The printed letter has to be asked for first. The key at SDL_SCANCODE_Q on a French keyboard
    // has the sym SDLK_a and must give A, which a look at its place would turn into Q.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return letter(key.sym - SDLK_a);
    if (key.sym == SDLK_ESCAPE) return Key::Escape;  // Many put it on Caps Lock.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return letter(key.scancode - SDL_SCANCODE_A);
    }
    for (const auto& [place, meaning] : keysByPlace) {
        if (key.scancode == place) return meaning;
    }
    return std::nullopt;
}

std::optional<InputEvent> keyboard(const SDL_KeyboardEvent& event) {
    const auto key = keyOf(event.keysym);
    if (!key || event.repeat != 0) return std::nullopt;
    return KeyEvent{*key, event.type == SDL_KEYDOWN};
}

}  // namespace

Controls::Controls(const Window& window) : window_(window) {
    // The game is whole without a pad, so a failure here is not worth a word.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<InputEvent> Controls::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return keyboard(event.key);

        case SDL_MOUSEMOTION: return mouse(Phase::Move, event.motion.which, {event.motion.x, event.motion.y});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Press : Phase::Release,
                         event.button.which, {event.button.x, event.button.y});

        case SDL_FINGERMOTION: return finger(Phase::Move, event.tfinger);
        case SDL_FINGERDOWN: return finger(Phase::Press, event.tfinger);
        case SDL_FINGERUP: return finger(Phase::Release, event.tfinger);

        // SDL's "which" is a device index here, but an instance id in the removal and button
        // events below, so the two must not be mixed.
        case SDL_CONTROLLERDEVICEADDED: return connectPad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return disconnectPad(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return padButton(event.cbutton);

        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLostEvent{};
            return std::nullopt;
        default: return std::nullopt;
    }
}

// SDL echoes a finger as the mouse and can echo the mouse as a finger. Only the real one counts.
std::optional<InputEvent> Controls::mouse(Phase phase, Uint32 device, SDL_Point at) const {
    if (device == SDL_TOUCH_MOUSEID) return std::nullopt;
    return PointerEvent{phase, onPicture({static_cast<double>(at.x), static_cast<double>(at.y)})};
}

std::optional<InputEvent> Controls::finger(Phase phase, const SDL_TouchFingerEvent& event) const {
    if (event.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    // SDL gives a finger's place as a fraction of the window: 0.5 across a window 800 wide is 400.
    const Vec2 size = window_.size();
    return PointerEvent{phase, onPicture({event.x * size.x, event.y * size.y}), event.fingerId};
}

Vec2 Controls::onPicture(Vec2 inWindow) const {
    // The result is a fraction of the picture and is not clamped. With a picture from 100 to 900
    // across, 500 gives 0.5, and 60, on the bar beside it, gives -0.05.
    const Box picture = letterbox(portSize, window_.size());
    return {(inWindow.x - picture.left) / picture.width(), (inWindow.y - picture.top) / picture.height()};
}

std::optional<InputEvent> Controls::connectPad(int device) {
    const auto slot = slotHolding(nullptr);
    // With every slot taken the pad is not opened. One that already has a slot is passed over, or
    // it would take up a second.
    if (!slot || slotOf(SDL_JoystickGetDeviceInstanceID(device))) return std::nullopt;
    pads_.at(*slot).reset(SDL_GameControllerOpen(device));
    if (!pads_.at(*slot)) return std::nullopt;
    return PadConnectionEvent{*slot, true};
}

std::optional<InputEvent> Controls::disconnectPad(SDL_JoystickID id) {
    const auto slot = slotOf(id);
    if (!slot) return std::nullopt;
    // The slot is looked up before this, since SDL no longer finds a closed pad by its id. The
    // null left here marks the slot as free.
    pads_.at(*slot).reset();
    return PadConnectionEvent{*slot, false};
}

std::optional<InputEvent> Controls::padButton(const SDL_ControllerButtonEvent& event) const {
    const auto slot = slotOf(event.which);
    for (const auto& [button, meaning] : padButtons) {
        if (slot && event.button == button) return PadButtonEvent{*slot, meaning, event.state == SDL_PRESSED};
    }
    return std::nullopt;
}

std::optional<int> Controls::slotHolding(const SDL_GameController* pad) const {
    for (int slot = 0; slot < padSlotCount; ++slot) {
        if (pads_.at(slot).get() == pad) return slot;
    }
    return std::nullopt;
}

std::optional<int> Controls::slotOf(SDL_JoystickID id) const {
    const SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    // Without the null check an unknown id would match the first free slot, because slotHolding
    // takes null to mean an empty one.
    return pad != nullptr ? slotHolding(pad) : std::nullopt;
}

// Takes in keys and mouse buttons that translate ignores, but no pad buttons. A touch counts once,
// as its echo as a mouse is left out.
bool isPress(const SDL_Event& event) {
    return (event.type == SDL_KEYDOWN && event.key.repeat == 0) || event.type == SDL_FINGERDOWN ||
           (event.type == SDL_MOUSEBUTTONDOWN && event.button.which != SDL_TOUCH_MOUSEID);
}

}  // namespace skyclash
