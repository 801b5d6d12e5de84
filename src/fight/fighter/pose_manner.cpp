// The two sides' speeds and facing rules, pose by pose.
#include "fight/fighter/pose_manner.h"

#include <optional>

namespace skyclash {
namespace {

/// Both rules turn the picture to the foe. They differ only in the way it looks with the foe overhead.
enum class Turn { Kept, TiesLeft, TiesRight };

struct Manner {
    std::optional<Pace> pace;
    Turn turn = Turn::Kept;
};

struct Row {
    Manner player1;
    Manner player2;
};

constexpr std::nullopt_t byState = std::nullopt;
constexpr Row steady{{perSecond(10)}, {perSecond(10)}};
constexpr Row reeling{{perFrame(0.08)}, {perFrame(0.08)}};

// clang-format off
constexpr Row rowOf(Pose pose) {
    using enum Turn;
    switch (pose) {
        //                               player one                      the opponent
        case Pose::Entrance:    return {{byState,           TiesLeft},  {byState,       TiesRight}};
        case Pose::Idle:        return {{perSecond(10),     TiesLeft},  {perSecond(10), TiesRight}};
        case Pose::MovingLeft:
        case Pose::MovingRight: return {{perSecond(10),     TiesLeft},  {perSecond(10), TiesLeft}};
        case Pose::Up:
        case Pose::Down:        return {{perFrame(1.0 / 6), TiesLeft},  {perSecond(5),  TiesRight}};
        case Pose::Shoot:       return {{perSecond(12),     TiesLeft},  {perSecond(10), TiesLeft}};
        case Pose::Special1:    return {{perSecond(10)},                {perSecond(10), TiesRight}};
        case Pose::Special2:    return {{perSecond(10),     TiesLeft},  {perSecond(10), TiesRight}};
        // Neither side moves before it strikes a near foe: each must turn here, or swing at nothing.
        case Pose::AirIdle:     return {{perSecond(10),     TiesLeft},  {perSecond(14), TiesLeft}};
        case Pose::Charge:      return {{perFrame(0.4),     TiesRight}, {perSecond(14), TiesRight}};
        case Pose::Teleport:    return {{perFrame(0.16)},               {perFrame(0.08)}};
        case Pose::Transform:   return {{perSecond(12)},                {perSecond(12)}};
        case Pose::Dead:
        case Pose::Win:         return {{byState},                      {byState}};
        case Pose::Hurt1:
        case Pose::Hurt2:
        case Pose::Hurt3:
        case Pose::Hurt4:       return reeling;
        default:                return steady;  // Holds, strikes and blocks.
    }
}
// clang-format on

}  // namespace

void applyPoseManner(Fighter& fighter) {
    const Row row = rowOf(fighter.action);
    const Manner& manner = fighter.side == Side::Player1 ? row.player1 : row.player2;
    if (manner.pace) fighter.imageSpeed = manner.pace->atFrameRate(fighter.game.frameRate);
    if (manner.turn == Turn::TiesLeft) fighter.turnToFoe();
    if (manner.turn == Turn::TiesRight) fighter.scale.x = fighter.foeIsLeft() ? 1 : -1;
}

}  // namespace skyclash
