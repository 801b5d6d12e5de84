// A beam's body, which stretches from where its head was fired toward the head.
#pragma once

#include "fight/combat/projectile.h"

namespace skyclash {

/// Its horizontal scale is its length, in widths of its picture.
class Trail final : public ProjectilePiece {
public:
    Trail(Game& owner, Fighter& firedBy, const HeadKind& kind, const Instance& head, Sprite look);

    void update() override;
    void draw(Canvas& canvas) const override;

private:
    void followHead();
    void followBall();
    void drawBetween(Canvas& canvas, Vec2 from, Vec2 to) const;

    const HeadKind& kind_;
};

}  // namespace skyclash
