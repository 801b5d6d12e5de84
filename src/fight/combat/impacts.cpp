// The impact pictures and their speeds.
#include "fight/combat/impacts.h"

#include "fight/director/arena.h"
#include "fight/draw_layers.h"
#include "runtime/explosion.h"

namespace skyclash {
namespace {

// Each show function places a short-lived picture in the room, and an Impact removes itself when
// its animation ends, so callers keep no handle to it. The bullet burst is the exception: it is an
// Explosion added straight to the room.
class Impact final : public GameObject {
public:
    Impact(Game& owner, const ObjectType& object, Vec2 at, Sprite look, double picturesPerSecond)
        : GameObject(owner, object, at, draw_layer::impact) {
        sprite = look;
        imageSpeed = game.perSecond(picturesPerSecond);
    }

    void onAnimationEnd() override { destroy(); }
};

}  // namespace

void showSpark(Game& game, Vec2 at) {
    game.create<Impact>(objHit, at, "sHit"_sprite, 30);
}

// Shares objHit with the light spark, so only the sprite and speed differ.
void showHeavySpark(Game& game, Vec2 at) {
    game.create<Impact>(objHit, at, "sExplosion2"_sprite, 20);
}

void showBulletBurst(Game& game, Vec2 at) {
    const Explosion::Look look{"sBurst"_sprite, game.perSecond(24), 0.5, colours::yellow};
    game.room().add(std::make_unique<Explosion>(game.room(), at, look));
}

// Takes no height, because the picture always sits on the arena's floor.
void showGroundHit(Game& game, double x) {
    game.create<Impact>(objGroundHit, Vec2{x, arenaInterior.bottom}, "sGroundHit"_sprite, 16);
}

void showExplosion(Game& game, Vec2 at) {
    game.create<Impact>(objExplosion, at, "sExplosion"_sprite, 12);
}

}  // namespace skyclash
