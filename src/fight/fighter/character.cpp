// The timers, the tilt and the picture of a fighter of either side.
#include "fight/fighter/character.h"

#include "fight/combat/projectile_types.h"
#include "fight/draw_layers.h"
#include "fight/fighter/pose_manner.h"

namespace skyclash {
namespace {

// Supplies the steps from which a fighter's update is built: timers reopen its moves, act runs the
// state and shows the resulting pose, and the tilt follows the foe or the fighter's own beam
// heads. The character's tables supply the specials and the pictures for each form. They are held
// by reference, as is the intake, so both must outlive the fighter.
constexpr double halfTurn = 180;

// A choice of -1, or one past the end of the list, leaves the slot alone.
void choose(const State*& slot, const std::vector<const State*>& specials, int choice) {
    if (choice >= 0 && choice < std::ssize(specials)) slot = specials[choice];
}

}  // namespace

CharacterFighter::CharacterFighter(Game& owner, const Character& character, Vec2 at,
                                   const SideStates& sideStates, const Intake& intake)
    : Fighter(owner, character.object, at,
              character.object.is(objPlayer1) ? draw_layer::player1 : draw_layer::player2, sideStates),
      character_(character),
      intake_(intake) {
    moves = character.moves;
    collisionPartners = intake.partners();
    // The choices are empty here because specialChoices is pure virtual and can't be called during
    // construction. The form list must have at least one entry.
    character.forms.front().show(*this, action, {});
}

void CharacterFighter::onTimer(int timer) {
    switch (static_cast<Timer>(timer)) {
        case Timer::Reload: canShoot = true; break;
        case Timer::ComboWindow:
            canAttack = true;
            // Only the first hit stays open, so a chain that ran out of time starts over.
            canAttack2 = canAttack3 = false;
            combo = 0;
            break;
        case Timer::BeamGate: canHurt = true; break;
        case Timer::Teleport: canTeleport = true; break;
        case Timer::BlockStun:
            canHurt = true;
            // The control is read as the stun ends, so a block still held goes straight on.
            state = blockControl().held ? states.block : states.steered;
            break;
        default: break;
    }
}

// Only the forms that this fight can show: the present one, those within reach, and the first, to which a
// knock-out returns.
void CharacterFighter::listAtlases(AtlasSet& atlases) const {
    for (int each = 0; each < std::ssize(character_.forms); ++each) {
        if (each == form || each <= formMax) character_.forms[each].listAtlases(atlases);
    }
}

void CharacterFighter::tiltBody() {
    if (grounded || state == states.win || state == states.dead) {
        angle = 0;
    } else if (inSpecial() || state == states.clash) {
        tiltAlongHeads();
    } else if (hasFoe()) {
        // A foe straight to the left lies at 180 degrees, and taking off the half turn gives 0, so
        // the picture stays level. In the air with no foe, the old angle stays.
        angle = directionTo(position, foe().position) - (foeIsRight() ? 0 : halfTurn);
    }
}

void CharacterFighter::tiltAlongHeads() {
    forEachHead(room(), side, [this](const HeadKind& kind, const Instance& head) {
        // In a clash any head of this side counts; otherwise only that of the special in progress.
        // If several match, the last one visited sets the angle.
        if (state != states.clash && !inSpecial(kind.slot)) return;
        angle = head.angle - (kind.fired == leftward ? halfTurn : 0);
    });
}

void CharacterFighter::updateHudRatios() {
    kiGUI = percentage(ki, kiCap());
    hpGUI = percentage(hp, maxLife());
}

void CharacterFighter::fillSpecialSlots() {
    const auto [first, second] = specialChoices();
    choose(moves.form0special1, character_.firstSpecials, first);
    choose(moves.form0special2, character_.secondSpecials, second);
}

void CharacterFighter::act() {
    // The state goes first because it may change the action and the form that are read below.
    state->run(*this);

    // A single table serves every form. With several, a form outside them leaves the picture as it
    // was.
    const int table = character_.forms.size() == 1 ? 0 : form;
    if (table < 0 || table >= std::ssize(character_.forms)) return;
    applyPoseManner(*this);
    character_.forms[table].show(*this, action, specialChoices());
}

}  // namespace skyclash
