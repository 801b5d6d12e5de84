// A hitbox's short life. One that lands is removed by its victim, so only a miss is ever heard.
#include "fight/combat/hitbox.h"

#include "fight/draw_layers.h"
#include "fight/fight_mode.h"

namespace skyclash {
namespace {

// release puts a Hitbox in front of the striker and starts its life timer. If nothing removes it
// before the timer runs out, onTimer plays the miss sound and destroys it. The HitboxType decides
// how long it lives, whether it follows the striker's angle and whether a cinematic ends it.
constexpr int lifeTimer = 0;
constexpr int missPriority = 0;

class Hitbox final : public GameObject {
public:
    Hitbox(Game& owner, const Fighter& striker, const Strike& strike)
        : GameObject(owner, strike.object, striker.ahead(strike.ahead) - Vec2{0, strike.above},
                     draw_layer::smear),
          striker_(striker),
          kind_(strike.object) {
        sprite = strike.sprite;
        imageSpeed = strike.pace.atFrameRate(game.frameRate);
        scale.x = striker.scale.x;
        if (kind_.tilt != HitboxType::Tilt::None) angle = striker.angle;
        setTimer(lifeTimer, kind_.life);
    }

    void onTimer(int /*timer*/) override {
        game.play(kind_.missSound, missPriority);
        destroy();
    }

    void update() override {
        // Going this way skips onTimer, so a strike cut short by a cinematic makes no miss sound.
        if (kind_.inCinematic == HitboxType::InCinematic::Vanishes && !fightRuns(room())) destroy();
        if (kind_.tilt == HitboxType::Tilt::EveryFrame) angle = striker_.angle;
    }

private:
    const Fighter& striker_;
    const HitboxType& kind_;
};

}  // namespace

Instance* release(const Fighter& striker, const Strike& strike) {
    // The check is per object, so hitboxes of different types can be out together.
    if (striker.room().exists(strike.object)) return nullptr;
    return &striker.game.create<Hitbox>(striker, strike);
}

}  // namespace skyclash
