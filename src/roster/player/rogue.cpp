// Rogue, the hooded thief, on player one's side.
#include "roster/player/characters.h"

namespace skyclash {

// Builds Rogue on player one's side with moves that are all his own: five ground hits, three air
// hits, a charge and two specials, joined by address in playerRogue. The hitbox sprites are the
// ones the opponent version uses, but objects, offsets, landings and costs are set separately for
// each side. No chain limits are given here, unlike on the opponent side.
const PlayerMelee PlayerState_RogueAttack{{
    .name = "PlayerState_RogueAttack",
    .position = Hit::Ground1,
    .hitbox = {.object = objHitbox, .sprite = "RogueHitbox1"_sprite},
}};

const PlayerMelee PlayerState_RogueAttack2{{
    .name = "PlayerState_RogueAttack2",
    .position = Hit::Ground2,
    .hitbox = {.object = objHitbox, .sprite = "RogueHitbox2"_sprite},
}};

const PlayerMelee PlayerState_RogueAttack3{{
    .name = "PlayerState_RogueAttack3",
    .position = Hit::Ground3,
    .hitbox = {.object = objHitbox2, .sprite = "RogueHitbox3"_sprite},
}};

// The fourth and fifth hits both land 10 above and keep the facing, at 40 and then 35 beside. They
// use different hitbox objects, objHitbox4 and then objHitbox2.
const PlayerMelee PlayerState_RogueAttack4{{
    .name = "PlayerState_RogueAttack4",
    .position = Hit::Ground4,
    .hitbox = {.object = objHitbox4, .sprite = "RogueHitbox4"_sprite, .ahead = 6},
    .landing = {.beside = 40, .above = 10, .keepsFacing = true},
}};

const PlayerMelee PlayerState_RogueAttack5{{
    .name = "PlayerState_RogueAttack5",
    .position = Hit::Ground5,
    .hitbox = {.object = objHitbox2, .sprite = "RogueHitbox5"_sprite, .ahead = 10},
    .landing = {.beside = 35, .above = 10, .keepsFacing = true},
}};

// All three air hits set the same pace of 0.4 per frame, while the ground hits keep the default.
// The value is written out in each, so a change of pace must be made three times to keep the
// string even.
const PlayerMelee PlayerState_RogueAirAttack{{
    .name = "PlayerState_RogueAirAttack",
    .position = Hit::Air1,
    .hitbox = {.object = objHitbox, .sprite = "RogueHitbox6"_sprite, .ahead = 10, .pace = perFrame(0.4)},
}};

const PlayerMelee PlayerState_RogueAirAttack2{{
    .name = "PlayerState_RogueAirAttack2",
    .position = Hit::Air2,
    .hitbox = {.object = objHitbox, .sprite = "RogueHitbox7"_sprite, .pace = perFrame(0.4)},
}};

const PlayerMelee PlayerState_RogueAirAttack3{{
    .name = "PlayerState_RogueAirAttack3",
    .position = Hit::Air3,
    .hitbox = {.object = objHitbox2, .sprite = "RogueHitbox8"_sprite, .pace = perFrame(0.4)},
}};

const PlayerCharge PlayerState_RogueCharge{"PlayerState_RogueCharge", {.start = 2, .end = 4}};

// Weaker and dearer than the opponent's version: 15 percent for 40, against 18 percent for 30. The
// unmuted shout is set on this side only.
const SpecialMove PlayerState_RogueSpecial1{{
    .name = "PlayerState_RogueSpecial1",
    .slot = Slot::First,
    .fireFrame = 12,
    .percent = 15,
    .cost = 40,
    .shot = {.kind = Shot::Kind::Sphere, .head = "DarkOrbalune"_sprite, .headAt = {5, 0}},
    .windUp = SpecialMove::WindUp::Voiced,
    .shoutsUnmuted = true,
}};

// Uses the shot's default offsets and gives no left entry, where the opponent version places head
// and glow by hand and names a left head sprite. At 2.2 percent it is slightly above the
// opponent's 2.
const SpecialMove PlayerState_RogueSpecial2{{
    .name = "PlayerState_RogueSpecial2",
    .slot = Slot::Second,
    .fireFrame = 9,
    .percent = 2.2,
    .cost = 70,
    .shot = {.head = "Redwavo4"_sprite, .glow = "Redwavo8"_sprite, .trail = "RedwavoTrail"_sprite},
}};

// Passes Damage4 and Damage5 for the launched and falling pictures, the same pair as the final
// boss. The down attack is blanked to match the unset attackdown slot, and with one form the
// highest form is 0.
const Character playerRogue{
    .object = objRogue,
    .moves =
        {
            .attack = &PlayerState_RogueAttack,
            .attack2 = &PlayerState_RogueAttack2,
            .attack3 = &PlayerState_RogueAttack3,
            .attack4 = &PlayerState_RogueAttack4,
            .attack5 = &PlayerState_RogueAttack5,
            .airattack = &PlayerState_RogueAirAttack,
            .airattack2 = &PlayerState_RogueAirAttack2,
            .airattack3 = &PlayerState_RogueAirAttack3,
            .charge = &PlayerState_RogueCharge,
        },
    .firstSpecials = {&PlayerState_RogueSpecial1},
    .secondSpecials = {&PlayerState_RogueSpecial2},
    .forms = {{"Rogue", playerPictures("Damage4", "Damage5"), {{Pose::DownAttack, noPicture}}}},
};

}  // namespace skyclash
