// The default opponent's melee moves, charge and pictures.
#include "opponent/default_character.h"

#include "fight/fighter/player/default_character.h"
#include "opponent/default_specials.h"

namespace skyclash {

// Holds the default opponent's melee moves, charge and transformation as constant tables and ties
// them together into one character record. defaultOpponentMoves puts the address of each move in a
// slot, and the AI and the keyboard states enter a move through its slot, not by its name. Members
// that a table leaves out keep the defaults of their type.
const OpponentMelee IAState_Fighter1Attack{{
    .name = "IAState_Fighter1Attack",
    .position = Hit::Ground1,
    .hitbox = {.object = objHitbox1, .sprite = "Fighter1Form0Hitbox1"_sprite},
    .chainsWithin = 10,
}};

const OpponentMelee IAState_Fighter1Attack2{{
    .name = "IAState_Fighter1Attack2",
    .position = Hit::Ground2,
    .hitbox = {.object = objHitbox1, .sprite = "Fighter1Form0Hitbox2"_sprite},
    .chainsWithin = 10,
}};

// Unlike the first two ground hits, this one is not declared in the header, so as a
// namespace-scope constant it has internal linkage. Other files can reach it only through the
// slots.
const OpponentMelee IAState_Fighter1Attack3{{
    .name = "IAState_Fighter1Attack3",
    .position = Hit::Ground3,
    .hitbox = {.object = objPlayer2Hitbox2, .sprite = "Fighter1Form0Hitbox3"_sprite},
}};

const OpponentMelee IAState_Fighter1Attack4{{
    .name = "IAState_Fighter1Attack4",
    .position = Hit::Ground4,
    .hitbox = {.object = objPlayer2Hitbox4, .sprite = "Fighter1Form0Hitbox4"_sprite, .ahead = 10},
    .approach = OpponentMelee::stoppingAt(1),
}};

// With canAttack off, the keyboard's groundMove comes straight here on a combo of 2, while a combo
// of 1 gives hit 4. Both hits use the same hitbox sprite.
const OpponentMelee IAState_Fighter1Attack5{{
    .name = "IAState_Fighter1Attack5",
    .position = Hit::Ground5,
    .hitbox = {.object = objPlayer2Hitbox3, .sprite = "Fighter1Form0Hitbox4"_sprite, .ahead = 10},
    .landing = {.beside = 40, .belowOnTheRight = 15},
    .strikeFrame = 2,
    .approach = OpponentMelee::stoppingAt(1),
}};

const OpponentMelee IAState_Fighter1AttackDown{{
    .name = "IAState_Fighter1AttackDown",
    .position = Hit::Down,
    .hitbox = {.object = objPlayer2Hitbox4, .sprite = "Fighter1Form0Hitbox9"_sprite},
    .approach = OpponentMelee::sliding,
}};

const OpponentMelee IAState_Fighter1AirAttack{{
    .name = "IAState_Fighter1AirAttack",
    .position = Hit::Air1,
    .hitbox = {.object = objHitbox1, .sprite = "Fighter1Form0Hitbox6"_sprite, .ahead = 10},
    .approach = OpponentMelee::stoppingAt(3),
    .chainsWithin = 5,
}};

const OpponentMelee IAState_Fighter1AirAttack2{{
    .name = "IAState_Fighter1AirAttack2",
    .position = Hit::Air2,
    .hitbox = {.object = objHitbox1, .sprite = "Fighter1Form0Hitbox7"_sprite},
    .approach = OpponentMelee::stoppingAt(1),
    .chainsWithin = 3,
}};

const OpponentMelee IAState_Fighter1AirAttack3{{
    .name = "IAState_Fighter1AirAttack3",
    .position = Hit::Air3,
    .hitbox = {.object = objPlayer2Hitbox2, .sprite = "Fighter1Form0Hitbox8"_sprite},
    .approach = OpponentMelee::stoppingAt(1),
}};

const OpponentCharge IAState_Fighter1Charge{"IAState_Fighter1Charge", {.start = 2, .end = 4}};

// The 100 ki taken here equals kiToTransform in the keyboard states, so a start at 130 leaves 30.
// Change the two together.
const Transformation IAState_Fighter1Transform{{
    .name = "IAState_Fighter1Transform",
    .doneAtFrame = 12,
    .sound = Player2soundChargeBluePrell,
    .settle = [](Fighter& self) { self.ki -= 100; },
}};

// The special slots stay at their defaults here, since the fighter's update calls fillSpecialSlots
// before it acts.
MoveSlots defaultOpponentMoves() {
    return {
        .attack = &IAState_Fighter1Attack,
        .attack2 = &IAState_Fighter1Attack2,
        .attack3 = &IAState_Fighter1Attack3,
        .attack4 = &IAState_Fighter1Attack4,
        .attack5 = &IAState_Fighter1Attack5,
        .attackdown = &IAState_Fighter1AttackDown,
        .airattack = &IAState_Fighter1AirAttack,
        .airattack2 = &IAState_Fighter1AirAttack2,
        .airattack3 = &IAState_Fighter1AirAttack3,
        .charge = &IAState_Fighter1Charge,
        .transform = &IAState_Fighter1Transform,
    };
}

// With one form, lastForm is 1 - 1 = 0, so a story fight clamps this opponent to form 0 whatever
// global.enemies holds.
const Character defaultOpponent{
    .object = objIABase,
    .moves = defaultOpponentMoves(),
    .firstSpecials = opponentFirstSpecials(),
    .secondSpecials = opponentSecondSpecials(),
    .forms = {{"Base",
               withDefaultSpecials({{"Damage1", "Damage5", "Damage3", "Damage4"}, "Idle", "BaseTransform"})}},
};

}  // namespace skyclash
