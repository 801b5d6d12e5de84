// A press buys ten frames at 3 pixels; any other frame loses 1.5. One press in thirty holds the ball.
#include "fight/fighter/beam_clash.h"

#include "fight/combat/projectile_types.h"
#include "fight/combat/special_effects.h"
#include "fight/fight_mode.h"
#include "fight/fighter/shared_states.h"

namespace skyclash {
namespace {

constexpr int framesPerPress = 10;
constexpr double pushSpeed = 3;
constexpr double pushBackSpeed = 1.5;
constexpr double markerShift = 2;

// In widths of a trail's picture.
constexpr double trailStep = 0.04;
constexpr double opponentTrailStep = 0.016;
constexpr double shortestTrail = 0.1;

/// True when the fighter had to change into the hold pose of a head of its own.
bool takeHoldPose(Fighter& self) {
    bool changed = false;
    for (const Slot slot : {Slot::First, Slot::Second}) {
        if (hasHead(self, slot) && self.enterPose(holdPose(slot))) changed = true;
    }
    return changed;
}

void startPush(Fighter& player1, int frames) {
    player1.global.attack = true;
    player1.setTimer(Timer::ClashPush, frames);
}

void driveBall(const Fighter& pusher, double speed) {
    if (Instance* ball = pusher.room().first(objClash)) ball->moveToward(pusher.foe().position, speed);
}

/// Sends the heads of both sides at the pusher's foe, and shortens the trails that are giving way.
void driveHeads(const Fighter& pusher, double speed) {
    const Room& room = pusher.room();
    const Fighter& foe = pusher.foe();
    forEachHead(room, pusher.side,
                [&](const HeadKind& /*kind*/, Instance& head) { head.moveToward(foe.position, speed); });
    forEachHead(room, foe.side, [&](const HeadKind& kind, Instance& head) {
        head.moveToward(foe.position, speed);
        Instance* trail = room.first(kind.trail);
        if (trail != nullptr && atLeast(trail->scale.x, shortestTrail)) trail->scale.x -= trailStep;
    });
}

void lengthenPlayer1Trails(const Room& room) {
    forEachHead(room, Side::Player1, [&room](const HeadKind& kind, const Instance& /*head*/) {
        Instance* trail = room.first(kind.trail);
        if (trail != nullptr && kind.slot == Slot::First) trail->scale.x += trailStep;
    });
}

void lengthenPlayer2Trails(const Room& room) {
    forEachHead(room, Side::Player2, [&room](const HeadKind& kind, const Instance& /*head*/) {
        Instance* trail = room.first(kind.trail);
        if (trail != nullptr && above(trail->scale.x, 0)) trail->scale.x += opponentTrailStep;
    });
}

/// Each head moves the markers toward player one; those of its first special move only its own marker.
void shiftMarkers(const Room& room) {
    const auto shift = [&room](const ObjectType& object, int toward) {
        if (Instance* marker = room.first(object)) marker->position.x += markerShift * toward;
    };
    forEachHead(room, Side::Player1, [&shift](const HeadKind& kind, const Instance& /*head*/) {
        shift(objClash1, -kind.fired);
        if (kind.slot == Slot::Second) shift(objClash2, -kind.fired);
    });
    forEachHead(room, Side::Player2, [&shift](const HeadKind& kind, const Instance& /*head*/) {
        shift(objClash1, kind.fired);
        shift(objClash2, kind.fired);
    });
}

void leaveIfOver(Fighter& self) {
    if (!self.clash || !self.foe().clash) self.state = self.states.normal;
}

}  // namespace

void pushInClash(PlayerFighter& self) {
    self.room().destroyAll(objFlash2);
    setFightMode(self.room(), FightMode::Running);
    if (takeHoldPose(self)) startPush(self, 1);
    if (self.controls.input_attack && !self.global.attack) startPush(self, framesPerPress);
    if (self.global.attack) {
        driveBall(self, pushSpeed);
        driveHeads(self, pushSpeed);
        lengthenPlayer1Trails(self.room());
    }
    leaveIfOver(self);
}

void pushBackInClash(Fighter& self) {
    setFightMode(self.room(), FightMode::Running);
    takeHoldPose(self);
    if (!self.global.attack) {
        driveBall(self, pushBackSpeed);
        driveHeads(self, pushBackSpeed);
        shiftMarkers(self.room());
        lengthenPlayer2Trails(self.room());
    }
    leaveIfOver(self);
}

}  // namespace skyclash
