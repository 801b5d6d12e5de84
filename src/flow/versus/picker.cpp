// How clicks become picks.
#include "flow/versus/picker.h"

#include "common/sounds.h"

namespace skyclash {
namespace {

constexpr int debounceTimer = 0;
/// Long enough that a double click does not pick both sides.
constexpr int debounceFrames = 10;

}  // namespace

void Picker::update() {
    position = game.mousePosition();
    // This finds a cell even when the mouse is far from the row, so an open side has something to
    // show; covers() below decides whether a click counts.
    const CharacterCell& hovered = nearestCell(room(), position);
    if (!alreadySelect_) {
        selected_ = &hovered;
    } else if (!alreadySelect2_) {
        selected2_ = &hovered;
    }

    // A release within the debounce is dropped, not kept for later. Any other release starts the
    // debounce, even one that misses the cells, and onTimer ends it.
    if (!canSelect_ || !game.input().pointers().mouseButton().released) return;
    canSelect_ = false;
    setTimer(debounceTimer, debounceFrames);
    if (hovered.covers(position)) click(hovered);
}

void Picker::pickOpponent(const CharacterCell& cell) {
    selected2_ = &cell;
    alreadySelect2_ = true;
    global.player2Character = cell.row.Character2;
    game.play(soundSelect);
}

void Picker::stepBack() {
    (alreadySelect2_ ? alreadySelect2_ : alreadySelect_) = false;
}

void Picker::click(const CharacterCell& cell) {
    if (!cell.mayBePicked()) {
        if (global.enemieUnlocked >= 1) game.play(soundSelect);
    } else if (alreadySelect_) {
        // Also reached when both picks stand, so a further click replaces the opponent and leaves
        // player one's pick alone.
        pickOpponent(cell);
    } else {
        pickPlayer1(cell);
    }
}

void Picker::pickPlayer1(const CharacterCell& cell) {
    selected_ = &cell;
    alreadySelect_ = true;
    global.player1Character = cell.row.Character1;
    game.play(soundSelect);
}

Picker& pickerOf(const Game& game) {
    return *game.room().first<Picker>(objSelect1);
}

}  // namespace skyclash
