// What the picker shows: both portraits with their names, a cursor on each side's cell, and whose turn it is.
#include "common/fonts.h"
#include "flow/story/sagas.h"
#include "flow/ui/menu_room.h"
#include "flow/versus/picker.h"

namespace skyclash {
namespace {

struct SideLayout {
    int frame;  ///< In the sprites that have one frame for each side.
    Vec2 portrait;
    double mirror;  ///< The art faces left, and the two must face each other.
};
constexpr SideLayout player1Side{0, player1Portrait, -1};
constexpr SideLayout opponentSide{1, opponentPortrait, 1};

constexpr Vec2 namePlateOffset{0, 92};
constexpr Vec2 nameOffset{0, 82};
constexpr Vec2 promptPlace{320, 246};
constexpr Colour waitingTint{96, 86, 128};

enum PromptFrame { ChooseFighter, ChooseOpponent, Ready };

Sprite plainPortrait() {
    return "Hair0Ropa0Portrait"_sprite;
}

void drawName(Canvas& canvas, Vec2 at, const CharacterCell& cell) {
    const TextStyle style{.font = &font0, .align = Align::Centre};
    if (cell.mayBePicked()) {
        canvas.text(at, style, cell.row.name);
    } else {
        canvas.text(at, style, "Clear level ", sagas.at(cell.row.unlocked - 1).lastLevel);
    }
}

/// A side whose turn has not come stands in the shade.
void drawWaitingSide(Canvas& canvas, const SideLayout& side, const CharacterCell* lastShown) {
    canvas.sprite({.sprite = lastShown != nullptr ? lastShown->spriteFace : plainPortrait(),
                   .position = side.portrait,
                   .scale = {side.mirror, 1},
                   .tint = waitingTint});
    canvas.sprite({.sprite = "sNamePlate"_sprite,
                   .position = side.portrait + namePlateOffset,
                   .frame = side.frame,
                   .tint = waitingTint});
}

void drawSide(Canvas& canvas, const SideLayout& side, const CharacterCell& cell, bool stands, double blink) {
    const double emphasis = stands ? 1 : blink;
    canvas.sprite({"sPortraitLight"_sprite, side.portrait, side.frame});
    canvas.sprite({.sprite = cell.spriteFace, .position = side.portrait, .scale = {side.mirror, 1}});
    canvas.sprite({"sNamePlate"_sprite, side.portrait + namePlateOffset, side.frame});
    drawName(canvas, side.portrait + nameOffset, cell);
    if (stands) canvas.sprite({"sPickedStamp"_sprite, side.portrait + namePlateOffset, side.frame});
    canvas.sprite(
        {.sprite = "sCellCursor"_sprite, .position = cell.position, .frame = side.frame, .alpha = emphasis});
}

}  // namespace

void Picker::draw(Canvas& canvas) const {
    const double blink = 0.7 + 0.3 * pulse(game);
    drawSide(canvas, player1Side, *selected_, alreadySelect_, blink);
    // In the frame of player one's pick, the opponent's has not yet followed the mouse.
    if (alreadySelect_ && selected2_ != nullptr) {
        drawSide(canvas, opponentSide, *selected2_, alreadySelect2_, blink);
    } else {
        drawWaitingSide(canvas, opponentSide, selected2_);
    }
    const PromptFrame choosing = alreadySelect_ ? ChooseOpponent : ChooseFighter;
    canvas.sprite({"sSelectPrompt"_sprite, promptPlace, alreadySelect2_ ? Ready : choosing});
}

void Picker::listAtlases(AtlasSet& atlases) const {
    atlases.insert({plainPortrait()->atlas, "sNamePlate"_sprite->atlas});
}

}  // namespace skyclash
