// The cinematic's backdrop and the two flashes.
#include "fight/combat/special_effects.h"

#include "fight/combat/projectile_types.h"
#include "fight/draw_layers.h"
#include "fight/fight_mode.h"

namespace skyclash {
namespace {

class CinematicBackdrop final : public GameObject {
public:
    CinematicBackdrop(Game& owner, Vec2 at)
        : GameObject(owner, objSpecialWall, at, draw_layer::cinematicBackdrop) {
        sprite = "sSpecialWall"_sprite;
        imageSpeed = game.perSecond(15);
    }

    void update() override {
        if (const Fighter* caster = cinematicCaster(room())) position = caster->position;
        if (fightRuns(room())) destroy();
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
