// The poses: what a fighter is seen doing. States choose one; the pose tables show it.
#pragma once

namespace skyclash {

enum class Pose {
    Entrance,
    Idle,
    MovingLeft,
    MovingRight,
    Up,    ///< Player one takes this while descending, the opponent while rising.
    Down,  ///< And the other way round.
    Shoot,
    Special1,
    Special2,
    Special1Hold,
    Special2Hold,
    Ground1,
    Ground2,
    Ground3,
    Ground4,
    Ground5,
    DownAttack,
    Air1,
    Air2,
    Air3,
    AirBlock,
    AirBlockStun,
    Block,
    BlockStun,
    AirIdle,
    Charge,
    Hurt1,  ///< A light stagger.
    Hurt2,  ///< Player one pushed back; the opponent smashed down.
    Hurt3,  ///< Player one launched; the opponent pushed back.
    Hurt4,  ///< Player one smashed down; the opponent launched; either knocked out in the air.
    Dead,
    Teleport,
    Transform,
    Win,
};
inline constexpr int poseCount = 34;

/// How fast an animation runs: tied to the clock, or to the game's frames whatever their rate.
struct Pace {
    double amount = 0;
    bool perSecond = true;

    constexpr double atFrameRate(int frameRate) const { return perSecond ? amount / frameRate : amount; }
};

constexpr Pace perSecond(double pictures) {
    return {pictures, true};
}

constexpr Pace perFrame(double pictures) {
    return {pictures, false};
}

}  // namespace skyclash
