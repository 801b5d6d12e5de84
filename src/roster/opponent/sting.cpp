// Sting, the wasp-armoured striker, as an opponent.
#include "roster/opponent/characters.h"

namespace skyclash {

// Builds Sting as an opponent from his own moves throughout: five ground hits, three air hits, a
// charge and two specials. opponentSting gathers their addresses into slots, and a hit's position
// has to agree with the slot it is put in. Several hits override a single timing field while the
// rest keep the defaults of the type, so a table that looks short is relying on those defaults.
const OpponentMelee IAState_StingAttack{{
    .name = "IAState_StingAttack",
    .position = Hit::Ground1,
    .hitbox = {.object = objHitbox1, .sprite = "StingHitbox1"_sprite},
    .chainsWithin = 10,
}};

const OpponentMelee IAState_StingAttack2{{
    .name = "IAState_StingAttack2",
    .position = Hit::Ground2,
    .hitbox = {.object = objHitbox1, .sprite = "StingHitbox2"_sprite},
    .chainsWithin = 10,
}};

// Neither this hit nor the two before it set a hitbox offset; the fourth and fifth ground hits add
// 10.
const OpponentMelee IAState_StingAttack3{{
    .name = "IAState_StingAttack3",
    .position = Hit::Ground3,
    .hitbox = {.object = objPlayer2Hitbox2, .sprite = "StingHitbox3"_sprite},
}};

const OpponentMelee IAState_StingAttack4{{
    .name = "IAState_StingAttack4",
    .position = Hit::Ground4,
    .hitbox = {.object = objPlayer2Hitbox3, .sprite = "StingHitbox4"_sprite, .ahead = 10},
}};

// Strikes on frame 2 by its own setting. The third and fourth hits leave the strike frame to the
// default, so retiming the combo means looking at this one separately.
const OpponentMelee IAState_StingAttack5{{
    .name = "IAState_StingAttack5",
    .position = Hit::Ground5,
    .hitbox = {.object = objPlayer2Hitbox2, .sprite = "StingHitbox5"_sprite, .ahead = 10},
    .landing = {.beside = 40, .belowOnTheRight = 15},
    .strikeFrame = 2,
}};

const OpponentMelee IAState_StingAirAttack{{
    .name = "IAState_StingAirAttack",
    .position = Hit::Air1,
    .hitbox = {.object = objHitbox1, .sprite = "StingHitbox6"_sprite, .ahead = 5},
    .chainsWithin = 5,
}};

const OpponentMelee IAState_StingAirAttack2{{
    .name = "IAState_StingAirAttack2",
    .position = Hit::Air2,
    .hitbox = {.object = objHitbox1, .sprite = "StingHitbox7"_sprite},
    .chainsWithin = 5,
}};

// Ends on frame 4 by its own setting, which the first two air hits do not have. It has no chain
// limit, being the last of the string.
const OpponentMelee IAState_StingAirAttack3{{
    .name = "IAState_StingAirAttack3",
    .position = Hit::Air3,
    .hitbox = {.object = objPlayer2Hitbox2, .sprite = "StingHitbox8"_sprite},
    .endFrame = 4,
}};

// Runs from 1 to 3, where the other opponents with a charge of their own in a slot run from 2 to
// 4.
const OpponentCharge IAState_StingCharge{"IAState_StingCharge", {.start = 1, .end = 3}};

// The same head sprite serves both ways, mirrored for the left. Flash is set for firing left only,
// so the two directions are not alike in that.
const SpecialMove IAState_StingSpecial1{{
    .name = "IAState_StingSpecial1",
    .slot = Slot::First,
    .fireFrame = 8,
    .percent = 15,
    .cost = 40,
    .shot = {.kind = Shot::Kind::Blast,
             .head = "sHalvex"_sprite,
             .headAt = {-10, 0},
             .left = {.scale = mirrored},
             .flash = Firing::Left},
}};

// Firing left keeps the same head sprite and turns it by 180 degrees, where the Zelbrin and
// Redwavo shots switch to a second sprite. The head offset moves with it, from 70, 1 to 85, 0. The
// percent is fractional, so that field must not become an integer.
const SpecialMove IAState_StingSpecial2{{
    .name = "IAState_StingSpecial2",
    .slot = Slot::Second,
    .fireFrame = 11,
    .percent = 2.5,
    .cost = 70,
    .shot = {.head = "LumbrantHead"_sprite,
             .glow = "LumbrantBody"_sprite,
             .trail = "wavoTrail"_sprite,
             .headAt = {70, 1},
             .glowAt = {20, 0},
             .left = {.headAt = Vec2{85, 0}, .angle = 180}},
}};

// One form with the shared opponent pictures and no overrides, so a change to opponentPictures()
// shows here directly.
const Character opponentSting{
    .object = objIASting,
    .moves =
        {
            .attack = &IAState_StingAttack,
            .attack2 = &IAState_StingAttack2,
            .attack3 = &IAState_StingAttack3,
            .attack4 = &IAState_StingAttack4,
            .attack5 = &IAState_StingAttack5,
            .airattack = &IAState_StingAirAttack,
            .airattack2 = &IAState_StingAirAttack2,
            .airattack3 = &IAState_StingAirAttack3,
            .charge = &IAState_StingCharge,
        },
    .firstSpecials = {&IAState_StingSpecial1},
    .secondSpecials = {&IAState_StingSpecial2},
    .forms = {{"Sting", opponentPictures()}},
};

}  // namespace skyclash
