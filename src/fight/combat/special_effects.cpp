// The cinematic's backdrop and the two flashes.
#include "fight/combat/special_effects.h"

#include <cmath>
#include <numbers>

#include "fight/combat/projectile_types.h"
#include "fight/draw_layers.h"
#include "fight/fight_mode.h"

namespace skyclash {
namespace {

/// The box around the room's part on the picture, turned as the picture turns it.
Box uprightBoxAround(const Box& area, double degrees) {
    const double turn = degrees * std::numbers::pi / 180;
    const double cosine = std::abs(std::cos(turn));
    const double sine = std::abs(std::sin(turn));
    const Vec2 half{(area.width() * cosine + area.height() * sine) / 2,
                    (area.width() * sine + area.height() * cosine) / 2};
    const Vec2 centre = area.centre();
    return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

/// How far a picture centred on `origin` must be stretched, at least, to cover `area`.
Vec2 stretchToCover(const Box& frame, Vec2 origin, const Box& area) {
    const auto reach = [](double needed, double has) { return std::max(needed / has, 1.0); };
    return {std::max(reach(origin.x - area.left, -frame.left), reach(area.right - origin.x, frame.right)),
            std::max(reach(origin.y - area.top, -frame.top), reach(area.bottom - origin.y, frame.bottom))};
}

class CinematicBackdrop final : public GameObject {
public:
    CinematicBackdrop(Game& owner, Vec2 at)
        : GameObject(owner, objSpecialWall, at, draw_layer::cinematicBackdrop) {
        sprite = "sSpecialWall"_sprite;
        imageSpeed = game.perSecond(15);
    }

    // The backdrop alone decides when it goes. The mode returns to running while the fighters update or
    // collide, after the director has placed this frame's view, so the close view lasts one frame longer
    // than the cinematic: the backdrop stays for that frame and goes with the close view, so that no frame
    // shows the arena bare in it.
    void update() override {
        if (const Fighter* caster = cinematicCaster(room())) position = caster->position;
        if (fightRuns(room()) && !viewClosedIn(room())) destroy();
    }

    // The backdrop is made to fit the close view, but the camera closes in only in the frame after the
    // move began, and the caster is then off the middle of the wide view: it stretches to whatever is on
    // the picture, so that no edge of the arena shows.
    void draw(Canvas& canvas) const override {
        SpriteDraw backdrop = picture();
        const Box onScreen = uprightBoxAround(room().areaOnScreen(), room().angleOnScreen());
        backdrop.scale = stretchToCover(sprite->bounds, position, onScreen);
        canvas.sprite(backdrop);
    }
};

class PulsingFlash final : public GameObject {
public:
    explicit PulsingFlash(Game& owner) : GameObject(owner, objFlash2, {}, draw_layer::flash) {
        sprite = "sFlash2"_sprite;
    }

    void update() override {
        constexpr double fade = 0.03;
        constexpr double peak = 0.9;
        alpha -= fade;
        if (atMost(alpha, 0)) alpha = peak;
        if (!room().exists(objSpecial_Parent) && !room().exists(objSpecial2_Parent)) destroy();
    }
};

class BriefFlash final : public GameObject {
public:
    explicit BriefFlash(Game& owner) : GameObject(owner, objFlash, {}, draw_layer::flash) {
        constexpr int life = 5;
        sprite = "sFlash"_sprite;
        setTimer(0, life);
    }

    void onTimer(int /*timer*/) override { destroy(); }
};

}  // namespace

void showCinematicBackdrop(Game& game, Vec2 at) {
    game.create<CinematicBackdrop>(at);
}

void showPulsingFlash(Game& game) {
    if (!game.room().exists(objFlash2)) game.create<PulsingFlash>();
}

void showBriefFlash(Game& game) {
    game.create<BriefFlash>();
}

}  // namespace skyclash
