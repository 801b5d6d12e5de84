// The moth duellist as an opponent.
#include "roster/opponent/characters.h"

namespace skyclash {

// A spare: this character charges as the default fighter does.
const OpponentCharge IAState_Boss2Charge{"IAState_Boss2Charge", {.start = 0, .end = 3}};

// The left side has its own head sprite and offset, {125, 3} in place of {145, 1}. It names no
// glow or trail of its own.
const SpecialMove IAState_Boss2Special1{{
    .name = "IAState_Boss2Special1",
    .slot = Slot::First,
    .fireFrame = 5,
    .percent = 1.9,
    .cost = 70,
    .shot = {.head = "Lumbrant4"_sprite,
             .glow = "Lumbrant8"_sprite,
             .trail = "LumbrantTrail"_sprite,
             .headAt = {145, 1},
             .glowAt = {20, 0},
             .left = {.head = "Lumbrant5"_sprite, .headAt = Vec2{125, 3}}},
}};

// Here the left offset is the larger, 70 against 55, while in the first special it is the smaller.
// Neither can be worked out from the other side, so each has to be set by hand.
const SpecialMove IAState_Boss2Special2{{
    .name = "IAState_Boss2Special2",
    .slot = Slot::Second,
    .fireFrame = 7,
    .percent = 2.3,
    .cost = 70,
    .shot = {.head = "Corvash4"_sprite,
             .glow = "Corvash8"_sprite,
             .trail = "CorvashTrail"_sprite,
             .headAt = {55, 0},
             .glowAt = {40, 0},
             .left = {.head = "Corvash5"_sprite, .headAt = Vec2{70, 0}}},
}};

// The moves and specials belong to the character, so both forms share them. The second form
// differs in its name and in two poses: DownAttack has noPicture and Dead uses Boss2Dead.
const Character opponentBoss2{
    .object = objIABoss2,
    .moves = defaultOpponentMoves(),
    .firstSpecials = {&IAState_Boss2Special1},
    .secondSpecials = {&IAState_Boss2Special2},
    .forms =
        {
            {"Boss2", opponentPictures()},
            {"Boss2Form1", opponentPictures(), {{Pose::DownAttack, noPicture}, {Pose::Dead, "Boss2Dead"}}},
        },
};

}  // namespace skyclash
