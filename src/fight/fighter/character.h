// A character on one side of the fight, and the fighter that is built from its tables.
#pragma once

#include <vector>

#include "common/fighter.h"
#include "fight/combat/intake.h"
#include "fight/fighter/fighter_objects.h"
#include "fight/fighter/picture_table.h"

namespace skyclash {

struct Character {
    const ObjectType& object;
    MoveSlots moves;
    /// The specials that the two slots are chosen from. Only the default fighter has more than one each.
    std::vector<const State*> firstSpecials;
    std::vector<const State*> secondSpecials;
    /// A table for each form, or a single one for all.
    std::vector<PictureTable> forms;
};

/// The steps that the updates of both sides are made of.
class CharacterFighter : public Fighter {
public:
    virtual SpecialChoices specialChoices() const = 0;

    void onTimer(int timer) override;
    void onCollision(Instance& other) override { intake_.take(*this, other); }
    void listAtlases(AtlasSet& atlases) const override;

    /// The key or gamepad button that holds a block.
    virtual ButtonState blockControl() const = 0;

protected:
    CharacterFighter(Game& owner, const Character& character, Vec2 at, const SideStates& sideStates,
                     const Intake& intake);

    void tiltBody();
    void updateHudRatios();
    /// A choice outside the character's lists leaves the slot as it was.
    void fillSpecialSlots();
    /// Runs the state, then shows the pose that it chose.
    void act();

private:
    void tiltAlongHeads();

    const Character& character_;
    const Intake& intake_;
};

}  // namespace skyclash
