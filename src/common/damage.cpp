// The damage rule.
#include "common/damage.h"

#include <cmath>

#include "runtime/real.h"

namespace skyclash {

DamageRecord damageRule(double percent, double attackerPower, double defenderPower, double defenderMaxLife) {
    constexpr double scratch = 0.01;
    const double base = share(defenderMaxLife, percent);
    const double gap = std::abs(attackerPower - defenderPower);
    const double gapShare = share(base, gap);
    const bool stronger = above(attackerPower, defenderPower);
    // For 10 percent of a life of 200, power 50 against 30 gives 20 + 4 = 24, and 30 against 50
    // gives 20 - 4 = 16. A gap over 100 turns the weaker side's amount negative, and the scratch
    // replaces it.
    const double amount = stronger ? base + gapShare : base - gapShare;
    return {below(amount, 0) ? scratch : amount, gap, gapShare, stronger};
}

}  // namespace skyclash
