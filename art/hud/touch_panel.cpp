// The on-screen keys. They double as the list of controls, so each shows its letter and what it does.
// The game draws them at half alpha while a finger is on the screen, and fainter still while none is: only
// white on near-black survives that on every arena.
#include <array>
#include <string_view>

#include "art/hud/hud.h"
#include "art/paint/paint.h"

namespace skyclash::art::hud {
namespace {

constexpr Colour night = rgb(0x0c0820);
constexpr Colour dimmed = rgb(0xb4b0cc);
constexpr double buttonRadius = 9.6;

struct Button {
    const char* letter;
    std::string_view action;  ///< A line feed breaks a long name onto a second line.
    Vec2 centre;
    Colour accent;
    const char* icon = nullptr;  ///< The sprite that lights the button while its move is available.
};

// clang-format off
constexpr std::array moveButtons{
    Button{"Z", "SPECIAL 1", { 97.8, 159.8}, specialColour,  "sSpecial1Icon"},
    Button{"X", "SPECIAL 2", {127.8, 159.8}, superColour,    "sSpecial2Icon"},
    Button{"H", "TRANS-\nFORM", {157.8, 159.8}, rgb(0x20f080), "sTransformIcon"},
};
constexpr std::array actionButtons{
    Button{"Y", "CHARGE",    {239.8, 139.8}, rgb(0x70ffb0)},
    Button{"R", "ATTACK",    {299.8, 139.8}, rgb(0xff7870)},
    Button{"F", "KI\nBLASTS", {270.8, 119.8}, rgb(0xffe060)},
    Button{"T", "BLOCK",     {270.8, 159.8}, rgb(0x78c8ff)},
};
// clang-format on

// The action is named as the pause screen names it. Every name is set in one size, so that no key reads as
// less important than another: the size at which "SPECIAL 1", the longest line, spans 15 of the ring's 18
// units. A longer name breaks onto two lines, which the ring has room for only below a letter set as high
// as every key sets it.
void paintLabel(cairo_t* cr, const Button& button, Colour colour) {
    constexpr TextStyle action{.face = Typeface::PlayBold, .size = 3.1};
    constexpr double lineStep = 3.2;
    constexpr double labelMiddle = 3.4;  // Below the letter, where the ring is still wide.
    lettering(cr, button.letter, {0, -3.6}, {.face = Typeface::SpartanBold, .size = 8.5});
    const auto lineFeed = button.action.find('\n');
    const bool twoLines = lineFeed != std::string_view::npos;
    const double firstLine = labelMiddle - (twoLines ? lineStep / 2 : 0);
    lettering(cr, button.action.substr(0, lineFeed), {0, firstLine}, action);
    if (twoLines) lettering(cr, button.action.substr(lineFeed + 1), {0, firstLine + lineStep}, action);
    fillOutlined(cr, colour, 0.35, night);
}

void paintButton(cairo_t* cr, const Button& button) {
    const bool unlit = button.icon != nullptr;
    const Saved saved(cr, button.centre);
    circle(cr, {}, buttonRadius + 0.5);
    fill(cr, faded(night, unlit ? 0.7 : 0.9));
    circle(cr, {}, buttonRadius - 0.4);
    stroke(cr, unlit ? faded(dimmed, 0.7) : button.accent, unlit ? 0.4 : 0.8);
    paintLabel(cr, button, unlit ? dimmed : white);
}

void paintLitButton(cairo_t* cr, const Button& button) {
    haloed(cr, 4, button.accent, [&] {
        circle(cr, {}, buttonRadius + 0.8);
        fill(cr, Brush::radial({}, buttonRadius, {{0.2, shadowOf(button.accent, 0.3)}, {1, button.accent}}));
    });
    circle(cr, {}, buttonRadius);
    stroke(cr, white, 1);
    paintLabel(cr, button, white);
}

/// Four petals around the virtual stick, each pointing the way that it flies.
void paintDirections(cairo_t* cr) {
    constexpr Vec2 stick{39, 152};
    constexpr std::array letters{"D", "W", "A", "S"};
    double degrees = 0;
    for (const char* letter : letters) {
        {
            const Saved saved(cr, stick, degrees);
            const Points petal{{11.5, -4}, {14.5, -6.3}, {21, -6.3}, {25, 0},
                               {21, 6.3},  {14.5, 6.3},  {11.5, 4}};
            withOpacity(cr, 0.9, [&] {
                polygon(cr, petal);
                fillOutlined(cr, night, 0.8, night);
            });
            polygon(cr, petal);
            stroke(cr, white, 0.5);
        }
        lettering(cr, letter, stick + heading(degrees) * 17.4, {.face = Typeface::SpartanBold, .size = 8.5});
        fill(cr, white);
        degrees += 90;
    }
}

void paintPause(cairo_t* cr) {
    const Saved saved(cr, {160, 14});
    circle(cr, {}, 8.5);
    fill(cr, faded(night, 0.9));
    circle(cr, {}, 7.8);
    stroke(cr, white, 0.5);
    for (const double x : {-2.6, 0.7}) roundedBox(cr, Box::at(x, -4.8, 1.9, 5.8), 0.5);
    lettering(cr, "ESC", {0, 3.9}, {.face = Typeface::PlayBold, .size = 3.7});
    fill(cr, white);
}

template <const auto& Buttons>
void paintButtons(cairo_t* cr) {
    for (const Button& button : Buttons) paintButton(cr, button);
}

void paintPanel(cairo_t* cr, const SpriteInfo& /*sprite*/, int frame) {
    constexpr std::array clusters{paintDirections, paintButtons<moveButtons>, paintButtons<actionButtons>,
                                  paintPause};
    clusters.at(frame)(cr);
}

}  // namespace

void addTouchPanelArt(Gallery& gallery) {
    gallery["sTouchPanel"] = {paintPanel, density};
    for (const Button& button : moveButtons) {
        const auto paint = [button](cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
            paintLitButton(cr, button);
        };
        gallery[button.icon] = {paint, density};
    }
}

}  // namespace skyclash::art::hud
