// The eclipse monarch as an opponent.
#include "roster/opponent/characters.h"

namespace skyclash {

// Builds the final boss as an opponent from constant tables: melee hits, a charge and two
// specials, which opponentFinalBoss at the end ties together by address. A hit's place in the
// combo is stated twice, by its own position and by the slot that points to it, so the two must
// change together. The name string likewise repeats the identifier, and the compiler checks
// neither pairing. The first two ground hits are borrowed from Boss1, so an edit to those changes
// this fighter too.
const OpponentMelee IAState_FinalBossAttack3{{
    .name = "IAState_FinalBossAttack3",
    .position = Hit::Ground3,
    .hitbox = {.object = objPlayer2Hitbox4, .sprite = "IldraHitbox4"_sprite, .ahead = 10},
}};

const OpponentMelee IAState_FinalBossAttack4{{
    .name = "IAState_FinalBossAttack4",
    .position = Hit::Ground4,
    .hitbox = {.object = objPlayer2Hitbox2, .sprite = "FinalBossHitbox4"_sprite, .ahead = 5},
}};

// Closes the ground combo, and is the one hit here with a landing: 40 beside, with 15 below
// applying on the right only.
const OpponentMelee IAState_FinalBossAttack5{{
    .name = "IAState_FinalBossAttack5",
    .position = Hit::Ground5,
    .hitbox = {.object = objPlayer2Hitbox4, .sprite = "FinalBossHitbox5"_sprite},
    .landing = {.beside = 40, .belowOnTheRight = 15},
}};

// The first two air hits carry a chain limit of 5. The third ends the string and leaves the limit
// out.
const OpponentMelee IAState_FinalBossAirAttack{{
    .name = "IAState_FinalBossAirAttack",
    .position = Hit::Air1,
    .hitbox = {.object = objHitbox1, .sprite = "FinalBossHitbox6"_sprite},
    .chainsWithin = 5,
}};

const OpponentMelee IAState_FinalBossAirAttack2{{
    .name = "IAState_FinalBossAirAttack2",
    .position = Hit::Air2,
    .hitbox = {.object = objHitbox1, .sprite = "FinalBossHitbox7"_sprite},
    .chainsWithin = 5,
}};

const OpponentMelee IAState_FinalBossAirAttack3{{
    .name = "IAState_FinalBossAirAttack3",
    .position = Hit::Air3,
    .hitbox = {.object = objPlayer2Hitbox3, .sprite = "FinalBossHitbox8"_sprite},
}};

const OpponentCharge IAState_FinalBossCharge{"IAState_FinalBossCharge", {.start = 2, .end = 4}};

// One head sprite serves both directions, since the left entry changes only its scale. The
// backdrop flag is set on this special and not on the second, so copying one table over the other
// would move it.
const SpecialMove IAState_FinalBossSpecial1{{
    .name = "IAState_FinalBossSpecial1",
    .slot = Slot::First,
    .fireFrame = 8,
    .percent = 18,
    .cost = 40,
    .shot = {.kind = Shot::Kind::Blast,
             .head = "TamskSpecial"_sprite,
             .headAt = {10, 0},
             .left = {.scale = mirrored},
             .thrust = {Firing::BothWays},
             .flash = Firing::Never},
    .windUp = SpecialMove::WindUp::Silent,
    .ownBackdrop = true,
}};

const SpecialMove IAState_FinalBossSpecial2{{
    .name = "IAState_FinalBossSpecial2",
    .slot = Slot::Second,
    .fireFrame = 7,
    .percent = 25,
    .cost = 70,
    .shot = {.kind = Shot::Kind::Blast,
             .head = "IldraSpecial"_sprite,
             .headAt = {10, 0},
             .thrust = {Firing::BothWays}},
}};

// Used in place of opponentPictures(), which repeats Damage3 in its last two entries; here the
// four damage pictures all differ. The player-side file has a constant of the same name, and the
// two don't clash because a namespace-scope const is local to its file.
const PictureScheme monarchPictures{{"Damage1", "Damage5", "Damage2", "Damage4"}, "Idle", noPicture};

// The order of the forms is their number, from 0 to 2. Each one blanks the down attack, matching
// the attackdown slot left unset above, and only the last names its own Dead picture.
const Character opponentFinalBoss{
    .object = objIAFinalBoss,
    .moves =
        {
            .attack = &IAState_Boss1Attack,
            .attack2 = &IAState_Boss1Attack2,
            .attack3 = &IAState_FinalBossAttack3,
            .attack4 = &IAState_FinalBossAttack4,
            .attack5 = &IAState_FinalBossAttack5,
            .airattack = &IAState_FinalBossAirAttack,
            .airattack2 = &IAState_FinalBossAirAttack2,
            .airattack3 = &IAState_FinalBossAirAttack3,
            .charge = &IAState_FinalBossCharge,
        },
    .firstSpecials = {&IAState_FinalBossSpecial1},
    .secondSpecials = {&IAState_FinalBossSpecial2},
    .forms =
        {
            {"FinalBoss", monarchPictures, {{Pose::DownAttack, noPicture}}},
            {"FinalBoss1", monarchPictures, {{Pose::DownAttack, noPicture}}},
            {"FinalBoss2", monarchPictures, {{Pose::DownAttack, noPicture}, {Pose::Dead, "FinalBossDead"}}},
        },
};

}  // namespace skyclash
