// A named character under player one's control. Its forms change its looks, and cost nothing to keep.
#pragma once

#include "fight/fighter/player/player_fighter.h"

namespace skyclash {

class RosterFighter final : public PlayerFighter {
public:
    enum class Power { FollowsKi, AlwaysFull };

    RosterFighter(Game& owner, const Character& character, Vec2 at, Power rule)
        : PlayerFighter(owner, character, at), rule_(rule) {
        formMax = static_cast<int>(character.forms.size()) - 1;
        startFresh();
    }

    SpecialChoices specialChoices() const override { return {}; }

private:
    void updateForm() override {
        constexpr double transformShake = 1.5;
        transform(transformShake);
        if (atMost(ki, 0)) form = 0;
    }
    double powerLevel() const override { return rule_ == Power::FollowsKi ? kiAsPower() : maxPL; }
    bool measuresGapAtTheWall() const override { return true; }

    Power rule_;
};

}  // namespace skyclash
