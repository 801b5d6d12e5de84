// The eclipse monarch on player one's side.
#include "roster/player/characters.h"

namespace skyclash {

// Builds the final boss on player one's side. His ground combo opens with two hits of Boss1 and
// goes on with the three defined here, while the air hits, charge and specials are his own.
// playerFinalBoss ties these together by address and lists three forms that share one picture
// scheme. The opponent version is a separate set of tables with its own offsets, so a change here
// does not carry over to it.
const PlayerMelee PlayerState_FinalBossAttack3{{
    .name = "PlayerState_FinalBossAttack3",
    .position = Hit::Ground3,
    .hitbox = {.object = objHitbox3, .sprite = "IldraHitbox4"_sprite, .ahead = 10},
}};

// The offset ahead is 4 here and 5 on the opponent side. This side also raises the hitbox by 5 and
// adds a landing, neither of which the opponent's fourth hit has.
const PlayerMelee PlayerState_FinalBossAttack4{{
    .name = "PlayerState_FinalBossAttack4",
    .position = Hit::Ground4,
    .hitbox = {.object = objHitbox2, .sprite = "FinalBossHitbox4"_sprite, .ahead = 4, .above = 5},
    .landing = {.beside = 30, .keepsFacing = true},
}};

const PlayerMelee PlayerState_FinalBossAttack5{{
    .name = "PlayerState_FinalBossAttack5",
    .position = Hit::Ground5,
    .hitbox = {.object = objHitbox3, .sprite = "FinalBossHitbox5"_sprite, .above = 5},
    .landing = {.beside = 35, .keepsFacing = true},
}};

const PlayerMelee PlayerState_FinalBossAirAttack{{
    .name = "PlayerState_FinalBossAirAttack",
    .position = Hit::Air1,
    .hitbox = {.object = objHitbox, .sprite = "FinalBossHitbox6"_sprite},
}};

const PlayerMelee PlayerState_FinalBossAirAttack2{{
    .name = "PlayerState_FinalBossAirAttack2",
    .position = Hit::Air2,
    .hitbox = {.object = objHitbox, .sprite = "FinalBossHitbox7"_sprite, .ahead = 10},
}};

// Uses objHitbox4 where the first two air hits use objHitbox, so the finishing hit goes through a
// different hitbox object.
const PlayerMelee PlayerState_FinalBossAirAttack3{{
    .name = "PlayerState_FinalBossAirAttack3",
    .position = Hit::Air3,
    .hitbox = {.object = objHitbox4, .sprite = "FinalBossHitbox8"_sprite},
}};

const PlayerCharge PlayerState_FinalBossCharge{"PlayerState_FinalBossCharge", {.start = 2, .end = 4}};

// Silent and without a flash, the reverse of Boss1, whose first special with the same head sprite
// is voiced. It fires on frame 8 instead of 6, for 18 percent instead of 15.
const SpecialMove PlayerState_FinalBossSpecial1{{
    .name = "PlayerState_FinalBossSpecial1",
    .slot = Slot::First,
    .fireFrame = 8,
    .percent = 18,
    .cost = 40,
    .shot = {.kind = Shot::Kind::Blast,
             .head = "TamskSpecial"_sprite,
             .headAt = {5, 0},
             .left = {.scale = mirrored},
             .flash = Firing::Never},
    .windUp = SpecialMove::WindUp::Silent,
}};

// The voiced special of the pair, with the unmuted shout set alongside. The opponent version gives
// no wind-up at all and so takes the default.
const SpecialMove PlayerState_FinalBossSpecial2{{
    .name = "PlayerState_FinalBossSpecial2",
    .slot = Slot::Second,
    .fireFrame = 7,
    .percent = 25,
    .cost = 70,
    .shot = {.kind = Shot::Kind::Blast, .head = "IldraSpecial"_sprite, .headAt = {5, 0}},
    .windUp = SpecialMove::WindUp::Voiced,
    .shoutsUnmuted = true,
}};

// Replaces the default last two damage pictures, Damage3 and Damage4, with Damage4 and Damage5. It
// has to stay above playerFinalBoss, because constants in one file are initialised from top to
// bottom and the forms read it.
const PictureScheme monarchPictures = playerPictures("Damage4", "Damage5");

// Three forms give a RosterFighter a highest form of 3 - 1 = 2. The forms differ only in prefix
// and in Dead: the second and third point back to the first form's FinalBossDead. The moves belong
// to the character and not to a form, so changing form leaves them alone.
const Character playerFinalBoss{
    .object = objFinalBoss,
    .moves =
        {
            .attack = &PlayerState_Boss1Attack,
            .attack2 = &PlayerState_Boss1Attack2,
            .attack3 = &PlayerState_FinalBossAttack3,
            .attack4 = &PlayerState_FinalBossAttack4,
            .attack5 = &PlayerState_FinalBossAttack5,
            .airattack = &PlayerState_FinalBossAirAttack,
            .airattack2 = &PlayerState_FinalBossAirAttack2,
            .airattack3 = &PlayerState_FinalBossAirAttack3,
            .charge = &PlayerState_FinalBossCharge,
        },
    .firstSpecials = {&PlayerState_FinalBossSpecial1},
    .secondSpecials = {&PlayerState_FinalBossSpecial2},
    .forms =
        {
            {"FinalBoss", monarchPictures, {{Pose::DownAttack, noPicture}}},
            {"FinalBoss1", monarchPictures, {{Pose::DownAttack, noPicture}, {Pose::Dead, "FinalBossDead"}}},
            {"FinalBoss2", monarchPictures, {{Pose::DownAttack, noPicture}, {Pose::Dead, "FinalBossDead"}}},
        },
};

}  // namespace skyclash
