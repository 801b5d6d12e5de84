// Which button the second cursor listens to, and what it does with a press.
#include "flow/versus/second_cursor.h"

#include "common/fonts.h"
#include "flow/versus/picker.h"

namespace skyclash {
namespace {

constexpr Vec2 padNoticePlace = opponentPortrait + Vec2{48, 113};
constexpr std::array announcedSlots{4, 5};

/// Whether the second player's button went down, or nothing when no gamepad gives them one.
/// A pad in slot 0, or else in slot 4, is player one's, which leaves the other player the Enter key.
std::optional<bool> selectButtonPressed(const Input& input) {
    const auto padPressed = [&input](int slot) { return input.pad(slot, PadButton::Face1).pressed; };
    if (input.padConnected(1)) return padPressed(1);
    if (input.padConnected(0) && input.padConnected(4)) return padPressed(4);
    if (input.padConnected(0)) return input.pressed(Key::Enter);
    if (input.padConnected(5)) return padPressed(5);
    if (input.padConnected(4)) return input.pressed(Key::Enter);
    return std::nullopt;
}

class SecondCursor final : public GameObject {
public:
    explicit SecondCursor(Game& owner)
        : GameObject(owner, objSelect2, nearestCell(owner.room(), opponentPortrait).position) {}

    void onKeyPress(Key key) override {
        if (key == Key::F1) game.goToNextRoom();
    }

    void update() override {
        Picker& picker = pickerOf(game);
        if (!picker.alreadySelect()) return;
        position = game.mousePosition();
        const CharacterCell& cell = nearestCell(room(), position);
        if (cell.covers(position) && cell.mayBePicked() && selects(cell)) picker.pickOpponent(cell);
    }

    void draw(Canvas& canvas) const override {
        Vec2 pen = padNoticePlace;
        for (const int slot : announcedSlots) {
            if (game.input().padConnected(slot)) canvas.text(pen, {&fontDefault}, "Gamepad ", slot);
            pen.y += fontDefault.lineHeight;
        }
    }

private:
    bool selects(const CharacterCell& cell) const {
        if (const auto pressed = selectButtonPressed(game.input())) return *pressed;
        // The picker has had this click too. All that is left is a change of mind within its debounce.
        const Picker& picker = pickerOf(game);
        return game.input().pointers().mouseButton().released && picker.alreadySelect2() &&
               picker.selected2() != &cell;
    }
};

}  // namespace

void placeSecondCursor(Game& game) {
    game.create<SecondCursor>();
}

}  // namespace skyclash
