// Player one's nine specials: seven beams, a blast and a sphere.
#include "fight/fighter/player/default_specials.h"

#include <cmath>

#include "fight/fighter/special_move.h"

namespace skyclash {
namespace {

/// This beam's damage comes from the two powers alone, and grows with their gap whoever leads.
void scaleWithPowerGap(Fighter& self) {
    // With 700 against 350 the gap is 35 and the factor 17.5, so damage is 20 * 17.5 = 350. The
    // weaker side gets a factor of 3.5 and does 10 * 3.5 = 35. Either takes 35 as `kiDamage`.
    const double gap = std::abs(self.power() - self.foe().power()) / 10;
    double factor = 1;
    // At equal power the factor has to stay 1, since a gap of 0 would multiply the damage away.
    if (above(gap, 0)) factor = above(self.power(), self.foe().power()) ? gap / 2 : gap / 10;
    self.record().damage = self.power() / 35 * factor;
    self.record().kiDamage = gap;
}

// The shot names no kind, so it gets the default one, as do the other beams. The cost of 40 is the
// same figure as `kiPercentForSpecial1`, which `hasKiFor` demands for the first slot; the second
// slot has 70 in both places.
const SpecialMove PlayerState_BaseWavonar{{
    .name = "PlayerState_BaseWavonar",
    .slot = Slot::First,
    .fireFrame = 9,
    .percent = 1.5,
    .cost = 40,
    .shot = {.head = "Basewavo4"_sprite, .glow = "Basewavo8"_sprite, .trail = "BasewavoTrail"_sprite},
}};

const SpecialMove PlayerState_BasePunchWave{{
    .name = "PlayerState_BasePunchWave",
    .slot = Slot::First,
    .fireFrame = 6,
    .percent = 1.5,
    .cost = 40,
    .shot = {.head = "BasePunch4"_sprite, .glow = "BasePunch8"_sprite, .trail = "BasePunchTrail"_sprite},
}};

// The one special with `adjustDamage`: its damage follows the gap in power.
const SpecialMove PlayerState_BaseZelbrin{{
    .name = "PlayerState_BaseZelbrin",
    .slot = Slot::First,
    .fireFrame = 5,
    .percent = 1.8,
    .cost = 40,
    .shot = {.head = "Zelbrin4"_sprite, .glow = "Zelbrin8"_sprite, .trail = "ZelbrinTrail"_sprite},
    .adjustDamage = scaleWithPowerGap,
}};

const SpecialMove PlayerState_BaseSuperWavonar{{
    .name = "PlayerState_BaseSuperWavonar",
    .slot = Slot::First,
    .fireFrame = 9,
    .percent = 1.8,
    .cost = 40,
    .shot = {.head = "Redwavo4"_sprite, .glow = "Redwavo8"_sprite, .trail = "RedwavoTrail"_sprite},
}};

// A blast names its kind and has neither glow nor trail.
const SpecialMove PlayerState_BaseHalvex{{
    .name = "PlayerState_BaseHalvex",
    .slot = Slot::First,
    .fireFrame = 5,
    .percent = 15,
    .cost = 40,
    .shot = {.kind = Shot::Kind::Blast, .head = "sHalvex"_sprite, .headAt = {5, 0}, .flash = Firing::Right},
}};

// The one voiced wind-up of the nine; `PlayerFighter::sspecial1` holds the shout.
const SpecialMove PlayerState_BaseOrbalune{{
    .name = "PlayerState_BaseOrbalune",
    .slot = Slot::Second,
    .fireFrame = 9,
    .percent = 22,
    .cost = 70,
    .shot = {.kind = Shot::Kind::Sphere, .head = "Orbalune"_sprite, .headAt = {5, -10}},
    .windUp = SpecialMove::WindUp::Voiced,
}};

const SpecialMove PlayerState_BaseHalvexWavonar{{
    .name = "PlayerState_BaseHalvexWavonar",
    .slot = Slot::Second,
    .fireFrame = 6,
    .percent = 2,
    .cost = 70,
    .shot = {.head = "wavo4"_sprite, .glow = "wavo8"_sprite, .trail = "wavoTrail"_sprite},
}};

// Has a head of its own for the left, together with the turned-around scale.
const SpecialMove PlayerState_BaseCorvashFist{{
    .name = "PlayerState_BaseCorvashFist",
    .slot = Slot::Second,
    .fireFrame = 7,
    .percent = 2.2,
    .cost = 70,
    .shot = {.head = "Corvash4"_sprite,
             .glow = "Corvash8"_sprite,
             .trail = "CorvashTrail"_sprite,
             .left = {.head = "Corvash5"_sprite, .scale = turnedAround}},
}};

// Borrows the sprites of `PlayerState_BaseZelbrin`, so new pictures there show here too. The
// damage rule is not shared.
const SpecialMove PlayerState_BaseLumbrant{{
    .name = "PlayerState_BaseLumbrant",
    .slot = Slot::Second,
    .fireFrame = 10,
    .percent = 2.5,
    .cost = 70,
    .shot = {.head = "Zelbrin4"_sprite, .glow = "Zelbrin8"_sprite, .trail = "ZelbrinTrail"_sprite},
}};

}  // namespace

// The saved choice is an index into this list, so a new order would change what existing saves
// select. It also has to match `withDefaultSpecials`: index 3 is the super beam, drawn with the
// Special2 pictures. The list must not be empty, as `PlayerFighter` takes its front.
std::vector<const State*> playerFirstSpecials() {
    return {&PlayerState_BaseWavonar, &PlayerState_BasePunchWave, &PlayerState_BaseZelbrin,
            &PlayerState_BaseSuperWavonar, &PlayerState_BaseHalvex};
}

// The same rules hold here: index 0 is the sphere, drawn with the Special7 pictures.
std::vector<const State*> playerSecondSpecials() {
    return {&PlayerState_BaseOrbalune, &PlayerState_BaseHalvexWavonar, &PlayerState_BaseCorvashFist,
            &PlayerState_BaseLumbrant};
}

}  // namespace skyclash
