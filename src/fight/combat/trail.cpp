// How a trail keeps up with its head or with the clash ball, and how it is drawn.
#include "fight/combat/trail.h"

#include <algorithm>

#include "fight/combat/clash_ball.h"
#include "fight/draw_layers.h"

namespace skyclash {
namespace {

constexpr double markerLead = 180;
constexpr double growthInClash = 0.4;
constexpr double hiddenByGlow = 8;  // A gap this short between the glow and the trail cannot be seen.

}  // namespace

Trail::Trail(Game& /*owner*/, Fighter& firedBy, const HeadKind& kind, const Instance& head, Sprite look)
    : ProjectilePiece(firedBy, kind.trail, head.position, look, draw_layer::trail), kind_(kind) {
    angle = head.angle;
}

void Trail::update() {
    if (clashing()) {
        followBall();
    } else {
        followHead();
    }
}

// The picture always runs from the caster's hands, and in a clash always up to the ball, although the
// part that hurts may start further out or lag behind.
void Trail::draw(Canvas& canvas) const {
    const Instance* glow = room().first(projectilesOf(caster.side).glow);
    const Vec2 hands = glow != nullptr ? glow->position : position;
    if (const Instance* ball = room().first(objClash); ball != nullptr && clashing()) {
        drawBetween(canvas, hands, ball->position);
        return;
    }
    if (length(position - hands) > hiddenByGlow) drawBetween(canvas, hands, position);
    canvas.sprite(picture());
}

void Trail::followHead() {
    const Instance* head = room().first(kind_.head);
    if (head == nullptr) {
        destroy();
        return;
    }
    // Measured along the trail: a head fired at a foe overhead may well fly back past its starting x.
    const bool headIsAhead = above(dot(head->position - position, heading(angle)), 0);
    if (headIsAhead && !touches(*head)) scale.x += kind_.growth;
}

void Trail::followBall() {
    const Instance* ball = room().first(objClash);
    if (ball == nullptr) {
        destroy();
        return;
    }
    const Instance* marker = room().first(projectilesOf(caster.side).marker);
    if (marker == nullptr) marker = &placeClashMarker(caster, position + Vec2{markerLead * kind_.fired, 0});
    if (!touches(*ball) && sign(ball->position.x - marker->position.x) == kind_.ballSide)
        scale.x += growthInClash;
    scale.x = std::max(scale.x, 0.0);
}

void Trail::drawBetween(Canvas& canvas, Vec2 from, Vec2 to) const {
    canvas.sprite(
        {sprite, from, frame(), {length(to - from) / sprite->bounds.width(), 1}, directionTo(from, to)});
}

}  // namespace skyclash
