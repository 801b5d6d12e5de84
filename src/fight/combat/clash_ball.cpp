// The clash ball and the markers last until neither fighter's clash flag is set, and the ball no longer
// than both sides have something in the clash.
#include "fight/combat/clash_ball.h"

#include "fight/combat/projectile_types.h"
#include "fight/draw_layers.h"
#include "fight/fighter/player/player_fighter.h"

namespace skyclash {
namespace {

constexpr double gapForFullSize = 290;

class ClashPiece final : public GameObject {
public:
    ClashPiece(Game& owner, const ObjectType& object, Vec2 at, Fighter& either)
        : GameObject(owner, object, at, draw_layer::impact), either_(either) {}

    void update() override {
        if (!either_.clash && !either_.foe().clash) destroy();
        if (is(objClash) && alive() && !bothSidesInIt()) endWithoutALoss();
        if (!is(objClash2)) return;
        if (const Instance* ball = room().first(objClash)) position.x = ball->position.x;
    }

private:
    bool bothSidesInIt() const {
        return room().exists(objSpecial_Parent) && room().exists(objSpecial2_Parent);
    }

    /// A side whose every piece has gone (its caster has started another special, say) cannot win the
    /// clash: the ball would drift on and strike with nothing behind it. The clash ends with no loser.
    void endWithoutALoss() {
        either_.clash = either_.foe().clash = false;
        destroy();
    }

    Fighter& either_;
};

}  // namespace

void placeClashBall(Fighter& player1, Vec2 at) {
    const double size = asPlayer(player1).size / gapForFullSize;
    ClashPiece& ball = player1.game.create<ClashPiece>(objClash, at, player1);
    ball.sprite = "sClash"_sprite;
    ball.imageSpeed = player1.game.perSecond(15);
    ball.scale = {size, size};
}

Instance& placeClashMarker(Fighter& caster, Vec2 at) {
    return caster.game.create<ClashPiece>(projectilesOf(caster.side).marker, at, caster);
}

}  // namespace skyclash
