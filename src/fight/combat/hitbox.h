// The melee hitboxes of both sides. The victim's intake picks its reaction by the hitbox's object.
#pragma once

#include "common/fighter.h"
#include "common/sounds.h"

namespace skyclash {

struct HitboxType : ObjectType {
    enum class Tilt { None, AtCreation, EveryFrame };
    enum class InCinematic { Vanishes, Stays };

    int life;   ///< In frames.
    Tilt tilt;  ///< When it takes its maker's angle.
    Sound missSound;
    InCinematic inCinematic = InCinematic::Vanishes;
};

// clang-format off
// Player one's.
inline constexpr HitboxType objHitbox        {{"objHitbox"},         10, HitboxType::Tilt::AtCreation, soundMiss1};
inline constexpr HitboxType objHitbox2       {{"objHitbox2"},        10, HitboxType::Tilt::AtCreation, soundMiss2};
inline constexpr HitboxType objHitbox3       {{"objHitbox3"},        10, HitboxType::Tilt::AtCreation, soundMiss3};
inline constexpr HitboxType objHitbox4       {{"objHitbox4"},        10, HitboxType::Tilt::AtCreation, soundMiss3};
inline constexpr HitboxType objHitboxSpecial {{"objHitboxSpecial"},  10, HitboxType::Tilt::None,       soundMiss1};
inline constexpr HitboxType objHitbox2Special{{"objHitbox2Special"}, 30, HitboxType::Tilt::None,       soundMiss2};
inline constexpr HitboxType objHitbox4Special{{"objHitbox4Special"}, 10, HitboxType::Tilt::None,       soundMiss3};

// The opponent's.
inline constexpr HitboxType objHitbox1       {{"objHitbox1"},        10, HitboxType::Tilt::AtCreation, soundMiss1};
inline constexpr HitboxType objPlayer2Hitbox2{{"objPlayer2Hitbox2"}, 10, HitboxType::Tilt::AtCreation, soundMiss2};
inline constexpr HitboxType objPlayer2Hitbox3{{"objPlayer2Hitbox3"}, 10, HitboxType::Tilt::EveryFrame, soundMiss3};
inline constexpr HitboxType objPlayer2Hitbox4{{"objPlayer2Hitbox4"}, 10, HitboxType::Tilt::AtCreation, soundMiss3,
                                              HitboxType::InCinematic::Stays};
inline constexpr HitboxType objHitbox1Special{{"objHitbox1Special"}, 10, HitboxType::Tilt::None,       soundMiss1};
inline constexpr HitboxType objPlayer2Hitbox2Special{{"objPlayer2Hitbox2Special"}, 10, HitboxType::Tilt::None,
                                                     soundMiss2};
inline constexpr HitboxType objPlayer2Hitbox4Special{{"objPlayer2Hitbox4Special"}, 10, HitboxType::Tilt::None,
                                                     soundMiss3, HitboxType::InCinematic::Stays};
// clang-format on

/// The hitbox that a move releases.
struct Strike {
    const HitboxType& object;
    Sprite sprite;  ///< Its mask is the hit area.
    double ahead = 0;
    double above = 0;
    Pace pace = perSecond(10);
};

/// Makes the hitbox, unless one of its object is still about: then the move swings at nothing.
Instance* release(const Fighter& striker, const Strike& strike);

}  // namespace skyclash
