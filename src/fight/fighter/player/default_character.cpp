// The default fighter's melee moves, charge and pictures on player one's side.
#include "fight/fighter/player/default_character.h"

#include "fight/fighter/player/default_specials.h"

namespace skyclash {
namespace {

// The first three ground hits share this approach. The fourth and fifth and the air hits share
// `rushing`, so a change to either constant alters several moves at once.
constexpr MeleeMove::Approach walking{.speed = 1, .stopsAt = 0.8};
constexpr MeleeMove::Approach rushing{.speed = 2, .stopsAt = 1};

// Works on its own copy of the slots. Characters that borrow `defaultPlayerMoves` therefore do not
// get this transformation along with the melee moves. The slot keeps a pointer, so the state has
// to outlive it.
MoveSlots withTransform(MoveSlots moves, const State& transform) {
    moves.transform = &transform;
    return moves;
}

// Cap and ki grow together, so the fighter keeps its share of ki: 50 of 100 becomes 100 of 200.
// `asPlayer` is an unchecked cast, so `self` must be a `PlayerFighter`.
void doublePower(Fighter& self) {
    asPlayer(self).maxPL *= 2;
    self.ki *= 2;
}

}  // namespace

const PlayerMelee PlayerState_Fighter1Attack{{
    .name = "PlayerState_Fighter1Attack",
    .position = Hit::Ground1,
    .hitbox = {.object = objHitbox, .sprite = "Fighter1Form0Hitbox1"_sprite},
    .recordsEveryFrame = true,
    .approach = walking,
}};

const PlayerMelee PlayerState_Fighter1Attack2{{
    .name = "PlayerState_Fighter1Attack2",
    .position = Hit::Ground2,
    .hitbox = {.object = objHitbox, .sprite = "Fighter1Form0Hitbox2"_sprite},
    .approach = walking,
}};

// The header does not declare this one, so being const it is private to this file. Others reach it
// through the slots of `defaultPlayerMoves`.
const PlayerMelee PlayerState_Fighter1Attack3{{
    .name = "PlayerState_Fighter1Attack3",
    .position = Hit::Ground3,
    .hitbox = {.object = objHitbox2, .sprite = "Fighter1Form0Hitbox3"_sprite},
    .approach = walking,
}};

// From here on the ground hits also give a `landing` and put the hitbox further ahead, by 16 here
// and 10 in the fifth.
const PlayerMelee PlayerState_Fighter1Attack4{{
    .name = "PlayerState_Fighter1Attack4",
    .position = Hit::Ground4,
    .hitbox = {.object = objHitbox3, .sprite = "Fighter1Form0Hitbox4"_sprite, .ahead = 16},
    .landing = {.beside = 40, .above = 10},
    .approach = rushing,
}};

const PlayerMelee PlayerState_Fighter1Attack5{{
    .name = "PlayerState_Fighter1Attack5",
    .position = Hit::Ground5,
    .hitbox = {.object = objHitbox4, .sprite = "Fighter1Form0Hitbox5"_sprite, .ahead = 10},
    .landing = {.beside = 35, .above = 10},
    .approach = rushing,
}};

// Its approach names no `stopsAt`, so that field keeps its default. The pace is written 1.0 / 3,
// since 1 / 3 would be whole-number division and give 0.
const PlayerMelee PlayerState_Fighter1AttackDown{{
    .name = "PlayerState_Fighter1AttackDown",
    .position = Hit::Down,
    .hitbox = {.object = objHitbox3, .sprite = "Fighter1Form0Hitbox9"_sprite, .pace = perFrame(1.0 / 3)},
    .approach = MeleeMove::Approach{.speed = 0.3},
}};

const PlayerMelee PlayerState_Fighter1AirAttack{{
    .name = "PlayerState_Fighter1AirAttack",
    .position = Hit::Air1,
    .hitbox =
        {.object = objHitbox, .sprite = "Fighter1Form0Hitbox6"_sprite, .ahead = 10, .pace = perFrame(0.4)},
    .approach = rushing,
}};

const PlayerMelee PlayerState_Fighter1AirAttack2{{
    .name = "PlayerState_Fighter1AirAttack2",
    .position = Hit::Air2,
    .hitbox = {.object = objHitbox, .sprite = "Fighter1Form0Hitbox7"_sprite, .pace = perFrame(0.4)},
    .approach = rushing,
}};

const PlayerMelee PlayerState_Fighter1AirAttack3{{
    .name = "PlayerState_Fighter1AirAttack3",
    .position = Hit::Air3,
    .hitbox = {.object = objHitbox2, .sprite = "Fighter1Form0Hitbox8"_sprite, .pace = perFrame(0.4)},
    .approach = rushing,
}};

// `DefaultFighter::updateForm` compares the current state with `moves.charge` by address. The
// overload's build-up does not decay while that state runs.
const PlayerCharge PlayerState_Fighter1Charge{
    "PlayerState_Fighter1Charge", {.start = 2, .end = 4}, PlayerCharge::Kind::Overloading};

const Transformation PlayerState_Fighter1Transform{{
    .name = "PlayerState_Fighter1Transform",
    .doneAtFrame = 5,
    .sound = soundChargeBluePrell,
    .settle = doublePower,
}};

// Hands out pointers to the states above, which last as long as the program. The slots come by
// value, so a borrower can replace some without touching the default fighter. `transform` is left
// at its default.
MoveSlots defaultPlayerMoves() {
    return {
        .attack = &PlayerState_Fighter1Attack,
        .attack2 = &PlayerState_Fighter1Attack2,
        .attack3 = &PlayerState_Fighter1Attack3,
        .attack4 = &PlayerState_Fighter1Attack4,
        .attack5 = &PlayerState_Fighter1Attack5,
        .attackdown = &PlayerState_Fighter1AttackDown,
        .airattack = &PlayerState_Fighter1AirAttack,
        .airattack2 = &PlayerState_Fighter1AirAttack2,
        .airattack3 = &PlayerState_Fighter1AirAttack3,
        .charge = &PlayerState_Fighter1Charge,
    };
}

// The place in each list is the saved choice, and the number in the suffix is not: choice 1 shows
// Special3 and choice 3 shows Special2. The order must match `playerFirstSpecials` and
// `playerSecondSpecials`, or a special would play with another's pictures.
PictureScheme withDefaultSpecials(PictureScheme scheme) {
    scheme.firstSpecials = {{"Special1", "Special1Hold"},
                            {"Special3", "Special3Hold"},
                            {"Special4", "Special4Hold"},
                            {"Special2", "Special2Hold"},
                            {"Special5", "Special5Hold"}};
    // Choice 0 of this slot, the sphere, uses Special7, and choice 1 uses Special6.
    scheme.secondSpecials = {{"Special7", "Special7Hold"},
                             {"Special6", "Special6Hold"},
                             {"Special8", "Special8Hold"},
                             {"Special9", "Special9Hold"}};
    return scheme;
}

// The tables are put together at start-up from states in two files. The functions called here take
// the addresses of those states without reading them, so it does not matter which file is
// initialised first. The hurt pictures skip a number: `Pose::Hurt3` shows "Damage4".
const Character defaultCharacter{
    .object = objBase,
    .moves = withTransform(defaultPlayerMoves(), PlayerState_Fighter1Transform),
    .firstSpecials = playerFirstSpecials(),
    .secondSpecials = playerSecondSpecials(),
    .forms = {{"Base", withDefaultSpecials(
                           {{"Damage1", "Damage2", "Damage4", "Damage5"}, "AirIdle", "BaseTransform"})}},
};

}  // namespace skyclash
