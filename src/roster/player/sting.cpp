// Sting, the wasp-armoured striker, on player one's side.
#include "roster/player/characters.h"

namespace skyclash {

// Sting is described here purely as data: the melee, charge and special moves are constants, and
// the Character at the end ties them together by address. The types that hold the fields carry the
// behaviour. Because the Character keeps pointers, the moves must live as long as it does, which
// their namespace scope ensures. A field that is left out takes its type's default, so each entry
// spells out just what differs.
const PlayerMelee PlayerState_StingAttack{{
    .name = "PlayerState_StingAttack",
    .position = Hit::Ground1,
    .hitbox = {.object = objHitbox, .sprite = "StingHitbox1"_sprite},
}};

const PlayerMelee PlayerState_StingAttack2{{
    .name = "PlayerState_StingAttack2",
    .position = Hit::Ground2,
    .hitbox = {.object = objHitbox, .sprite = "StingHitbox2"_sprite},
}};

const PlayerMelee PlayerState_StingAttack3{{
    .name = "PlayerState_StingAttack3",
    .position = Hit::Ground3,
    .hitbox = {.object = objHitbox2, .sprite = "StingHitbox3"_sprite},
}};

// The fourth and fifth ground attacks set a landing, where the first three leave it at its
// default. They share .above and .keepsFacing and differ in .beside, 40 here against 35.
const PlayerMelee PlayerState_StingAttack4{{
    .name = "PlayerState_StingAttack4",
    .position = Hit::Ground4,
    .hitbox = {.object = objHitbox4, .sprite = "StingHitbox4"_sprite, .ahead = 6},
    .landing = {.beside = 40, .above = 10, .keepsFacing = true},
}};

const PlayerMelee PlayerState_StingAttack5{{
    .name = "PlayerState_StingAttack5",
    .position = Hit::Ground5,
    .hitbox = {.object = objHitbox2, .sprite = "StingHitbox5"_sprite, .ahead = 10},
    .landing = {.beside = 35, .above = 10, .keepsFacing = true},
}};

const PlayerMelee PlayerState_StingAirAttack{{
    .name = "PlayerState_StingAirAttack",
    .position = Hit::Air1,
    .hitbox = {.object = objHitbox, .sprite = "StingHitbox6"_sprite, .ahead = 10, .pace = perFrame(0.4)},
}};

const PlayerMelee PlayerState_StingAirAttack2{{
    .name = "PlayerState_StingAirAttack2",
    .position = Hit::Air2,
    .hitbox = {.object = objHitbox, .sprite = "StingHitbox7"_sprite, .pace = perFrame(0.4)},
}};

// The one melee move here that sets endFrame; the others rely on the default.
const PlayerMelee PlayerState_StingAirAttack3{{
    .name = "PlayerState_StingAirAttack3",
    .position = Hit::Air3,
    .hitbox = {.object = objHitbox2, .sprite = "StingHitbox8"_sprite, .pace = perFrame(0.4)},
    .endFrame = 4,
}};

const PlayerCharge PlayerState_StingCharge{"PlayerState_StingCharge", {.start = 1, .end = 3}};

const SpecialMove PlayerState_StingSpecial1{{
    .name = "PlayerState_StingSpecial1",
    .slot = Slot::First,
    .fireFrame = 8,
    .percent = 15,
    .cost = 40,
    .shot = {.kind = Shot::Kind::Blast,
             .head = "sHalvex"_sprite,
             .headAt = {5, 0},
             .left = {.scale = mirrored},
             .flash = Firing::Right},
}};

// Leaves the shot's kind at its default, unlike the first special, which asks for a Blast. It also
// costs more, 70 against 40, and fires later, at frame 11 instead of 8.
const SpecialMove PlayerState_StingSpecial2{{
    .name = "PlayerState_StingSpecial2",
    .slot = Slot::Second,
    .fireFrame = 11,
    .percent = 2.2,
    .cost = 70,
    .shot = {.head = "Zelbrin4"_sprite, .glow = "Zelbrin8"_sprite, .trail = "ZelbrinTrail"_sprite},
}};

// A move takes effect through this table, so a new constant above must also be entered here. A
// special's slot has to agree with its list: Slot::First goes in firstSpecials, Slot::Second in
// secondSpecials.
const Character playerSting{
    .object = objSting,
    .moves =
        {
            .attack = &PlayerState_StingAttack,
            .attack2 = &PlayerState_StingAttack2,
            .attack3 = &PlayerState_StingAttack3,
            .attack4 = &PlayerState_StingAttack4,
            .attack5 = &PlayerState_StingAttack5,
            .airattack = &PlayerState_StingAirAttack,
            .airattack2 = &PlayerState_StingAirAttack2,
            .airattack3 = &PlayerState_StingAirAttack3,
            .charge = &PlayerState_StingCharge,
        },
    .firstSpecials = {&PlayerState_StingSpecial1},
    .secondSpecials = {&PlayerState_StingSpecial2},
    .forms = {{"Sting", playerPictures()}},
};

}  // namespace skyclash
