// Applies a row of an intake table to a fighter.
#include "fight/combat/intake.h"

#include <algorithm>

#include "common/sounds.h"
#include "fight/combat/impacts.h"
#include "fight/combat/projectile.h"
#include "fight/fight_mode.h"

namespace skyclash {
namespace {

// Intake::take finds the table row for whatever touched the victim, uses up the contact in absorb,
// then applies either the blocked or the hit half of the row. Both halves charge life and ki
// through pay and start a recovery timer before they change the victim's state. A clash ball goes
// through loseClash first and is never blocked. A beam survives its contacts and hurts in ticks,
// gated by canHurt.
constexpr int framesBetweenBeamTicks = 14;

// With a damage record of 40, a toll of ofRecord 1 and fixed 5 comes to 45, before any chip share.
double amountOf(const Toll& toll, const Fighter& attacker) {
    return toll.ofRecord * attacker.record().damage + toll.fixed + share(attacker.power(), toll.chip);
}

void pay(Fighter& victim, const Toll& life, const Toll& tournamentLife, const KiGain& ki) {
    Fighter& attacker = victim.foe();
    victim.hp -= amountOf(life, attacker);
    victim.global.hp -= amountOf(tournamentLife, attacker);
    victim.ki += ki.victim;
    attacker.ki += ki.attacker;
}

// An AI victim without a time of its own falls back to the steered time and timer, as a player
// would.
void startRecovery(Fighter& victim, const Recovery& recovery, Timer steeredTimer) {
    if (victim.isIA && recovery.ai) {
        victim.setTimer(Timer::Stun, *recovery.ai);
    } else {
        victim.setTimer(steeredTimer, recovery.steered);
    }
}

/// Uses up what touched the victim and shows the impact. False while a beam is between two ticks.
bool absorb(Fighter& victim, Instance& other, Contact contact) {
    switch (contact) {
        case Contact::Bullet: showBulletBurst(victim.game, other.position); break;
        case Contact::Melee: showSpark(victim.game, victim.position); break;
        case Contact::Beam:
            // The gate is closed by the same step that tests it, so a beam touching in every frame
            // costs life once and then nothing until canHurt is set again. Both beam paths return
            // before the destroy below, which leaves the beam in place.
            if (!std::exchange(victim.canHurt, false)) return false;
            victim.setTimer(Timer::BeamGate, framesBetweenBeamTicks);
            showSpark(victim.game, victim.position);
            return true;
        case Contact::Blast:
        case Contact::ClashBall: showHeavySpark(victim.game, victim.position); break;
    }
    other.destroy();
    return true;
}

// The attacker's state at the moment of contact decides the step: attack3 sets combo to 1, attack4
// to 2, and attack5 resets it to 0 with the combo sound. Other states leave it alone.
void creditCombo(Fighter& attacker, Credit credit) {
    if (credit == Credit::None) return;
    const MoveSlots& moves = attacker.moves;
    if (attacker.state == moves.attack3 ||
        (credit == Credit::GroundAndAir && attacker.state == moves.airattack3)) {
        attacker.combo = 1;
    } else if (attacker.state == moves.attack4) {
        attacker.combo = 2;
    } else if (attacker.state == moves.attack5) {
        attacker.combo = 0;
        attacker.game.play(soundCombo);
    }
}

void suffer(Fighter& victim, const IntakeRule::Hit& hit, Contact contact) {
    pay(victim, hit.life, hit.tournamentLife, hit.ki);
    startRecovery(victim, hit.stun, Timer::Stun);
    creditCombo(victim.foe(), hit.credit);
    // Blasts and the clash ball leave the fight mode as it is.
    if (contact != Contact::Blast && contact != Contact::ClashBall)
        setFightMode(victim.room(), FightMode::Running);
    if (hit.sound != nullptr) victim.game.play(*hit.sound);
    // After the knock-out the director will undo the reaction, but the fight lingers that much longer.
    if (victim.state == victim.states.dead || victim.state == victim.states.win) armEndOfFight(victim.game);
    victim.state = hit.reaction;
}

void block(Fighter& victim, const IntakeRule::Blocked& blocked, Contact contact) {
    // Read before the state is overwritten below, since it selects the tolls and times for a
    // victim still in block stun. A row without such values uses its ordinary ones.
    const bool inStun = victim.state == victim.states.blockDamage;
    pay(victim, inStun ? blocked.lifeInStun.value_or(blocked.life) : blocked.life, blocked.tournamentLife,
        blocked.ki);
    startRecovery(victim, inStun ? blocked.stunInStun.value_or(blocked.stun) : blocked.stun,
                  Timer::BlockStun);
    victim.game.play(contact == Contact::Bullet ? soundKiExplotion : soundBlock);
    victim.state = victim.states.blockDamage;
}

}  // namespace

Intake::Intake(std::vector<IntakeRule> rules, double lostClashPercent, void (*onContact)(Fighter&, Contact))
    : rules_(std::move(rules)), lostClashPercent_(lostClashPercent), onContact_(onContact) {
    for (const IntakeRule& rule : rules_) {
        // Beam and blast rows can name the same object type, so each partner is listed once, in
        // table order.
        if (std::ranges::count(partners_, &rule.partner) == 0) partners_.push_back(&rule.partner);
    }
}

void Intake::take(Fighter& victim, Instance& other) const {
    // The object must match a row, because ruleFor dereferences its search result directly;
    // partners() lists the types that the table covers.
    const IntakeRule& rule = ruleFor(other);
    if (rule.contact == Contact::ClashBall) {
        loseClash(victim);
    } else {
        onContact_(victim, rule.contact);
    }
    // The contact callback has already run by now, even for a beam between two ticks.
    if (!absorb(victim, other, rule.contact)) return;

    if (victim.blocking() && rule.contact != Contact::ClashBall) {
        block(victim, rule.blocked, rule.contact);
    } else {
        suffer(victim, rule.hit, rule.contact);
    }
}

// A special's pieces share one object type, and have one rule for beams and one for the rest.
const IntakeRule& Intake::ruleFor(const Instance& other) const {
    return *std::ranges::find_if(rules_, [&other](const IntakeRule& rule) {
        if (!other.is(rule.partner)) return false;
        if (rule.contact != Contact::Beam && rule.contact != Contact::Blast) return true;
        // The cast relies on beam and blast rows naming only types whose objects are
        // ProjectilePiece. A piece with an aura takes the beam row, one without it the blast row.
        return static_cast<const ProjectilePiece&>(other).hasAura == (rule.contact == Contact::Beam);
    });
}

void Intake::loseClash(Fighter& victim) const {
    // Comes before suffer, whose toll may be counted from the attacker's damage record. The ball
    // itself is destroyed later, in absorb.
    victim.foe().recordDamage(lostClashPercent_);
    victim.room().destroyAll(objSpecial_Parent);
    victim.room().destroyAll(objSpecial2_Parent);
    victim.clash = false;
}

}  // namespace skyclash
