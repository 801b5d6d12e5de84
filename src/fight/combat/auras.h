// The dust, aura and roar of a charging fighter, and the burst of a transforming one.
#pragma once

#include "common/fighter.h"

namespace skyclash {

inline constexpr ObjectType objCharge1_Parent{"objCharge1_Parent"};
inline constexpr ObjectType objDust{"objDust", &objCharge1_Parent};
inline constexpr ObjectType objAura{"objAura", &objCharge1_Parent};
inline constexpr ObjectType objCharge2_Parent{"objCharge2_Parent"};
inline constexpr ObjectType objDust2{"objDust2", &objCharge2_Parent};
inline constexpr ObjectType objAura2{"objAura2", &objCharge2_Parent};
inline constexpr ObjectType objAuraExtra{"objAuraExtra"};

/// A charge effect in general: it lasts while its fighter charges, transforms or has the cinematic.
class ChargeEffect : public GameObject {
public:
    ChargeEffect(Game& owner, const ObjectType& object, const Fighter& charging, Vec2 offset = {});

    void update() override;

protected:
    const Fighter& fighter;
};

/// Makes the aura, and on the ground the dust, unless they are there. The aura keeps the form's roar
/// looping. All three end with the charge.
void keepChargeEffects(const Fighter& fighter);

/// Stops the roar of either side, as the fight freezes behind the pause menu. A fighter that still charges
/// when the fight goes on roars again.
void hushRoars(const Game& game);

/// Makes player one's transformation burst, unless it is there.
void keepBurst(const Fighter& player1);

}  // namespace skyclash
