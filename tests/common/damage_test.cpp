// The damage rule at its corners.
#include "common/damage.h"

#include <gtest/gtest.h>

namespace skyclash {
namespace {

TEST(DamageRule, FollowsThePowerGapAndNeverHeals) {
    const std::vector<std::pair<double, double>> damageByPower{
        {200, 8}, {300, 16}, {150, 4}, {100, 0}, {99, 0.01}};
    for (const auto& [power, damage] : damageByPower) {
        EXPECT_DOUBLE_EQ(damageRule(4, power, 200, 200).damage, damage) << "at power " << power;
    }
}

}  // namespace
}  // namespace skyclash
