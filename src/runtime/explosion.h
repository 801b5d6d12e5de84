// The one-shot explosion: it plays once over everything else, and touches nothing.
#pragma once

#include <limits>

#include "runtime/instance.h"

namespace skyclash {

inline constexpr ObjectType explosionEffect{"explosionEffect"};

class Explosion final : public Instance {
public:
    struct Look {
        Sprite sprite;
        double imageSpeed;
        double size;
        Colour colour;
    };

    Explosion(Room& home, Vec2 at, const Look& look)
        : Instance(home, explosionEffect, at, std::numeric_limits<int>::max()) {
        sprite = look.sprite;
        imageSpeed = look.imageSpeed;
        scale = {look.size, look.size};
        tint = look.colour;
    }

    void onAnimationEnd() override { destroy(); }
};

}  // namespace skyclash
