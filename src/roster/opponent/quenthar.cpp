// Quenthar, the ice knight, as an opponent.
#include "roster/opponent/characters.h"

namespace skyclash {

// Builds Quenthar as an opponent by mixing his own moves with borrowed ones. The first two ground
// hits and the first two air hits are those of Fighter1, held by address, so an edit to them
// reaches this character as well. What is defined here are the later hits, the charge and the two
// specials, and opponentQuenthar puts them all in their slots.
const OpponentMelee IAState_QuentharAttack3{{
    .name = "IAState_QuentharAttack3",
    .position = Hit::Ground3,
    .hitbox = {.object = objPlayer2Hitbox4, .sprite = "QuentharHitbox3"_sprite},
}};

const OpponentMelee IAState_QuentharAttack4{{
    .name = "IAState_QuentharAttack4",
    .position = Hit::Ground4,
    .hitbox = {.object = objPlayer2Hitbox2, .sprite = "QuentharHitbox4"_sprite, .ahead = 10},
}};

// Sets its own strike frame of 2 where the other hits here keep the type's default, so a change to
// that default passes this one by.
const OpponentMelee IAState_QuentharAttack5{{
    .name = "IAState_QuentharAttack5",
    .position = Hit::Ground5,
    .hitbox = {.object = objPlayer2Hitbox3, .sprite = "QuentharHitbox5"_sprite, .ahead = 10},
    .landing = {.beside = 40, .belowOnTheRight = 15},
    .strikeFrame = 2,
}};

// Takes its hitbox sprite from the Fighter1 set, as the two air hits before it are Fighter1's too.
// The player-side version uses a Quenthar sprite, so the two sides can differ in reach.
const OpponentMelee IAState_QuentharAirAttack3{{
    .name = "IAState_QuentharAirAttack3",
    .position = Hit::Air3,
    .hitbox = {.object = objPlayer2Hitbox3, .sprite = "Fighter1Form0Hitbox8"_sprite},
}};

const OpponentCharge IAState_QuentharCharge{"IAState_QuentharCharge", {.start = 2, .end = 4}};

// The left entry restates only what differs from firing right: another head sprite, and a head
// offset of 105 instead of 120. The glow and its offset are given once. Thrust is given for firing
// right alone.
const SpecialMove IAState_QuentharSpecial1{{
    .name = "IAState_QuentharSpecial1",
    .slot = Slot::First,
    .fireFrame = 5,
    .percent = 2,
    .cost = 40,
    .shot = {.head = "Zelbrin4"_sprite,
             .glow = "Zelbrin8"_sprite,
             .trail = "ZelbrinTrail"_sprite,
             .headAt = {120, -5},
             .glowAt = {20, -5},
             .left = {.head = "Zelbrin5"_sprite, .headAt = Vec2{105, -5}},
             .thrust = {Firing::Right}},
}};

const SpecialMove IAState_QuentharSpecial2{{
    .name = "IAState_QuentharSpecial2",
    .slot = Slot::Second,
    .fireFrame = 7,
    .percent = 25,
    .cost = 70,
    .shot = {.kind = Shot::Kind::Sphere, .head = "Orbalune"_sprite, .headAt = {-10, -10}},
    .windUp = SpecialMove::WindUp::Voiced,
}};

// The specials are lists, each with a single entry here. Slot::First belongs in firstSpecials and
// Slot::Second in secondSpecials.
const Character opponentQuenthar{
    .object = objIAQuenthar,
    .moves =
        {
            .attack = &IAState_Fighter1Attack,
            .attack2 = &IAState_Fighter1Attack2,
            .attack3 = &IAState_QuentharAttack3,
            .attack4 = &IAState_QuentharAttack4,
            .attack5 = &IAState_QuentharAttack5,
            .airattack = &IAState_Fighter1AirAttack,
            .airattack2 = &IAState_Fighter1AirAttack2,
            .airattack3 = &IAState_QuentharAirAttack3,
            .charge = &IAState_QuentharCharge,
        },
    .firstSpecials = {&IAState_QuentharSpecial1},
    .secondSpecials = {&IAState_QuentharSpecial2},
    .forms = {{"Quenthar", opponentPictures()}},
};

}  // namespace skyclash
