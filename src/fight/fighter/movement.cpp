// One rule for stopping, along either axis and at any obstacle.
#include "fight/fighter/movement.h"

#include <algorithm>

#include "fight/director/arena.h"

namespace skyclash {
namespace {

// Stops fighters at walls and at each other by testing where the box would be after this frame's
// speed. One routine serves both axes, closing the gap to an obstacle and then clearing the speed.
// Sideways movement is also applied here, while the vertical functions only stop it and never add
// yspeed to the position.
constexpr double groundReach = 15;

struct Axis {
    Vec2 unit;
    // Points to the speed member, so the same code can read and clear either one.
    double Fighter::*speed;
    double clearance;  ///< The gap that a stop leaves.
};
constexpr Axis sideways{{1, 0}, &Fighter::xspeed, 5};
constexpr Axis vertical{{0, 1}, &Fighter::yspeed, 0};

void forEachWall(const Fighter& fighter, auto visit) {
    fighter.room().forEach(objPared,
                           [&visit](const Instance& wall) { visit(static_cast<const Wall&>(wall).area()); });
}

bool stopBefore(Fighter& fighter, const Axis& axis, const Box& obstacle) {
    double& speed = fighter.*axis.speed;
    const Vec2 forward = axis.unit * sign(speed);
    const Box box = fighter.box();
    if (box.overlaps(obstacle)) {
        // Only going deeper is barred, so two fighters that overlap can always move apart.
        if (dot(shortestWayOut(box, obstacle), forward) >= 0) return false;
    } else if (box.moved(axis.unit * speed + forward * axis.clearance).overlaps(obstacle)) {
        // With a speed of 8, a gap of 10 and a clearance of 5, the probe reaches 13 and overlaps,
        // so the fighter moves 5 and stops 5 short. A gap already under 5 gives a move of 0, never
        // a step back.
        fighter.position =
            fighter.position + forward * std::max(0.0, gapBetween(box, obstacle) - axis.clearance);
    } else {
        return false;
    }
    speed = 0;
    return true;
}

void stopAtWalls(Fighter& fighter, const Axis& axis) {
    if (fighter.*axis.speed == 0) return;
    forEachWall(fighter, [&](const Box& wall) { stopBefore(fighter, axis, wall); });
}

bool stopAtFoe(Fighter& fighter, const Axis& axis) {
    return fighter.*axis.speed != 0 && stopBefore(fighter, axis, fighter.foe().box());
}

}  // namespace

void leaveWalls(Fighter& fighter) {
    forEachWall(fighter, [&fighter](const Box& wall) {
        // The box is read again for each wall, since an earlier push may have moved it.
        if (fighter.box().overlaps(wall))
            fighter.position = fighter.position + shortestWayOut(fighter.box(), wall);
    });
}

bool meetsWall(const Fighter& fighter, Vec2 offset) {
    const Box probe = fighter.box().moved(offset);
    bool met = false;
    forEachWall(fighter, [&](const Box& wall) { met = met || probe.overlaps(wall); });
    return met;
}

bool meetsFoe(const Fighter& fighter, Vec2 offset) {
    return fighter.box().moved(offset).overlaps(fighter.foe().box());
}

bool standsOnGround(const Fighter& fighter) {
    // The probe is the box moved down by 15, so a fighter slightly above the floor already counts
    // as standing.
    return meetsWall(fighter, {0, groundReach});
}

void stopSidewaysAtWalls(Fighter& fighter) {
    stopAtWalls(fighter, sideways);
}

bool moveSideways(Fighter& fighter) {
    // Both stops must come before the position changes, as they may clear the speed that is added.
    // The result reports the foe alone: a wall that stops the fighter first gives false.
    stopAtWalls(fighter, sideways);
    const bool stoppedByFoe = stopAtFoe(fighter, sideways);
    fighter.position.x += fighter.xspeed;
    return stoppedByFoe;
}

bool stopVerticallyAtFoe(Fighter& fighter) {
    return stopAtFoe(fighter, vertical);
}

void stopVerticallyAtWalls(Fighter& fighter) {
    stopAtWalls(fighter, vertical);
}

}  // namespace skyclash
