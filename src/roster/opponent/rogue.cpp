// Rogue, the hooded thief, as an opponent.
#include "roster/opponent/characters.h"

namespace skyclash {

// Builds Rogue as an opponent with a full set of his own: five ground hits, three air hits, a
// charge and two specials, none borrowed from another fighter. Each table is a constant that
// opponentRogue refers to by address, so the moves must stay defined above it. Fields left out of
// a table take the defaults of its type, which is why the hits list different fields.
const OpponentMelee IAState_RogueAttack{{
    .name = "IAState_RogueAttack",
    .position = Hit::Ground1,
    .hitbox = {.object = objHitbox1, .sprite = "RogueHitbox1"_sprite, .ahead = 5},
    .chainsWithin = 10,
}};

// Carries the same chain limit of 10 as the first hit, so both links of the opening are equally
// long. The air hits use 5, half of that.
const OpponentMelee IAState_RogueAttack2{{
    .name = "IAState_RogueAttack2",
    .position = Hit::Ground2,
    .hitbox = {.object = objHitbox1, .sprite = "RogueHitbox2"_sprite, .ahead = 5},
    .chainsWithin = 10,
}};

const OpponentMelee IAState_RogueAttack3{{
    .name = "IAState_RogueAttack3",
    .position = Hit::Ground3,
    .hitbox = {.object = objPlayer2Hitbox2, .sprite = "RogueHitbox3"_sprite, .ahead = 10},
}};

const OpponentMelee IAState_RogueAttack4{{
    .name = "IAState_RogueAttack4",
    .position = Hit::Ground4,
    .hitbox = {.object = objPlayer2Hitbox3, .sprite = "RogueHitbox4"_sprite, .ahead = 10},
}};

// The hitbox offset of 10 and the landing are separate settings: changing how far ahead the hit
// reaches does not move the landing, which stays 40 beside.
const OpponentMelee IAState_RogueAttack5{{
    .name = "IAState_RogueAttack5",
    .position = Hit::Ground5,
    .hitbox = {.object = objPlayer2Hitbox3, .sprite = "RogueHitbox5"_sprite, .ahead = 10},
    .landing = {.beside = 40, .belowOnTheRight = 15},
}};

const OpponentMelee IAState_RogueAirAttack{{
    .name = "IAState_RogueAirAttack",
    .position = Hit::Air1,
    .hitbox = {.object = objHitbox1, .sprite = "RogueHitbox6"_sprite, .ahead = 5},
    .chainsWithin = 5,
}};

// Unlike the air hits before and after it, which set their hitbox 5 ahead, this one leaves the
// offset at its default.
const OpponentMelee IAState_RogueAirAttack2{{
    .name = "IAState_RogueAirAttack2",
    .position = Hit::Air2,
    .hitbox = {.object = objHitbox1, .sprite = "RogueHitbox7"_sprite},
    .chainsWithin = 5,
}};

const OpponentMelee IAState_RogueAirAttack3{{
    .name = "IAState_RogueAirAttack3",
    .position = Hit::Air3,
    .hitbox = {.object = objPlayer2Hitbox3, .sprite = "RogueHitbox8"_sprite, .ahead = 5},
}};

const OpponentCharge IAState_RogueCharge{"IAState_RogueCharge", {.start = 2, .end = 4}};

// Tuned apart from the player-side special of the same shot: 18 percent for a cost of 30 here,
// against 15 percent for 40 there. A balance change has to be made in both files.
const SpecialMove IAState_RogueSpecial1{{
    .name = "IAState_RogueSpecial1",
    .slot = Slot::First,
    .fireFrame = 12,
    .percent = 18,
    .cost = 30,
    .shot = {.kind = Shot::Kind::Sphere, .head = "DarkOrbalune"_sprite, .headAt = {-10, -10}},
    .windUp = SpecialMove::WindUp::Voiced,
}};

// The head offset is 55 to the right but 125 to the left, where a different head sprite is used,
// so the two must be adjusted separately. Telay's second special repeats this shot with its glow
// at 20 instead of 25; the tables are copies and do not follow each other.
const SpecialMove IAState_RogueSpecial2{{
    .name = "IAState_RogueSpecial2",
    .slot = Slot::Second,
    .fireFrame = 9,
    .percent = 2,
    .cost = 70,
    .shot = {.head = "Redwavo4"_sprite,
             .glow = "Redwavo8"_sprite,
             .trail = "RedwavoTrail"_sprite,
             .headAt = {55, -5},
             .glowAt = {25, -5},
             .left = {.head = "Redwavo5"_sprite, .headAt = Vec2{125, -5}}},
}};

// The down attack is blanked in the form because the table above fills no attackdown slot. Filling
// that slot later means replacing this noPicture as well.
const Character opponentRogue{
    .object = objIARogue,
    .moves =
        {
            .attack = &IAState_RogueAttack,
            .attack2 = &IAState_RogueAttack2,
            .attack3 = &IAState_RogueAttack3,
            .attack4 = &IAState_RogueAttack4,
            .attack5 = &IAState_RogueAttack5,
            .airattack = &IAState_RogueAirAttack,
            .airattack2 = &IAState_RogueAirAttack2,
            .airattack3 = &IAState_RogueAirAttack3,
            .charge = &IAState_RogueCharge,
        },
    .firstSpecials = {&IAState_RogueSpecial1},
    .secondSpecials = {&IAState_RogueSpecial2},
    .forms = {{"Rogue", opponentPictures(), {{Pose::DownAttack, noPicture}}}},
};

}  // namespace skyclash
