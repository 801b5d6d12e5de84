// The plain buttons. Frame 0 is a button at rest, frame 1 the same under the mouse.
#include <array>

#include "art/menus/screens.h"
#include "art/menus/theme.h"

namespace skyclash::art {
namespace {

using namespace menu;

// Paints the resting and lit frames of the plain buttons and files them in the gallery by sprite
// name. addButtonArt pairs a painter with any details it needs, and button() wraps the two in an
// artwork that moves the origin to the middle of the sprite's mask before it calls the painter.
// Except for the start button, the painters begin with paintFace, which draws the plate and
// answers with the colour for the sign. The plate therefore has to come before the sign that is
// filled in that colour.
struct Label {
    const char* sprite;
    std::string_view text;
    Colour accent;
};

// The accent shows at rest only: for a lit button paintFace answers night, whatever accent it was
// given.
constexpr std::array<Label, 6> largeButtons{{
    {"sStoryButton", "STORY", teal},
    {"sVersusButton", "VERSUS", crimson},
    {"sTournamentButton", "TOURNAMENT", gold},
    {"sCreditsButton", "CREDITS", lilac},
    {"sResumeButton", "RESUME", teal},
    {"sPauseExitButton", "EXIT", crimson},
}};
constexpr std::array<Label, 3> links{{
    {"sTwitchButton", "TWITCH", lilac},
    {"sTwitterButton", "TWITTER", lilac},
    {"sInstagramButton", "INSTAGRAM", lilac},
}};

/// Paints the button's plate, and returns the colour that a sign on it should have.
Colour paintFace(cairo_t* cr, const Box& face, bool lit, Colour restingSign = cream) {
    if (!lit) {
        paintPlate(cr, face, darkFinish);
        return restingSign;
    }
    haloed(cr, 6, amber, [&] { paintPlate(cr, face, goldFinish); });
    return night;
}

// The lit plate is gold, so dark letters go on it plainly; at rest the letters are inked to stand
// out on the dark plate.
void paintLabel(cairo_t* cr, std::string_view text, Vec2 at, double size, bool lit) {
    if (lit) {
        write(cr, text, at, display(size), night);
    } else {
        writeInked(cr, text, at, display(size));
    }
}

void paintLarge(cairo_t* cr, const Box& face, const Label& label, bool lit) {
    const Colour sign = paintFace(cr, face, lit, label.accent);
    // The two upright bars stay in the path together until the single fill below.
    slab(cr, boxAround({face.left + 9, 0}, 6, face.height() - 11));
    slab(cr, boxAround({face.right - 9, 0}, 6, face.height() - 11));
    fill(cr, sign);
    paintLabel(cr, label.text, {}, 22, lit);
}

void paintLink(cairo_t* cr, const Box& face, const Label& label, bool lit) {
    // Arguments are evaluated before the call, so paintFace has drawn the plate by the time the
    // text is written on top of it.
    write(cr, label.text, {}, caption(10), paintFace(cr, inset(face, 0.5), lit, label.accent));
}

void paintBack(cairo_t* cr, const Box& face, bool lit) {
    const Colour sign = paintFace(cr, face, lit, gold);
    chevron(cr, {-32, 0}, -7);
    fill(cr, sign);
    paintLabel(cr, "BACK", {9, 0}, 17, lit);
}

void paintExit(cairo_t* cr, const Box& face, bool lit) {
    const Colour sign = paintFace(cr, face, lit, crimson);
    polyline(cr, {{24, -5}, {34, 5}});
    polyline(cr, {{24, 5}, {34, -5}});
    stroke(cr, sign, 3.4);
    paintLabel(cr, "EXIT", {-10, 0}, 17, lit);
}

// At rest this button already wears the gold that others wear when lit, so the lit state needs a
// brighter finish of its own. The sign can stay night in both.
void paintStart(cairo_t* cr, const Box& face, bool lit) {
    const Finish finish = lit ? Finish{white, gold, white} : goldFinish;
    haloed(cr, 7, lit ? gold : amber, [&] { paintPlate(cr, face, finish); });
    // Opposite signs mirror the two chevrons about the word.
    chevron(cr, {-56, 0}, 7);
    chevron(cr, {56, 0}, -7);
    fill(cr, night);
    write(cr, "START", {}, display(22), night);
}

// Direction is a template argument, so each arrow is a painter of its own and button() needs no
// extra detail. It sets the sign of the chevron's size: -12 for the left button, 12 for the right.
template <int Direction>
void paintArrow(cairo_t* cr, const Box& face, bool lit) {
    const Colour sign = paintFace(cr, inset(face, 3), lit, gold);
    chevron(cr, {}, Direction * 12);
    fill(cr, sign);
}

template <int Direction>
void paintStepper(cairo_t* cr, const Box& face, bool lit) {
    const Colour sign = paintFace(cr, inset(face, 1), lit, gold);
    slab(cr, Box::centred(14, 4));
    // The upright bar turns the minus into a plus; both are filled in one go.
    if (Direction > 0) slab(cr, Box::centred(4, 14));
    fill(cr, sign);
}

/// A button's face is its mask, so what looks clickable is what can be clicked.
Artwork button(auto paint, auto... details) {
    // Captured by value, because the artwork outlives the loop in addButtonArt that supplies the
    // label.
    return artwork([=](cairo_t* cr, const SpriteInfo& sprite, int frame) {
        const Box& face = sprite.mask.extent;
        cairo_translate(cr, face.centre().x, face.centre().y);
        // The lit flag is passed last, so a new painter must take the face first, then its
        // details, then the flag.
        paint(cr, Box::centred(face.width(), face.height()), details..., frame == 1);
    });
}

}  // namespace

void addButtonArt(Gallery& gallery) {
    for (const Label& label : largeButtons) gallery[label.sprite] = button(paintLarge, label);
    for (const Label& label : links) gallery[label.sprite] = button(paintLink, label);
    gallery["sBackButton"] = button(paintBack);
    gallery["sExitButton"] = button(paintExit);
    gallery["sStartButton"] = button(paintStart);
    gallery["sLeftButton"] = button(paintArrow<-1>);
    gallery["sRightButton"] = button(paintArrow<+1>);
    gallery["sMinusButton"] = button(paintStepper<-1>);
    gallery["sPlusButton"] = button(paintStepper<+1>);
}

}  // namespace skyclash::art
