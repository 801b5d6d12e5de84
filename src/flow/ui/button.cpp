// The one class behind every button: it lights up under the mouse and runs its row's action.
#include "flow/ui/button.h"

#include <algorithm>

namespace skyclash {
namespace {

constexpr double dimAlpha = 0.3;
// At this rate a full fade, from 0 to 1 or back, takes a tenth of a second.
constexpr double lightChangeASecond = 10;
constexpr Vec2 pushedIn{0, 1.5};

class Button final : public GameObject {
public:
    Button(Game& owner, const ButtonRow& row) : GameObject(owner, row.type, row.at), row_(row) {
        sprite = spriteNamed(row.picture);
    }

    void onMousePress() override { actOn(Trigger::Press); }
    void onMouseHold() override { actOn(Trigger::Hold); }
    void onMouseRelease() override { actOn(Trigger::Release); }

    void update() override {
        if (!passes(row_.isPresent)) destroy();
        alpha = passes(row_.hasEffect) ? 1 : dimAlpha;
        const bool inviting = passes(row_.hasEffect) && covers(game.mousePosition());
        const double change = game.perSecond(lightChangeASecond);
        // The sum is clamped after the step, so light_ stays within 0 to 1 and draw() can use it
        // directly as an alpha.
        light_ = std::clamp(light_ + (inviting ? change : -change), 0.0, 1.0);
        pushed_ = inviting && game.input().pointers().mouseButton().held;
    }

    void draw(Canvas& canvas) const override {
        const Vec2 at = pushed_ ? position + pushedIn : position;
        canvas.sprite({.sprite = sprite, .position = at, .alpha = alpha});
        if (light_ > 0) canvas.sprite({.sprite = sprite, .position = at, .frame = 1, .alpha = light_});
    }

private:
    // A row without a test passes it: with no isPresent the button stays, and with no hasEffect it
    // keeps its full alpha.
    bool passes(bool (*test)(const Game&)) const { return test == nullptr || test(game); }

    void actOn(Trigger trigger) const {
        // hasEffect is not asked here, so act must cope with a press on a dim button: stepArena,
        // for one, tests hasArena again before it moves.
        if (trigger == row_.trigger) row_.act(game);
    }

    // Held by reference, so the row must outlive the button; a temporary row would dangle.
    const ButtonRow& row_;
    double light_ = 0;
    bool pushed_ = false;
};

}  // namespace

void placeButton(Game& game, const ButtonRow& row) {
    game.create<Button>(row);
}

void placeButtons(Game& game, std::span<const ButtonRow> rows) {
    for (const ButtonRow& row : rows) placeButton(game, row);
}

}  // namespace skyclash
