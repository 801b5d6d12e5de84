// SDL's events as the game hears them.
#include "platform/controls.h"

#include <gmock/gmock.h>

#include "tests/platform/on_display.h"

namespace skyclash::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;
using testing::VariantWith;
using Phase = PointerEvent::Phase;

// Members are built in the order they are declared and destroyed in reverse. Controls is made from
// the window, so it must stay below it.
struct Translating : testing::Test {
    /// The pad events among all that SDL has to tell.
    std::vector<InputEvent> padNews() {
        std::vector<InputEvent> news;
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            const auto input = controls.translate(event);
            // Everything queued is taken off and translated, but only pad news is kept. SDL
            // numbers its window, keyboard and mouse events below SDL_JOYAXISMOTION, so the
            // comparison drops what the window itself stirs up.
            if (input && event.type >= SDL_JOYAXISMOTION) news.push_back(*input);
        }
        return news;
    }

    OnDisplay display{"software"};
    Window window{"test"};
    Controls controls{window};
};

TEST_F(Translating, AKeyIsItsLatinLetterOrElseItsPlace) {
    struct Case {
        const char* layout;
        SDL_Keysym pressed;
        Key means;
    };
    // A Latin letter wins over the place: on the German layout the key at Y's place types z and
    // means Z. Where the key types no Latin letter, as with ц, a quote or ç, the place decides.
    for (const auto& [layout, pressed, means] : {
             Case{"English", {SDL_SCANCODE_W, SDLK_w}, Key::W},
             Case{"German", {SDL_SCANCODE_Y, SDLK_z}, Key::Z},
             Case{"Russian", {SDL_SCANCODE_W, U'ц'}, Key::W},
             Case{"Hebrew", {SDL_SCANCODE_W, SDLK_QUOTE}, Key::W},
             Case{"French", {SDL_SCANCODE_9, U'ç'}, Key::Digit9},
             Case{"keypad", {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER}, Key::Enter},
         }) {
        EXPECT_THAT(controls.translate({.key = {.type = SDL_KEYDOWN, .keysym = pressed}}),
                    Optional(VariantWith<KeyEvent>(FieldsAre(means, true))))
            << layout;
    }
}

TEST_F(Translating, RepeatsEchoesAndOtherButtonsMeanNothing) {
    // SDL can report one touch as a mouse button too, marked SDL_TOUCH_MOUSEID, and one click as a
    // finger too, marked SDL_MOUSE_TOUCHID. Hearing those echoes would count one gesture twice.
    for (const SDL_Event& event : {
             SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {SDL_SCANCODE_R, SDLK_r}}},
             SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_TAB, SDLK_TAB}}},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONUP,
                                 .which = SDL_TOUCH_MOUSEID,
                                 .button = SDL_BUTTON_LEFT}},
             SDL_Event{.tfinger = {.type = SDL_FINGERDOWN, .touchId = SDL_MOUSE_TOUCHID}},
         }) {
        EXPECT_FALSE(controls.translate(event)) << std::hex << event.type;
    }
}

TEST_F(Translating, PointersAreMeasuredFromThePictureNotFromTheBars) {
    // The expected points follow from a picture 640 by 360 with bars of 180 above and below. The
    // click gives 160 / 640 = 0.25 across and (180 - 180) / 360 = 0 down.
    resize(window.handle(), 640, 720);
    EXPECT_THAT(
        controls.translate(
            {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 160, .y = 180}}),
        Optional(VariantWith<PointerEvent>(FieldsAre(Phase::Press, Vec2{0.25, 0}, PointerEvent::mouse))));
    // SDL gives a finger's place as a share of the whole window, so 0.75 of 720 is 540, and (540 -
    // 180) / 360 = 1, the picture's lower edge.
    EXPECT_THAT(controls.translate({.tfinger = {.type = SDL_FINGERUP, .fingerId = 7, .x = 0.5, .y = 0.75}}),
                Optional(VariantWith<PointerEvent>(FieldsAre(Phase::Release, Vec2{0.5, 1}, 7))));
}

TEST_F(Translating, PadsTakeTheFirstFreeSlotAndKeepIt) {
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real gamepad is plugged in";
    // Without this hint SDL drops pad events while the window lacks the focus, which a test's
    // window may never get.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const auto plugIn = [] {
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, SDL_CONTROLLER_BUTTON_MAX, 0);
    };
    const auto connection = [](int slot, bool made) {
        return VariantWith<PadConnectionEvent>(FieldsAre(slot, made));
    };
    plugIn();
    plugIn();
    EXPECT_THAT(padNews(), ElementsAre(connection(0, true), connection(1, true)));

    SDL_JoystickDetachVirtual(0);
    EXPECT_THAT(padNews(), ElementsAre(connection(0, false)));

    // SDL's device indices close up after a removal, so the second pad is now device 0 while the
    // game must still call it slot 1. SDL finds a joystick by its instance only while it is open,
    // so this relies on the translation of its arrival having opened it.
    SDL_Joystick* remaining = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0));
    SDL_JoystickSetVirtualButton(remaining, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    EXPECT_THAT(padNews(), ElementsAre(VariantWith<PadButtonEvent>(FieldsAre(1, PadButton::Face2, true))));

    // The newcomer must fill the gap at slot 0 rather than take slot 2.
    plugIn();
    EXPECT_THAT(padNews(), ElementsAre(connection(0, true)));
}

}  // namespace
}  // namespace skyclash::test
