// The moth duellist on player one's side.
#include "roster/player/characters.h"

namespace skyclash {

// A spare: this character charges as the default fighter does.
const PlayerCharge PlayerState_Boss2Charge{"PlayerState_Boss2Charge", {.start = 0, .end = 3}};

// Sets no offsets, so head and glow sit at the defaults for the shot, and firing left changes only
// the head sprite.
const SpecialMove PlayerState_Boss2Special1{{
    .name = "PlayerState_Boss2Special1",
    .slot = Slot::First,
    .fireFrame = 5,
    .percent = 2,
    .cost = 70,
    .shot = {.head = "Zelbrin4"_sprite,
             .glow = "Zelbrin8"_sprite,
             .trail = "ZelbrinTrail"_sprite,
             .left = {.head = "Zelbrin5"_sprite}},
}};

// Same cost as the first special, 70, with a slightly higher percent, 2.5 against 2, and a fire
// frame of 7 against 5.
const SpecialMove PlayerState_Boss2Special2{{
    .name = "PlayerState_Boss2Special2",
    .slot = Slot::Second,
    .fireFrame = 7,
    .percent = 2.5,
    .cost = 70,
    .shot = {.head = "Corvash4"_sprite,
             .glow = "Corvash8"_sprite,
             .trail = "CorvashTrail"_sprite,
             .left = {.head = "Corvash5"_sprite}},
}};

// Two forms, so a RosterFighter can reach form 1, and falls back to form 0 once its ki is 0 or
// less. The second form names three pictures in full, all with the first form's prefix rather than
// its own, so renaming the first form's pictures affects both.
const Character playerBoss2{
    .object = objBoss2,
    .moves = defaultPlayerMoves(),
    .firstSpecials = {&PlayerState_Boss2Special1},
    .secondSpecials = {&PlayerState_Boss2Special2},
    .forms =
        {
            {"Boss2", playerPictures()},
            {"Boss2Form1",
             playerPictures(),
             {{Pose::Entrance, "Boss2Entrance"},
              {Pose::DownAttack, "Boss2Combo2Attack4"},
              {Pose::Dead, "Boss2Dead"}}},
        },
};

}  // namespace skyclash
