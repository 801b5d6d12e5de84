// The basalt brute on player one's side.
#include "roster/player/characters.h"

namespace skyclash {

// Builds Boss1 on player one's side from his own hits, charge and specials, gathered by address in
// playerBoss1. The first two ground hits have a second user: the final boss points at the same
// objects, which is why the header declares them extern, and retuning them here changes both
// fighters. The hitbox objects are the player-side ones, so a table copied from the opponent files
// needs its object changed as well as its type.
const PlayerMelee PlayerState_Boss1Attack{{
    .name = "PlayerState_Boss1Attack",
    .position = Hit::Ground1,
    .hitbox = {.object = objHitbox, .sprite = "IldraHitbox1"_sprite},
}};

const PlayerMelee PlayerState_Boss1Attack2{{
    .name = "PlayerState_Boss1Attack2",
    .position = Hit::Ground2,
    .hitbox = {.object = objHitbox, .sprite = "IldraHitbox2"_sprite, .ahead = 10},
}};

const PlayerMelee PlayerState_Boss1Attack3{{
    .name = "PlayerState_Boss1Attack3",
    .position = Hit::Ground3,
    .hitbox = {.object = objHitbox2, .sprite = "IldraHitbox3"_sprite},
}};

// Sets a landing that keeps the facing, 30 beside; the fifth hit uses 35. On the opponent side
// only the fifth ground hit has a landing.
const PlayerMelee PlayerState_Boss1Attack4{{
    .name = "PlayerState_Boss1Attack4",
    .position = Hit::Ground4,
    .hitbox = {.object = objHitbox3, .sprite = "IldraHitbox4"_sprite, .ahead = 10, .above = 5},
    .landing = {.beside = 30, .keepsFacing = true},
}};

const PlayerMelee PlayerState_Boss1Attack5{{
    .name = "PlayerState_Boss1Attack5",
    .position = Hit::Ground5,
    .hitbox = {.object = objHitbox3, .sprite = "IldraHitbox5"_sprite, .ahead = 10, .above = 5},
    .landing = {.beside = 35, .keepsFacing = true},
}};

// Reuses the hitbox of the fourth ground hit, object, sprite and offsets alike, but as a separate
// copy: resizing one leaves the other as it was. It adds an approach at speed 0.3 that carries on,
// and has no landing.
const PlayerMelee PlayerState_Boss1AttackDown{{
    .name = "PlayerState_Boss1AttackDown",
    .position = Hit::Down,
    .hitbox = {.object = objHitbox3, .sprite = "IldraHitbox4"_sprite, .ahead = 10, .above = 5},
    .approach = MeleeMove::Approach{.speed = 0.3, .carriesOn = true},
}};

const PlayerMelee PlayerState_Boss1AirAttack{{
    .name = "PlayerState_Boss1AirAttack",
    .position = Hit::Air1,
    .hitbox = {.object = objHitbox, .sprite = "IldraHitbox6"_sprite, .ahead = 10},
}};

// Has the same hitbox as the first air hit, so the two differ only in name and position.
const PlayerMelee PlayerState_Boss1AirAttack2{{
    .name = "PlayerState_Boss1AirAttack2",
    .position = Hit::Air2,
    .hitbox = {.object = objHitbox, .sprite = "IldraHitbox6"_sprite, .ahead = 10},
}};

const PlayerMelee PlayerState_Boss1AirAttack3{{
    .name = "PlayerState_Boss1AirAttack3",
    .position = Hit::Air3,
    .hitbox = {.object = objHitbox2, .sprite = "IldraHitbox8"_sprite, .ahead = 10},
}};

const PlayerCharge PlayerState_Boss1Charge{"PlayerState_Boss1Charge", {.start = 0, .end = 2}};

// Voiced wind-up and the unmuted shout are set together, as in the other voiced specials on this
// side. The second special is silent and sets neither.
const SpecialMove PlayerState_Boss1Special1{{
    .name = "PlayerState_Boss1Special1",
    .slot = Slot::First,
    .fireFrame = 6,
    .percent = 15,
    .cost = 40,
    .shot = {.kind = Shot::Kind::Blast,
             .head = "TamskSpecial"_sprite,
             .headAt = {5, 0},
             .left = {.scale = mirrored}},
    .windUp = SpecialMove::WindUp::Voiced,
    .shoutsUnmuted = true,
}};

// Gives no left entry, so the shot's own defaults decide how it looks when fired left. The final
// boss has a stronger version of this shot, 25 percent against 22 at the same cost of 70, kept as
// a table of its own.
const SpecialMove PlayerState_Boss1Special2{{
    .name = "PlayerState_Boss1Special2",
    .slot = Slot::Second,
    .fireFrame = 7,
    .percent = 22,
    .cost = 70,
    .shot =
        {.kind = Shot::Kind::Blast, .head = "IldraSpecial"_sprite, .headAt = {5, 0}, .flash = Firing::Never},
    .windUp = SpecialMove::WindUp::Silent,
}};

// Fills the attackdown slot, so the form needs no blank for that pose. A RosterFighter takes its
// highest form from the size of the list: one entry gives 1 - 1 = 0, so he never leaves form 0. An
// empty list would give -1.
const Character playerBoss1{
    .object = objBoss1,
    .moves =
        {
            .attack = &PlayerState_Boss1Attack,
            .attack2 = &PlayerState_Boss1Attack2,
            .attack3 = &PlayerState_Boss1Attack3,
            .attack4 = &PlayerState_Boss1Attack4,
            .attack5 = &PlayerState_Boss1Attack5,
            .attackdown = &PlayerState_Boss1AttackDown,
            .airattack = &PlayerState_Boss1AirAttack,
            .airattack2 = &PlayerState_Boss1AirAttack2,
            .airattack3 = &PlayerState_Boss1AirAttack3,
            .charge = &PlayerState_Boss1Charge,
        },
    .firstSpecials = {&PlayerState_Boss1Special1},
    .secondSpecials = {&PlayerState_Boss1Special2},
    .forms = {{"Boss1", playerPictures()}},
};

}  // namespace skyclash
