// The four rows of the customisation panel, each a label between a minus and a plus button.
#include "flow/story/customisation.h"

#include <algorithm>

#include "common/fonts.h"
#include "flow/story/showcase.h"
#include "flow/ui/button.h"
#include "flow/ui/menu_room.h"

namespace skyclash {
namespace {

// Shows the player's saved choices as rows and lets buttons step each of them up or down. A press
// runs step, which asks canStep for the limits and then hands the change to game.save. The labels
// hold no copy of a value: ChoiceLabel reads it from the globals on each draw, so a step shows
// without any message between button and label. Both tables take their places from the same row
// constants, so a row moves as a whole.
constexpr Vec2 panelPlace{152, 244};
constexpr Vec2 figurePlace{26, 200};
constexpr Vec2 hairRow{254, 136};
constexpr Vec2 clothesRow{254, 212};
constexpr Vec2 special1Row{254, 288};
constexpr Vec2 special2Row{254, 364};

// From the middle of a row.
constexpr double buttonDistance = 105;
constexpr Vec2 iconOffset{-66, 0};
constexpr Vec2 nameOffset{0, -13};
// Shifts the name and the pips right on a row with icons, since the icon takes up the left side.
constexpr Vec2 roomForIcon{19, 0};
constexpr Vec2 pipsOffset{0, 12};
constexpr double pipSpacing = 13;

using Name = std::string_view;
// The size comes from the highest value, so that every value from 0 to the last has an entry. One
// name too many does not compile, but one too few leaves an empty name at the end.
constexpr std::array<Name, lastHairStyle + 1> hairNames{"Shaved", "Top-knot", "Long Braid", "Swept Bob"};
constexpr std::array<Name, lastClothesStyle + 1> clothesNames{"Training Vest", "Sky Coat", "Crimson Armour"};
constexpr std::array<Name, lastSpecial1 + 1> special1Names{"Special Wave", "Punch Wave", "Eternal Sunshine",
                                                           "Special Wave x10", "Death Explosion"};
constexpr std::array<Name, lastSpecial2 + 1> special2Names{"Purity Bomb", "Shooting Stream", "Corvash Strike",
                                                           "Final Stream"};

struct LabelRow {
    ObjectType type;
    const Choice& choice;
    Vec2 at;
    std::span<const Name> names;
    std::string_view icons;  ///< A sprite with one frame for each value, if the row has icons.
};

// In the order of the frames of `sChoicePlate`.
constexpr std::array<LabelRow, 4> labels{{
    {{"objStoryHair"}, hairChoice, hairRow, hairNames},
    {{"objStoryRopa"}, clothesChoice, clothesRow, clothesNames},
    {{"objStorySpecial1"}, special1Choice, special1Row, special1Names, "sSpecial1Emblem"},
    {{"objStorySpecial2"}, special2Choice, special2Row, special2Names, "sSpecial2Emblem"},
}};

// Draws one row: the icon if there is one, the name of the chosen value, and a pip for each value.
// A null sprite marks a row without icons.
class ChoiceLabel final : public GameObject {
public:
    ChoiceLabel(Game& owner, const LabelRow& row) : GameObject(owner, row.type, row.at), row_(row) {
        if (!row.icons.empty()) sprite = spriteNamed(row.icons);
    }

    void draw(Canvas& canvas) const override {
        // The choice holds a pointer to a member of the globals, so one class serves all four
        // rows.
        const int chosen = global.*row_.choice.value;
        const Vec2 middle = sprite == nullptr ? position : position + roomForIcon;
        canvas.sprite({sprite, position + iconOffset, chosen});
        canvas.text(middle + nameOffset, {.font = &font1, .align = Align::Centre}, row_.names[chosen]);
        for (int value = 0; value <= row_.choice.last; ++value) {
            // Centres the pips on the row. With a last value of 3 they stand at -19.5, -6.5, 6.5
            // and 19.5; dividing by 2 instead of 2.0 would push them half a step to the right.
            const Vec2 along{(value - row_.choice.last / 2.0) * pipSpacing, 0};
            canvas.sprite({"sChoicePip"_sprite, middle + pipsOffset + along, pipFrame(value)});
        }
    }

    // The pips are drawn by name and are not this object's sprite, so their atlas has to be added
    // by hand.
    void listAtlases(AtlasSet& atlases) const override {
        GameObject::listAtlases(atlases);
        atlases.insert("sChoicePip"_sprite->atlas);
    }

private:
    enum PipFrame { Locked, Open, Chosen };

    PipFrame pipFrame(int value) const {
        // The chosen value is tested first, because it would otherwise pass as merely open.
        if (value == global.*row_.choice.value) return Chosen;
        return value <= global.*row_.choice.unlocked ? Open : Locked;
    }

    // Refers into the labels table, which lives as long as the program. A row built on the stack
    // would dangle.
    const LabelRow& row_;
};

// Only the sign of By picks the limit, so this is right for steps of one. Going up, the lower of
// the two bounds counts: at value 1 with 1 unlocked and a last value of 3, plus has no effect.
template <const Choice& Stepped, int By>
bool canStep(const Game& game) {
    const int value = game.global.*Stepped.value;
    return By < 0 ? value > 0 : value < std::min(game.global.*Stepped.unlocked, Stepped.last);
}

template <const Choice& Stepped, int By>
void step(Game& game) {
    if (canStep<Stepped, By>(game)) game.save.step(Stepped, By);
}

// The choice and the direction are template arguments, so step and canStep become plain functions
// that need no captured data and fit in a constexpr table. By also sets the side: for hairRow the
// minus stands at x 149 and the plus at 359.
template <const Choice& Stepped, int By>
constexpr ButtonRow stepper(std::string_view name, Vec2 row, Trigger trigger = Trigger::Release) {
    return {.type = {name},
            .picture = By < 0 ? "sMinusButton" : "sPlusButton",
            .at = row + Vec2{By * buttonDistance, 0},
            .trigger = trigger,
            .act = step<Stepped, By>,
            .hasEffect = canStep<Stepped, By>};
}

constexpr std::array buttons{
    stepper<hairChoice, -1>("objHairMinus", hairRow),
    stepper<hairChoice, +1>("objHairPlus", hairRow),
    stepper<clothesChoice, -1>("objRopaMinus", clothesRow),
    stepper<clothesChoice, +1>("objRopaPlus", clothesRow),
    stepper<special1Choice, -1>("objSpecial1Minus", special1Row),
    stepper<special1Choice, +1>("objSpecial1Plus", special1Row, Trigger::Press),
    stepper<special2Choice, -1>("objSpecial2Minus", special2Row),
    stepper<special2Choice, +1>("objSpecial2Plus", special2Row),
};

}  // namespace

void placeCustomisation(Game& game) {
    decorate(game, "sFighterPanel"_sprite, panelPlace);
    placeShowcase(game, figurePlace);
    // The plate number rises with the rows, so reordering the labels table also changes which
    // plate frame each row gets.
    for (int plate = 0; const LabelRow& row : labels) {
        decorate(game, "sChoicePlate"_sprite, row.at, plate++);
        game.create<ChoiceLabel>(row);
    }
    placeButtons(game, buttons);
}

}  // namespace skyclash
