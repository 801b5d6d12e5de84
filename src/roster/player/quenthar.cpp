// Quenthar, the ice knight, on player one's side.
#include "roster/player/characters.h"

namespace skyclash {

// Builds Quenthar on player one's side. Fighter1's player moves open both his ground and his air
// combos, and the tables here supply the finishing hits, the charge and the two specials.
// playerQuenthar puts borrowed and own moves into the same slots by address, so an edit to the
// Fighter1 moves reaches him too.
const PlayerMelee PlayerState_QuentharAttack3{{
    .name = "PlayerState_QuentharAttack3",
    .position = Hit::Ground3,
    .hitbox = {.object = objHitbox3, .sprite = "QuentharHitbox3"_sprite},
}};

// Lands 40 beside and 10 above, keeping the facing. The fifth hit comes in closer, at 35, with the
// same height.
const PlayerMelee PlayerState_QuentharAttack4{{
    .name = "PlayerState_QuentharAttack4",
    .position = Hit::Ground4,
    .hitbox = {.object = objHitbox2, .sprite = "QuentharHitbox4"_sprite, .ahead = 6},
    .landing = {.beside = 40, .above = 10, .keepsFacing = true},
}};

const PlayerMelee PlayerState_QuentharAttack5{{
    .name = "PlayerState_QuentharAttack5",
    .position = Hit::Ground5,
    .hitbox = {.object = objHitbox4, .sprite = "QuentharHitbox5"_sprite, .ahead = 10},
    .landing = {.beside = 35, .above = 10, .keepsFacing = true},
}};

// Sets its own pace of 0.4 per frame; his two ground finishers keep the default pace.
const PlayerMelee PlayerState_QuentharAirAttack3{{
    .name = "PlayerState_QuentharAirAttack3",
    .position = Hit::Air3,
    .hitbox = {.object = objHitbox4, .sprite = "QuentharHitbox8"_sprite, .pace = perFrame(0.4)},
}};

const PlayerCharge PlayerState_QuentharCharge{"PlayerState_QuentharCharge", {.start = 2, .end = 4}};

// Leaves out offsets and a left entry, all of which the opponent version sets by hand, so moving
// the opponent's shot does not move this one. The percent differs too, 1.8 here against 2 there.
const SpecialMove PlayerState_QuentharSpecial1{{
    .name = "PlayerState_QuentharSpecial1",
    .slot = Slot::First,
    .fireFrame = 5,
    .percent = 1.8,
    .cost = 40,
    .shot = {.head = "Zelbrin4"_sprite, .glow = "Zelbrin8"_sprite, .trail = "ZelbrinTrail"_sprite},
}};

// The sphere sits at 5, 0 here and at -10, -10 for the opponent, with the same percent and cost on
// both sides.
const SpecialMove PlayerState_QuentharSpecial2{{
    .name = "PlayerState_QuentharSpecial2",
    .slot = Slot::Second,
    .fireFrame = 7,
    .percent = 25,
    .cost = 70,
    .shot = {.kind = Shot::Kind::Sphere, .head = "Orbalune"_sprite, .headAt = {5, 0}},
    .windUp = SpecialMove::WindUp::Voiced,
    .shoutsUnmuted = true,
}};

// A single form keeps the highest form at 0, and it uses the default launched and falling
// pictures.
const Character playerQuenthar{
    .object = objQuenthar,
    .moves =
        {
            .attack = &PlayerState_Fighter1Attack,
            .attack2 = &PlayerState_Fighter1Attack2,
            .attack3 = &PlayerState_QuentharAttack3,
            .attack4 = &PlayerState_QuentharAttack4,
            .attack5 = &PlayerState_QuentharAttack5,
            .airattack = &PlayerState_Fighter1AirAttack,
            .airattack2 = &PlayerState_Fighter1AirAttack2,
            .airattack3 = &PlayerState_QuentharAirAttack3,
            .charge = &PlayerState_QuentharCharge,
        },
    .firstSpecials = {&PlayerState_QuentharSpecial1},
    .secondSpecials = {&PlayerState_QuentharSpecial2},
    .forms = {{"Quenthar", playerPictures()}},
};

}  // namespace skyclash
