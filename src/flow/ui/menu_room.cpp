// The menus' view, and the backdrop with its drifting sparks.
#include "flow/ui/menu_room.h"

#include <cmath>
#include <numbers>

#include "common/menu_view.h"
#include "common/sounds.h"

namespace skyclash {
namespace {

constexpr int backdropLayer = -1;
constexpr int sparkCount = 22;

double secondsInRoom(const Game& game) {
    // perSecond turns a rate per second into a step per frame, so a count of frames comes out as
    // the seconds they last.
    return game.perSecond(static_cast<double>(game.room().frameNumber()));
}

class Backdrop final : public GameObject {
public:
    Backdrop(Game& owner, Sprite backdrop) : GameObject(owner, objBackGround, {}, backdropLayer) {
        sprite = backdrop;
    }

    void update() override { position = {}; }

    void draw(Canvas& canvas) const override {
        canvas.sprite(picture());
        // The same seed in every frame gives each spark its own lasting lane, pace and size.
        Random traits(room().number);
        for (int spark = 0; spark < sparkCount; ++spark) drawSpark(canvas, traits);
    }

    void listAtlases(AtlasSet& atlases) const override {
        // The sparks' sprite is drawn without being this object's own sprite, so its atlas is
        // named here too.
        atlases.insert({sprite->atlas, "sSpark"_sprite->atlas});
    }

private:
    // Asks traits for four numbers, in this order: lane, duration, starting point, size. The
    // sparks share one sequence, so an extra call or a different order would change the look of
    // the others as well.
    void drawSpark(Canvas& canvas, Random& traits) const {
        constexpr double quickestRise = 9;  // Seconds from the bottom to the top.
        constexpr double sway = 14;
        const double lane = menuView.left + traits.upTo(menuView.width());
        const double duration = quickestRise + traits.upTo(quickestRise);
        // The share of the climb done, from 0 up to 1. With a start of 0.5 and a duration of 10,
        // after 7 seconds it is fmod(1.2, 1) = 0.2: the spark has wrapped and is on its next
        // climb.
        const double risen = std::fmod(traits.upTo(1) + secondsInRoom(game) / duration, 1);
        const double size = 0.4 + traits.upTo(0.6);
        // The alpha is 0 at both ends of the climb and 1 halfway, which hides the jump from the
        // top back to the bottom.
        canvas.sprite({.sprite = "sSpark"_sprite,
                       .position = {lane + sway * std::sin(risen * duration), menuView.bottom * (1 - risen)},
                       .scale = {size, size},
                       .alpha = std::sin(risen * std::numbers::pi)});
    }
};

}  // namespace

void openMenu(Game& game, Sprite backdrop) {
    Room& room = game.room();
    room.size = menuSize;
    room.view() = {.visible = true,
                   .position = {menuView.left, menuView.top},
                   .size = {menuView.width(), menuView.height()}};
    game.create<Backdrop>(backdrop);
}

void decorate(Game& game, Sprite picture, Vec2 at, int frame) {
    auto& decoration = game.create<GameObject>(objDecoration, at);
    decoration.sprite = picture;
    decoration.imageIndex = frame;
}

void clickThroughTo(Game& game, RoomId room) {
    game.playAlways(soundSelect);
    game.goTo(room);
}

void resetRounds(Globals& global) {
    global.round1 = true;
    global.round2 = false;
    global.round3 = false;
}

double pulse(const Game& game) {
    constexpr double radiansASecond = 5;
    // Maps the cosine's -1 to 1 onto 0 to 1. It starts at 1 on frame 0 and repeats after 2 pi / 5,
    // about 1.26 seconds.
    return (1 + std::cos(secondsInRoom(game) * radiansASecond)) / 2;
}

}  // namespace skyclash
