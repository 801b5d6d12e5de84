// A special's projectile: what a move fires, and the pieces that it is made of.
#pragma once

#include <optional>

#include "fight/combat/projectile_types.h"

namespace skyclash {

/// For a rule that may hold on one side of the caster only.
enum class Firing { Never, Left, Right, BothWays };

/// What a special fires. Offsets are from the caster, with x toward the side that it fires to.
struct Shot {
    enum class Kind {
        Beam,    ///< A head, a trail and a glow. It passes through its victim and hurts while it touches.
        Blast,   ///< A head alone. It hurts once.
        Sphere,  ///< A blast with a mask smaller than its picture.
    };
    /// Overrides parts of the head's velocity, which bends its flight away from its aim.
    struct Thrust {
        Firing when = Firing::Never;
        double forward = 10;
        std::optional<double> down;
    };
    /// What is different when it is fired to the left.
    struct Left {
        Sprite head = nullptr;
        std::optional<Vec2> headAt;
        std::optional<Vec2> glowAt;
        Vec2 scale{1, 1};
        std::optional<double> angle;
    };

    Kind kind = Kind::Beam;
    Sprite head = nullptr;
    Sprite glow = nullptr;
    Sprite trail = nullptr;
    Vec2 headAt{29, 0};
    Vec2 glowAt{30, 0};
    Left left;
    Thrust thrust;
    Firing flash = Firing::BothWays;
};

inline constexpr Vec2 mirrored{-1, 1};
inline constexpr Vec2 turnedAround{-1, -1};

/// Releases a shot on the foe's side of the caster, aimed at where the foe is now.
void fire(Fighter& caster, Slot slot, const Shot& shot);

/// A head, glow or trail. When it touches one of the other side's, a beam clash begins.
class ProjectilePiece : public GameObject {
public:
    void onCollision(Instance& other) override;

    bool hasAura = true;  ///< It is part of a beam.

protected:
    ProjectilePiece(Fighter& firedBy, const ObjectType& object, Vec2 at, Sprite look, int drawLayer);

    /// A clash's winner keeps its flag until its next launch, so it takes both flags to tell.
    bool clashing() const { return caster.clash && caster.foe().clash; }

    Fighter& caster;
};

}  // namespace skyclash
