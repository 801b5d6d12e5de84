// The damage rule, and the record in which a move leaves its result for the victim to read.
#pragma once

namespace skyclash {

/// One for each attacking side. Hitboxes and projectiles carry no amount: a contact takes whatever the
/// side's latest move wrote here.
struct DamageRecord {
    double damage = 0;        ///< The life that a contact takes.
    double kiDamage = 0;      ///< The power gap, without its sign.
    double damageAux = 0;     ///< The gap's share of the amount.
    bool damageBool = false;  ///< The attacker is the stronger.
};

/// `percent` of the defender's maximum life, and one percent more or less of that for each point of
/// power that the attacker has over or under the defender. A hopeless attack still scratches.
DamageRecord damageRule(double percent, double attackerPower, double defenderPower, double defenderMaxLife);

}  // namespace skyclash
