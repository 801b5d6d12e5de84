// Heads and origin glows, and the firing of a shot.
#include "fight/combat/projectile.h"

#include <algorithm>
#include <cmath>

#include "fight/combat/clash_ball.h"
#include "fight/combat/special_effects.h"
#include "fight/combat/trail.h"
#include "fight/draw_layers.h"
#include "fight/fight_mode.h"

namespace skyclash {
namespace {

constexpr double headSpeed = 10;
constexpr int secondsOfFlight = 4;
constexpr double picturesPerSecond = 15;

class Head final : public ProjectilePiece {
public:
    Head(Game& /*owner*/, Fighter& firedBy, const HeadKind& kind, Vec2 at, const Shot& shot)
        : ProjectilePiece(firedBy, kind.head, at, shot.head, draw_layer::projectile),
          kind_(kind),
          aura_(shot.trail) {
        hasAura = shot.kind == Shot::Kind::Beam;
        if (shot.kind == Shot::Kind::Sphere) mask = &"OrbaluneMask"_sprite->mask;
        moveToward(caster.foe().position, headSpeed);
        angle = direction;
        heading_ = direction;
        setTimer(trailTimer, 1);
        setTimer(lifeTimer, game.seconds(secondsOfFlight));
    }

    void onTimer(int timer) override {
        if (timer == trailTimer && hasAura) game.create<Trail>(caster, kind_, *this, aura_);
        if (timer == lifeTimer && caster.state != caster.states.clash) destroy();
    }

    /// Bends its flight away from its aim, for good.
    void thrust(Vec2 velocity) {
        setVelocity(velocity);
        heading_ = direction;
    }

    void update() override {
        // In a clash the ball stands in for the heads, and the clash states push them at one fighter or
        // the other. A head that outlives the clash goes on the way it was fired.
        visible = !clashing();
        if (visible) {
            speed = fightRuns(room()) ? headSpeed : 0;
            direction = heading_;
        }

        if (caster.state == caster.states.clash) return;
        const bool letGo = hasAura && caster.state != caster.states.hold(kind_.slot);
        if (letGo || !timerRunning(lifeTimer)) destroy();
    }

private:
    static constexpr int trailTimer = 0;
    static constexpr int lifeTimer = 1;

    const HeadKind& kind_;
    Sprite aura_;
    double heading_ = 0;
};

class Glow final : public ProjectilePiece {
public:
    Glow(Game& /*owner*/, Fighter& firedBy, Vec2 at, Sprite look)
        : ProjectilePiece(firedBy, projectilesOf(firedBy.side).glow, at, look, draw_layer::projectile) {}

    void update() override {
        const SideStates& states = caster.states;
        if (caster.state != states.special1Hold && caster.state != states.special2Hold &&
            caster.state != states.clash) {
            destroy();
        }
        forEachHead(room(), caster.side,
                    [this](const HeadKind& /*kind*/, const Instance& head) { angle = head.angle; });
    }
};

// With the foe straight above or below, player one fires to the left and the opponent to the right.
int firingSide(const Fighter& caster) {
    const bool right = caster.side == Side::Player1 ? caster.foeIsRight() : !caster.foeIsLeft();
    return right ? rightward : leftward;
}

bool applies(Firing rule, int side) {
    return rule == Firing::BothWays || rule == (side == leftward ? Firing::Left : Firing::Right);
}

Vec2 placed(const Fighter& caster, Vec2 offset, int side) {
    return caster.position + Vec2{offset.x * side, offset.y};
}

/// A head that started beyond a near foe would be aimed backward, and fly out through its caster.
/// That one starts halfway to the foe instead.
Vec2 startingPoint(const Fighter& caster, Vec2 offset, int side) {
    const Vec2 usual = placed(caster, offset, side);
    const Vec2 toFoe = caster.foe().position - usual;
    const bool aimsBackward = atLeast(-side * toFoe.x, std::abs(toFoe.y));
    return aimsBackward ? midpoint(caster.position, caster.foe().position) : usual;
}

void launchHead(Fighter& caster, const HeadKind& kind, const Shot& shot) {
    const Shot::Left changes = kind.fired == leftward ? shot.left : Shot::Left{};
    const Vec2 at = startingPoint(caster, changes.headAt.value_or(shot.headAt), kind.fired);
    Head& head = caster.game.create<Head>(caster, kind, at, shot);
    if (changes.head != nullptr) head.sprite = changes.head;
    head.scale = changes.scale;
    head.angle = changes.angle.value_or(head.angle);
    if (applies(shot.thrust.when, kind.fired)) {
        head.thrust({shot.thrust.forward * kind.fired, shot.thrust.down.value_or(head.velocity().y)});
    }
}

}  // namespace

void fire(Fighter& caster, Slot slot, const Shot& shot) {
    const int side = firingSide(caster);
    const auto isTheOne = [=](const HeadKind& kind) { return kind.slot == slot && kind.fired == side; };
    launchHead(caster, *std::ranges::find_if(projectilesOf(caster.side).heads, isTheOne), shot);
    if (shot.kind == Shot::Kind::Beam) {
        const Vec2 offset = side == leftward ? shot.left.glowAt.value_or(shot.glowAt) : shot.glowAt;
        caster.game.create<Glow>(caster, placed(caster, offset, side), shot.glow).angle =
            side == leftward ? 180 : 0;
    }
    if (applies(shot.flash, side)) showPulsingFlash(caster.game);
}

ProjectilePiece::ProjectilePiece(Fighter& firedBy, const ObjectType& object, Vec2 at, Sprite look,
                                 int drawLayer)
    : GameObject(firedBy.game, object, at, drawLayer), caster(firedBy) {
    sprite = look;
    imageSpeed = game.perSecond(picturesPerSecond);
    collisionPartners = projectilesOf(caster.side).clashesWith;
}

void ProjectilePiece::onCollision(Instance& other) {
    speed = 0;
    caster.clash = true;
    caster.state = caster.states.clash;
    if (caster.side == Side::Player1 && !room().exists(objClash)) {
        placeClashBall(caster, midpoint(position, other.position));
    }
}

}  // namespace skyclash
