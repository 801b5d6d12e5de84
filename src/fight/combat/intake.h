// Damage intake: what each kind of contact does to the fighter that it touches. Each side has a table.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "common/fighter.h"

namespace skyclash {

enum class Contact { Bullet, Melee, Beam, Blast, ClashBall };

/// The life that a contact takes: the sum of these three.
struct Toll {
    double ofRecord = 0;  ///< So many times the attacker's damage record.
    double fixed = 0;
    double chip = 0;  ///< Percent of the attacker's power.
};

inline constexpr Toll recorded{.ofRecord = 1};

constexpr Toll flat(double life) {
    return {.fixed = life};
}

constexpr Toll chip(double percent) {
    return {.chip = percent};
}

/// In frames. The AI recovers through its stun timer, from blocks too, wherever it has a time of its own.
struct Recovery {
    int steered = 0;
    std::optional<int> ai;
};

struct KiGain {
    double victim = 0;
    double attacker = 0;
};

/// Which of the attacker's third hits open hit 4 when this contact lands.
enum class Credit { None, Ground, GroundAndAir };

struct IntakeRule {
    struct Hit {
        Toll life;
        Toll tournamentLife;
        KiGain ki;
        Recovery stun;
        const State* reaction;
        const Sound* sound;
        Credit credit = Credit::None;
    };
    struct Blocked {
        Toll life;
        Toll tournamentLife;
        KiGain ki;
        Recovery stun;
        /// Where it is different for a fighter that is still reeling from an earlier block.
        std::optional<Toll> lifeInStun;
        std::optional<Recovery> stunInStun;
    };

    const ObjectType& partner;
    Contact contact;
    Hit hit;
    Blocked blocked;  ///< The clash ball cannot be blocked.
};

class Intake {
public:
    /// `lostClashPercent` is what the clash ball is worth under the damage rule. `onContact` runs first,
    /// for every contact but the ball. Rules are tried in order when several things touch at once.
    Intake(std::vector<IntakeRule> rules, double lostClashPercent, void (*onContact)(Fighter&, Contact));

    ObjectTypes partners() const { return partners_; }
    void take(Fighter& victim, Instance& other) const;

private:
    const IntakeRule& ruleFor(const Instance& other) const;
    void loseClash(Fighter& victim) const;

    std::vector<IntakeRule> rules_;
    std::vector<const ObjectType*> partners_;
    double lostClashPercent_;
    void (*onContact_)(Fighter&, Contact);
};

}  // namespace skyclash
