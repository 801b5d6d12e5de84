// `objBase`, player one's own fighter: it has the saved strength, the chosen specials and three forms.
#pragma once

#include "fight/fighter/player/player_fighter.h"

namespace skyclash {

class DefaultFighter final : public PlayerFighter {
public:
    DefaultFighter(Game& owner, Vec2 at);

    SpecialChoices specialChoices() const override { return {global.special1, global.special2}; }

private:
    void updateForm() override;
    double powerLevel() const override { return kiAsPower(); }
    bool movesFreely() const override { return state != states.dead; }

    void gainForm();
    void payUpkeep();
    void dropForm();

    /// In versus everybody is equal: no saved strength, no multipliers, no drain.
    bool inVersus() const { return game.inRoom(RoomId::Fight_LocalVS); }
};

}  // namespace skyclash
