// The basalt brute as an opponent.
#include "roster/opponent/characters.h"

namespace skyclash {

// Describes one opponent as constant data: melee attacks, a charge and two specials, gathered at
// the end by opponentBoss1. That character holds the moves by address, so they are globals that
// live as long as it does, and they stand above it because a name has to be declared before its
// address is taken. Fields that a move leaves out keep their defaults: chainsWithin, for one, is
// set only on the first two ground attacks and the first two air attacks.
const OpponentMelee IAState_Boss1Attack{{
    .name = "IAState_Boss1Attack",
    .position = Hit::Ground1,
    .hitbox = {.object = objHitbox1, .sprite = "IldraHitbox1"_sprite},
    .chainsWithin = 10,
}};

const OpponentMelee IAState_Boss1Attack2{{
    .name = "IAState_Boss1Attack2",
    .position = Hit::Ground2,
    .hitbox = {.object = objHitbox1, .sprite = "IldraHitbox2"_sprite, .ahead = 10},
    .chainsWithin = 10,
}};

// The numbers in the names do not run in step: this third attack uses objPlayer2Hitbox4, and the
// fourth uses objPlayer2Hitbox3.
const OpponentMelee IAState_Boss1Attack3{{
    .name = "IAState_Boss1Attack3",
    .position = Hit::Ground3,
    .hitbox = {.object = objPlayer2Hitbox4, .sprite = "IldraHitbox3"_sprite, .ahead = 10},
}};

const OpponentMelee IAState_Boss1Attack4{{
    .name = "IAState_Boss1Attack4",
    .position = Hit::Ground4,
    .hitbox = {.object = objPlayer2Hitbox3, .sprite = "IldraHitbox4"_sprite, .ahead = 10, .above = -5},
}};

const OpponentMelee IAState_Boss1Attack5{{
    .name = "IAState_Boss1Attack5",
    .position = Hit::Ground5,
    .hitbox = {.object = objPlayer2Hitbox4, .sprite = "IldraHitbox5"_sprite, .ahead = 10, .above = -5},
}};

// Sprite and offsets are those of IAState_Boss1Attack4, but the hitbox object is another one, and
// this is the only attack here that sets an approach. A change to the IldraHitbox4 picture
// therefore affects both moves.
const OpponentMelee IAState_Boss1AttackDown{{
    .name = "IAState_Boss1AttackDown",
    .position = Hit::Down,
    .hitbox = {.object = objPlayer2Hitbox4, .sprite = "IldraHitbox4"_sprite, .ahead = 10, .above = -5},
    .approach = OpponentMelee::sliding,
}};

const OpponentMelee IAState_Boss1AirAttack{{
    .name = "IAState_Boss1AirAttack",
    .position = Hit::Air1,
    .hitbox = {.object = objHitbox1, .sprite = "IldraHitbox6"_sprite, .ahead = 10},
    .chainsWithin = 10,
}};

// Uses the same sprite as the first air attack, but leaves out the 10 ahead.
const OpponentMelee IAState_Boss1AirAttack2{{
    .name = "IAState_Boss1AirAttack2",
    .position = Hit::Air2,
    .hitbox = {.object = objHitbox1, .sprite = "IldraHitbox6"_sprite},
    .chainsWithin = 10,
}};

const OpponentMelee IAState_Boss1AirAttack3{{
    .name = "IAState_Boss1AirAttack3",
    .position = Hit::Air3,
    .hitbox = {.object = objPlayer2Hitbox2, .sprite = "IldraHitbox8"_sprite},
}};

const OpponentCharge IAState_Boss1Charge{"IAState_Boss1Charge", {.start = 0, .end = 2}};

// The cheaper special: 15 percent for a cost of 30 is 0.5 for each point, against 22 for 70, or
// about 0.31, in the second. The left side overrides only the scale.
const SpecialMove IAState_Boss1Special1{{
    .name = "IAState_Boss1Special1",
    .slot = Slot::First,
    .fireFrame = 6,
    .percent = 15,
    .cost = 30,
    .shot = {.kind = Shot::Kind::Blast,
             .head = "TamskSpecial"_sprite,
             .headAt = {10, 0},
             .left = {.scale = mirrored}},
}};

const SpecialMove IAState_Boss1Special2{{
    .name = "IAState_Boss1Special2",
    .slot = Slot::Second,
    .fireFrame = 7,
    .percent = 22,
    .cost = 70,
    .shot = {.kind = Shot::Kind::Blast,
             .head = "IldraSpecial"_sprite,
             .headAt = {10, 0},
             .thrust = {Firing::BothWays},
             .flash = Firing::Never},
    .windUp = SpecialMove::WindUp::Silent,
    .ownBackdrop = true,
}};

// Each special's slot agrees with the list that holds it, Slot::First in firstSpecials and
// Slot::Second in secondSpecials, so moving one means changing both places.
const Character opponentBoss1{
    .object = objIABoss1,
    .moves =
        {
            .attack = &IAState_Boss1Attack,
            .attack2 = &IAState_Boss1Attack2,
            .attack3 = &IAState_Boss1Attack3,
            .attack4 = &IAState_Boss1Attack4,
            .attack5 = &IAState_Boss1Attack5,
            .attackdown = &IAState_Boss1AttackDown,
            .airattack = &IAState_Boss1AirAttack,
            .airattack2 = &IAState_Boss1AirAttack2,
            .airattack3 = &IAState_Boss1AirAttack3,
            .charge = &IAState_Boss1Charge,
        },
    .firstSpecials = {&IAState_Boss1Special1},
    .secondSpecials = {&IAState_Boss1Special2},
    .forms = {{"Boss1", opponentPictures()}},
};

}  // namespace skyclash
