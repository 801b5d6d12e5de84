// The key poses of every blow.
#include "art/fighters/moves/strikes.h"

namespace skyclash::art::strikes {
namespace {

using enum Grip;
using enum Face;

// Builds blows as three key poses, ready, hit and follow, which the strike animation shows on its
// first three frames before returning to rest. Most start from drawBack() and letFly(), which set
// the wind and face, and then place the trunk, hands and feet. straight() works out the
// follow-through of thrusts, while swinging blows spell out their own. A grip parameter lets
// styles share a blow with different hand shapes. aloft() and gliding() adapt a finished ground
// blow by giving it other legs.
constexpr Vec2 whipped{2.4, -0.7};
// Almost no wind before the blow, so the pull of the strong one above shows on the hit.
constexpr Vec2 slack{0.1, -0.1};

Pose drawBack() {
    return Pose{}.blown(slack);
}

Pose letFly() {
    return Pose{}.look(4, Shout).blown(whipped);
}

/// A straight blow has no swing to finish: it begins to come back the way it went.
Strike straight(const Pose& ready, const Pose& hit) {
    // Goes 16% of the way back: a jab's hand at x -20 that started from -7 returns to about -17.9.
    // The wind is set afterwards, in place of the blended one.
    return {ready, hit, blend(hit, ready, 0.16).blown({1.2, -1})};
}

// The front foot is lifted to y 11 and the rear one, at 25, carries the weight. Both front-leg
// kicks from the ground that use it open this way.
Pose chambered() {
    return drawBack().body({2, -1}, -6).lead({-9, 3}).rear({-4, 6}).stand({-6, 11}, {5, 25});
}

// The start of the rising blows. The trunk is 9 lower here, which gives them the height to climb;
// callers add the arms.
Pose crouched() {
    return drawBack().body({1, 9}, 26).curl(14).look(-4, Fierce).stand({-12, 25}, {13, 23});
}

}  // namespace

Strike jab(Grip grip) {
    return straight(drawBack().body({2, 3}, 2, 0.4).lead({-7, 3}, grip).rear({-6, 4}),
                    letFly()
                        .look(5, Fierce)
                        .body({-3, 4}, 15)
                        .lead({-20, -2}, grip)
                        .rear({-4, 4})
                        .stand({-16, 25}, {16, 23}));
}

// The step makes the reach: the feet go from 17 apart to 40, and the trunk sinks by 7.
Strike lunge(Grip grip) {
    return straight(
        drawBack().body({4, 1}, -8).lead({-6, 4}, grip).rear({9, -7}, Claw, -1).stand({-8, 21}, {9, 25}),
        letFly()
            .look(2, Fierce)
            .body({-2, 8}, 17)
            .lead({-20, -4}, grip)
            .rear({18, -4}, Blade)
            .stand({-17, 25}, {23, 24}));
}

// The hands swap ends, the rear one going from x 5 to -20 as the lead comes back from -15 to 3.
// The third body value goes to -1, as in the haymaker and the roundhouse, where a rear limb comes
// through too.
Strike cross(Grip grip) {
    return straight(
        drawBack().body({3, 3}, -4).lead({-15, 2}, Palm).rear({5, 7}, grip),
        letFly().body({-4, 5}, 24, -1).lead({3, 8}).rear({-20, 0}, grip).stand({-16, 25}, {17, 22}));
}

// A swing carries on past the target, so the follow-through leans further, from 27 to 36, and the
// fist drops from y 1 to 10.
Strike haymaker(Grip grip) {
    return {
        drawBack().body({4, 3}, -14).lead({-15, 4}, Claw).rear({12, -7}, grip, -1),
        letFly().body({-3, 6}, 27, -1).curl(8).lead({13, 6}).rear({-20, 1}, grip).stand({-16, 25}, {18, 22}),
        letFly()
            .body({-4, 7}, 36, -1)
            .curl(12)
            .lead({15, -2})
            .rear({-14, 10}, grip)
            .stand({-16, 25}, {17, 21})};
}

Strike doubleThrust(Grip grip) {
    return straight(drawBack().body({5, 5}, -8).lead({3, 9}, grip).rear({3, 8}, grip),
                    letFly()
                        .body({-5, 6}, 22, -0.2)
                        .lead({-19, -7}, grip)
                        .rear({-20, 3}, grip)
                        .stand({-18, 25}, {18, 24}));
}

// The supporting foot stays at (3, 25) in both the hit and the follow-through. If the two
// differed, the fighter would slide while the kicking foot comes down.
Strike snapKick() {
    return {chambered(),
            letFly().body({-2, -1}, -24).curl(16).lead({-8, 5}).rear({10, 10}).stand({-31, -8}, {3, 25}),
            letFly().body({-1, -1}, -18).curl(14).lead({-8, 4}).rear({7, 10}).stand({-23, 1}, {3, 25})};
}

// The trunk tips back to -48 against a foot raised to y -13; the lower snap kick, at -8, needs
// only -24.
Strike sideKick() {
    return straight(chambered().flexed(), letFly()
                                              .body({-3, -2}, -48)
                                              .curl(18)
                                              .look(-6, Shout)
                                              .lead({-14, 4})
                                              .rear({4, 9})
                                              .stand({-32, -13}, {2, 25})
                                              .flexed());
}

// The rear leg kicks, so it is the second point that flies from (14, 14) to (-31, -19), while the
// front foot becomes the pivot at (-2, 25).
Strike roundhouse() {
    return {
        drawBack().body({-1, 1}, 12).lead({-12, 0}).rear({4, 8}).stand({-7, 25}, {14, 14}),
        letFly()
            .body({-6, -2}, -42, -1)
            .curl(14)
            .look(-8, Shout)
            .lead({-7, -5})
            .rear({13, 13})
            .stand({-2, 25}, {-31, -19}),
        letFly().body({-5, -2}, -32, -1).curl(14).lead({-7, -2}).rear({15, 8}).stand({-2, 25}, {-27, -5})};
}

// The lead hand starts across the body at x 5 and whips out to -18, and the rear arm opens the
// other way as a counterweight.
Strike backhand(Grip grip) {
    return {drawBack().body({2, 4}, 14, -0.6).curl(10).lead({5, 8}, grip).rear({-8, 4}),
            letFly()
                .body({-6, 2}, 10)
                .look(-8, Shout)
                .lead({-18, -8}, grip)
                .rear({15, 10}, grip)
                .stand({-17, 25}, {14, 23}),
            letFly()
                .body({-6, 1}, 2)
                .look(-10, Fierce)
                .lead({-13, -15}, grip)
                .rear({14, 12}, grip)
                .stand({-17, 25}, {14, 23})};
}

// The leg is already at its highest, y -28, in the ready pose, because the blow is the way down: 4
// on the hit and 19 after it. The wind is turned upward to match.
Strike axeKick() {
    return {drawBack().body({-3, -2}, -10).lead({-9, 9}).rear({11, 9}).stand({-16, -28}, {1, 25}).flexed(),
            letFly()
                .body({-3, 1}, -6)
                .curl(18)
                .lead({-6, -8})
                .rear({14, 4})
                .stand({-31, 4}, {4, 25})
                .flexed()
                .blown({1, -2}),
            letFly()
                .body({-2, 3}, 2)
                .curl(14)
                .lead({-9, -3})
                .rear({14, 0})
                .stand({-25, 19}, {5, 25})
                .flexed()
                .blown({1, -2})};
}

// The hands stay within 1 of each other in all three poses, so that they read as one clasped
// weight.
Strike hammer() {
    return {
        drawBack().body({2, 0}, -12, 0.4).curl(-10).look(-12, Fierce).lead({6, -17}).rear({6, -17}, Fist, -1),
        letFly()
            .body({-3, 7}, 32, -0.3)
            .curl(14)
            .lead({-18, 7})
            .rear({-19, 7})
            .stand({-16, 25}, {16, 23})
            .blown({1, -2}),
        letFly()
            .body({-3, 10}, 40, -0.3)
            .curl(18)
            .look(16, Shout)
            .lead({-12, 15})
            .rear({-13, 15})
            .stand({-16, 25}, {16, 23})
            .blown({0.6, -2})};
}

// The rear hand falls from y -16 to 8 and then 16, while the lead hand swings back from x -14 to
// 14 and beyond.
Strike chop(Grip grip) {
    return {drawBack().body({2, 0}, -10).curl(-8).lead({-14, 2}, Palm).rear({7, -16}, grip, -1),
            letFly()
                .body({-4, 6}, 28, -1)
                .curl(10)
                .lead({14, 3}, grip)
                .rear({-18, 8}, grip)
                .stand({-17, 25}, {17, 23})
                .blown({1.4, -1.8}),
            letFly()
                .body({-4, 9}, 38, -1)
                .curl(12)
                .look(14, Fierce)
                .lead({16, -6}, grip)
                .rear({-11, 16}, grip)
                .stand({-17, 25}, {17, 23})};
}

// The trunk climbs from 9 to 4 to 0, and in the follow-through both feet leave the floor, at y 12
// and 22 instead of about 25.
Strike uppercut(Grip grip) {
    const Pose rising = letFly().look(-16, Shout).blown({1.2, 1});
    return {crouched().lead({-10, 0}).rear({4, 12}, grip),
            rising.body({-7, 4}, 18, 0.9).lead({-15, -6}, grip).rear({6, 9}).stand({-16, 25}, {12, 21}),
            rising.body({-11, 0}, 8, 0.9)
                .curl(-8)
                .lead({-13, -13}, grip)
                .rear({6, 11})
                .stand({-16, 12}, {-1, 22})};
}

Strike upwardSweep(Grip grip) {
    // The feet are set here once, so the hit and the follow-through share one stance and only the
    // trunk and arms rise.
    const Pose rising = letFly().look(-14, Shout).blown({1.6, -1.6}).stand({-17, 25}, {13, 22});
    return {crouched().lead({-2, 18}, grip).rear({-3, 17}, grip),
            rising.body({-7, 3}, 16, 0).lead({-17, -10}, grip).rear({-20, -1}, grip),
            rising.body({-8, 0}, 6, 0.5).curl(-10).lead({-14, -14}, grip).rear({-19, 0}, grip)};
}

// The foot goes on climbing after the hit, from y -20 to -28, and comes nearer as the trunk tips
// from -42 to -56.
Strike risingKick() {
    const Pose rising =
        letFly().look(-18, Shout).lead({-10, 12}, Blade).rear({11, 15}, Blade).blown({1, 0.6});
    return {crouched().lead({-12, 4}, Palm).rear({10, 6}, Blade),
            rising.body({-7, -3}, -42).curl(12).stand({-30, -20}, {-2, 24}),
            rising.body({-8, -5}, -56).curl(12).stand({-25, -28}, {-3, 22})};
}

// Uses fly() once the fighter has left its crouch, as neither foot is on the floor. The rear foot
// leads the flip, and the head is tilted again to -70 as the trunk nears the horizontal.
Strike flipKick() {
    const Pose rising = letFly().look(-34, Shout).lead({2, 17}, Claw).rear({12, 13}, Claw).blown({0.6, 1});
    return {crouched().lead({6, 14}, Claw).rear({14, 6}, Claw),
            rising.body({-6, -2}, -62, -0.5).curl(-10).fly({-12, 14}, {-32, -15}),
            rising.body({-7, -6}, -88, -0.5).curl(-14).look(-70, Shout).fly({-21, 3}, {-25, -28})};
}

// The roundhouse without a floor: the front leg hangs at y 17 where the grounded kick has its
// pivot.
Strike airRoundhouse() {
    return {drawBack().body({1, 2}, 12).lead({-12, 1}).rear({5, 7}).fly({-4, 21}, {15, 13}),
            letFly().body({-5, 1}, -18, -1).curl(14).lead({-8, -2}).rear({14, 9}).fly({5, 17}, {-33, -3}),
            letFly().body({-4, 1}, -10, -1).curl(14).lead({-8, 0}).rear({16, 3}).fly({7, 17}, {-27, 9})};
}

Strike flyingKick() {
    return straight(drawBack().body({4, 2}, 10).curl(16).fly({-5, 11}, {9, 17}).flexed(),
                    letFly()
                        .body({-3, 2}, -42)
                        .curl(24)
                        .look(0, Shout)
                        .lead({-15, 3})
                        .rear({9, 4})
                        .fly({-33, 0}, {-3, 12})
                        .flexed());
}

// Both feet land together, 8 apart in height, with the trunk thrown back to -70 to bring them
// level with the target.
Strike dropKick() {
    return straight(
        drawBack().body({5, 3}, -10).curl(30).lead({-9, 8}).rear({-6, 10}).fly({-9, 11}, {-5, 14}).flexed(),
        letFly()
            .body({-5, 1}, -70, 0)
            .curl(28)
            .look(-14, Shout)
            .lead({9, -13}, Claw)
            .rear({13, 11}, Claw)
            .fly({-33, -4}, {-32, 4})
            .flexed());
}

// The kicking foot points down and ahead, to (-26, 19), and the wind blows upward because the
// whole body is falling.
Strike diveKick() {
    return straight(drawBack().body({1, -1}, 4).curl(12).lead({-12, -4}).rear({8, 4}).fly({-8, 7}, {7, 15}),
                    letFly()
                        .body({-4, 1}, -12)
                        .curl(12)
                        .lead({-12, -3})
                        .rear({13, -3}, Fist, -1)
                        .fly({-26, 19}, {5, 11})
                        .blown({1.6, -2.6}));
}

// The trunk pitches from 6 to 58 as the rear hand comes down from y -12 to 15, and the legs swing
// up behind.
Strike meteor(Grip grip) {
    return straight(drawBack()
                        .body({2, 0}, 6)
                        .look(18, Fierce)
                        .lead({-13, 8}, Claw)
                        .rear({9, -12}, grip, -1)
                        .fly({-5, 17}, {12, 20}),
                    letFly()
                        .body({0, 6}, 58, -1)
                        .curl(10)
                        .look(36, Shout)
                        .lead({12, -6})
                        .rear({-13, 15}, grip)
                        .fly({10, 14}, {26, 2})
                        .blown({1.6, -2.6}));
}

// Replaces the legs altogether and keeps the trunk and arms, so it suits blows of the hand; a kick
// would lose its kicking leg.
Strike aloft(const Strike& strike) {
    const auto tucked = [](const Pose& pose, Vec2 lead, Vec2 rear) {
        const Pose lowered = pose.moved({0, 1});
        // The feet are measured from the hip after the shift, so they hang the same way below it
        // however high or low the ground blow put it.
        return lowered.fly(lowered.hip + lead, lowered.hip + rear);
    };
    return {tucked(strike.ready, {-6, 16}, {7, 21}), tucked(strike.hit, {2, 12}, {24, 15}),
            tucked(strike.follow, {3, 13}, {24, 13})};
}

// The strike animation doesn't adapt legs to a gliding style, as charges and specials do, so such
// a style has to pass its ground blows through here.
Strike gliding(const Strike& strike) {
    return {strike.ready.gliding(), strike.hit.gliding(), strike.follow.gliding()};
}

}  // namespace skyclash::art::strikes
