// The default fighter's forms: what each brings and what it costs to keep.
#include "fight/fighter/player/default_fighter.h"

#include "fight/fighter/player/default_character.h"

namespace skyclash {
namespace {

struct Form {
    double multiplier;  ///< Of ki and its cap, on reaching the form.
    double kiDrain;     ///< A frame, like the two below.
    double overloadedKiDrain;
    double overloadedLifeDrain;
};

// Indexed by `form`, with the base form in row 0. Multipliers compound: a cap of 100 becomes 200,
// 400 and then 2000.
constexpr std::array<Form, 4> forms{{
    {1, 0, 0.15, 0.2},
    {2, 1, 1, 0.3},
    {2, 3, 4, 0.45},
    {5, 17, 18, 0.6},
}};
constexpr int lastForm = forms.size() - 1;

constexpr double transformShake = 1;
// Taken off each frame outside the charge state, so a full build-up of 100 lasts about 182 frames.
constexpr double overloadDecay = 0.55;
const Colour overloadTint = Colour::fromHsv(0, 100, 255);

}  // namespace

// The saved caps must be in place before `startFresh`, which fills life and ki from them. Clamping
// `formMax` keeps `form` inside the table.
DefaultFighter::DefaultFighter(Game& owner, Vec2 at) : PlayerFighter(owner, defaultCharacter, at) {
    if (!inVersus()) {
        maxPL = global.maxPL;
        maxHP = global.maxHP;
    }
    formMax = std::min(global.formMax, lastForm);
    startFresh();
    global.hp = global.maxHP;
    global.hpGUI = percentage(global.hp, maxHP);
}

void DefaultFighter::updateForm() {
    gainForm();
    if (state != moves.charge && above(kiOverride, 0)) kiOverride -= overloadDecay;

    const bool formIsFree = state == states.win || state == states.clash || inSpecial();
    // `actualPL` is still last frame's value here. During a win, clash or special, a higher form
    // neither pays nor drops.
    if (form == 0 || (!formIsFree && above(actualPL, global.basePL))) {
        payUpkeep();
    } else if (!formIsFree) {
        dropForm();
    }
    global.hpGUI = percentage(global.hp, maxHP);
}

// `transform` comes first because it raises `form`, in versus too; the multiplier read is the new
// form's.
void DefaultFighter::gainForm() {
    if (!transform(transformShake) || inVersus()) return;
    maxPL *= forms.at(form).multiplier;
    ki *= forms.at(form).multiplier;
}

void DefaultFighter::payUpkeep() {
    tint = Override ? overloadTint : colours::white;
    if (inVersus()) return;
    const Form& upkeep = forms.at(std::min(form, lastForm));
    ki -= Override ? upkeep.overloadedKiDrain : upkeep.kiDrain;
    if (!Override) return;
    hp -= upkeep.overloadedLifeDrain;
    global.hp -= upkeep.overloadedLifeDrain;
}

// Falls to the base form from any height. Restoring the saved cap undoes all the multipliers at
// once.
void DefaultFighter::dropForm() {
    form = 0;
    if (inVersus()) return;
    ki = global.basePL;
    maxPL = global.maxPL;
}

}  // namespace skyclash
