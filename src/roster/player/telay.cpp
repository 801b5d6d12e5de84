// Telay, the wind monk, on player one's side.
#include "roster/player/characters.h"

namespace skyclash {

// A spare: this character charges as the default fighter does.
const PlayerCharge PlayerState_TelayCharge{"PlayerState_TelayCharge", {.start = 1, .end = 4}};

const SpecialMove PlayerState_TelaySpecial1{{
    .name = "PlayerState_TelaySpecial1",
    .slot = Slot::First,
    .fireFrame = 6,
    .percent = 1.5,
    .cost = 40,
    .shot = {.head = "BasePunch4"_sprite, .glow = "BasePunch8"_sprite, .trail = "BasePunchTrail"_sprite},
}};

const SpecialMove PlayerState_TelaySpecial2{{
    .name = "PlayerState_TelaySpecial2",
    .slot = Slot::Second,
    .fireFrame = 9,
    .percent = 1.8,
    .cost = 40,
    .shot = {.head = "Redwavo4"_sprite, .glow = "Redwavo8"_sprite, .trail = "RedwavoTrail"_sprite},
}};

const Character playerTelay{
    .object = objTelay,
    .moves = defaultPlayerMoves(),
    .firstSpecials = {&PlayerState_TelaySpecial1},
    .secondSpecials = {&PlayerState_TelaySpecial2},
    .forms = {{"Telay", playerPictures()}},
};

}  // namespace skyclash
