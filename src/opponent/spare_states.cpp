// Harsher reactions, a block without an end, and four specials.
#include "opponent/spare_states.h"

#include "fight/combat/hitbox.h"
#include "fight/combat/special_effects.h"
#include "fight/fight_mode.h"
#include "fight/fighter/movement.h"
#include "fight/fighter/player/player_states.h"

namespace skyclash {
namespace {

using enum Reaction::Motion;

constexpr double heavyCost = 100;

// Nothing here leaves the state, so the block lasts until other code changes `state`. In the air
// the fighter stands still but keeps the pose it came with.
void runBlock(Fighter& self) {
    self.standStill();
    if (self.grounded) self.enterPose(Pose::Block);
}

// Both beam specials use this shot as it stands, at speeds 25 and 18; the rush takes a copy at 36
// and re-aims it.
Shot distantBeam(double speed) {
    return {.head = "wavo4"_sprite,
            .glow = "wavo8"_sprite,
            .trail = "wavoTrail2"_sprite,
            .headAt = {165, 0},
            .glowAt = {20, 0},
            .left = {.head = "wavo5"_sprite},
            .thrust = {Firing::BothWays, speed}};
}

class DivingSphere final : public State {
public:
    DivingSphere() : State("IAState_Fighter1Form0Special2") {}

    void run(Fighter& self) const override {
        // The pose marks whether the jump is still to come, so this test has to run before the
        // launch does.
        if (self.action != Pose::Special2) jumpOverFoe(self);
        launch_.run(self);
    }
    bool sustainsCinematic() const override { return true; }

private:
    // Lands 50 beyond player one and 40 higher, or 50 on the near side if a wall is in the way.
    // The probe is a displacement from the fighter's own place: from x 100 with player one at 300
    // it tests 260 to the right, then lands at 350, or at 250 if walled off.
    static void jumpOverFoe(Fighter& self) {
        const Vec2 foe = self.foe().position;
        const double beyond = self.foeIsRight() ? 1 : -1;
        const bool walledOff = meetsWall(self, {foe.x + beyond * 60 - self.position.x, 0});
        self.position = foe + Vec2{(walledOff ? -beyond : beyond) * 50, -40};
    }

    // `name` comes from the base, which is constructed before this member, so it is ready to be
    // read here.
    SpecialMove launch_{{
        .name = name,
        .slot = Slot::Second,
        .fireFrame = 13,
        .shot = {.kind = Shot::Kind::Blast,
                 .head = "Orbalune"_sprite,
                 .headAt = {10, -10},
                 .thrust = {Firing::BothWays, 36, 30},
                 .flash = Firing::Never},
        .flatCost = heavyCost,
    }};
};

class Rush final : public State {
public:
    Rush() : State("IAState_Fighter1Form1Special2") {}

    // The frames of the wind-up picture time everything: the dash at 5, blows at 6, 8 and 10, the
    // verdict from 12 and the beam at 13.
    void run(Fighter& self) const override {
        self.standStill();
        self.clash = false;
        if (self.enterPose(Pose::Special2)) {
            setFightMode(self.room(), cinematicOf(self.side));
            showCinematicBackdrop(self.game, self.position);
        }
        // Stops 45 short of player one, on the side it came from: with player one to the right at
        // x 300, it lands at 255.
        if (self.atFrame(5)) self.position = self.foe().position + Vec2{self.foeIsRight() ? -45.0 : 45.0, 0};
        // The fight runs again before the first blow is released in this same frame.
        if (self.atFrame(6)) setFightMode(self.room(), FightMode::Running);
        if (self.atFrame(6) || self.atFrame(8)) strike(self, objHitbox1Special);
        if (self.atFrame(10)) strike(self, objPlayer2Hitbox4Special);
        // Tested on frame 13 too, so the beam needs player one to be still in that state when it
        // fires.
        if (self.reachedFrame(12) && self.foe().state != &PlayerState_Hurt3Special) {
            self.state = self.states.normal;
        } else if (self.reachedFrame(13)) {
            fireUpward(self);
        }
    }
    bool sustainsCinematic() const override { return true; }

private:
    static void strike(const Fighter& self, const HitboxType& object) {
        const Strike blow{
            .object = object, .sprite = "Fighter1Form1Special2Hitbox"_sprite, .pace = perSecond(8)};
        // There may be no hitbox to set, hence the test.
        if (Instance* hitbox = release(self, blow)) hitbox->imageIndex = self.imageIndex;
    }

    static void fireUpward(Fighter& self) {
        Shot beam = distantBeam(36);
        beam.headAt = {140, -103};
        beam.thrust.down = -30;
        // The rush pays only here, so one that ends without its beam costs no ki.
        self.ki -= heavyCost;
        self.game.play(soundHalvex);
        self.state = self.states.special2Hold;
        fire(self, Slot::Second, beam);
    }
};

const DivingSphere divingSphere;
const Rush rush;

}  // namespace

// clang-format off
//                                                              pose          away  down  motion        bounces into      stops approach
const Reaction IAState_Damage        {{"IAState_Damage",         Pose::Hurt1, {0.5,  0},  Steady,       nullptr,          true}};
// Only the address of `IAState_Damage3` is taken, so it may be defined further down.
const Reaction IAState_Damage1       {{"IAState_Damage1",        Pose::Hurt2, {2,   12},  Steady,       &IAState_Damage3, true}};
const Reaction IAState_Damage2       {{"IAState_Damage2",        Pose::Hurt3, {2,    0},  Accelerating, nullptr,          true}};
const Reaction IAState_Damage2Special{{"IAState_Damage2Special", Pose::Hurt3, {2,    0},  Accelerating, nullptr,          false}};
const Reaction IAState_Damage3       {{"IAState_Damage3",        Pose::Hurt4, {2,  -12},  Steady,       nullptr,          true}};
const Reaction IAState_Damage3Special{{"IAState_Damage3Special", Pose::Hurt4, {4.9, -3},  Steady,       nullptr,          false}};
// clang-format on

const Routine<Fighter> IAState_Block{"IAState_Block", runBlock};

const SpecialMove IAState_Fighter1Form0Special1{{
    .name = "IAState_Fighter1Form0Special1",
    .slot = Slot::First,
    .fireFrame = 7,
    .cost = 30,
    .shot = distantBeam(25),
}};

const SpecialMove IAState_Fighter1Form1Special1{{
    .name = "IAState_Fighter1Form1Special1",
    .slot = Slot::First,
    .fireFrame = 8,
    .shot = distantBeam(18),
    .flatCost = heavyCost,
    .ownBackdrop = true,
}};

// Callers see a plain `State`, so the class itself can stay private to this file.
const State& IAState_Fighter1Form0Special2 = divingSphere;
const State& IAState_Fighter1Form1Special2 = rush;

}  // namespace skyclash
