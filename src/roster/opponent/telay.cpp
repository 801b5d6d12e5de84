// Telay, the wind monk, as an opponent.
#include "roster/opponent/characters.h"

namespace skyclash {

// A spare: this character charges as the default fighter does.
const OpponentCharge IAState_TelayCharge{"IAState_TelayCharge", {.start = 1, .end = 4}};

// Firing left swaps the head sprite and moves the head from 130 to 90, while the glow stays at 35
// for both. The percent of 1.5 is in line with the other shots that leave out their kind; the
// Blast and Sphere shots use 15 and more.
const SpecialMove IAState_TelaySpecial1{{
    .name = "IAState_TelaySpecial1",
    .slot = Slot::First,
    .fireFrame = 6,
    .percent = 1.5,
    .cost = 40,
    .shot = {.head = "BasePunch4"_sprite,
             .glow = "BasePunch8"_sprite,
             .trail = "BasePunchTrail"_sprite,
             .headAt = {130, -5},
             .glowAt = {35, -5},
             .left = {.head = "BasePunch5"_sprite, .headAt = Vec2{90, -5}}},
}};

// Costs 40 like the first special, though the other opponents here ask 70 for their second.
const SpecialMove IAState_TelaySpecial2{{
    .name = "IAState_TelaySpecial2",
    .slot = Slot::Second,
    .fireFrame = 9,
    .percent = 2,
    .cost = 40,
    .shot = {.head = "Redwavo4"_sprite,
             .glow = "Redwavo8"_sprite,
             .trail = "RedwavoTrail"_sprite,
             .headAt = {55, -5},
             .glowAt = {20, -5},
             .left = {.head = "Redwavo5"_sprite, .headAt = Vec2{125, -5}}},
}};

// Takes the default set of moves whole, so a change to that set changes Telay too.
// IAState_TelayCharge above takes effect only if the charge slot is overridden after that call.
const Character opponentTelay{
    .object = objIATelay,
    .moves = defaultOpponentMoves(),
    .firstSpecials = {&IAState_TelaySpecial1},
    .secondSpecials = {&IAState_TelaySpecial2},
    .forms = {{"Telay", opponentPictures()}},
};

}  // namespace skyclash
