// The key poses of the wind-ups. Every release puts the hands near (-24, 0), where the beam begins.
#include "art/fighters/moves/specials.h"

namespace skyclash::art::wind_ups {
namespace {

using enum Grip;
using enum Face;
using enum Focus;

// Builds the three key poses of each special: begin, peak and release. calm(), straining() and
// braced() supply the face, feet and wind for them in that order, and bothOut() and leadOut() turn
// the braced pose into the usual releases. The special animation blends begin into peak while the
// energy grows, then holds the release for the beam.
Pose calm() {
    return Pose{}.look(8, Shut).stand({-12, 25}, {13, 25}).blown({0.5, -0.4});
}

Pose straining() {
    return Pose{}.look(3, Fierce).stand({-14, 25}, {15, 25}).blown({1.2, -2.4});
}

Pose braced() {
    return Pose{}.look(5, Shout).stand({-14, 25}, {23, 23.5}).blown({3.4, -0.9});
}

// Energy drops to 3 in the releases, however large the peak was, so the ball shrinks as the beam
// leaves.
Pose bothOut(Grip grip) {
    return braced().body({2, 8}, 22, -0.3).lead({-19, 2}, grip).rear({-19, 7}, grip).gather(BetweenHands, 3);
}

// Leaves the rear arm at its default, for the caller to place.
Pose leadOut(Grip grip) {
    return braced().body({3, 8}, 14).lead({-19, 4}, grip).gather(LeadHand, 3);
}

}  // namespace

WindUp tide() {
    return {calm().body({1, 2}, 2, 0.4).lead({-10, 2}, Claw).rear({-14, 8}, Claw).gather(BetweenHands, 1.5),
            straining()
                .body({6, 6}, -6, 0)
                .curl(10)
                .lead({-11, -5}, Claw)
                .rear({-12, 13}, Claw)
                .gather(BetweenHands, 6.5),
            bothOut(Palm)};
}

// The arms trade places: the lead palm reaches out while the rear fist is drawn back to x 12, then
// tucks in as the fist goes to -19.
WindUp drawnFist() {
    return {calm().body({1, 3}, 4).lead({-15, 3}, Palm).rear({2, 10}).gather(RearHand, 1.5),
            straining().body({6, 7}, -12).lead({-19, 0}, Palm).rear({12, 3}).gather(RearHand, 6),
            braced().body({2, 8}, 24, -1).lead({7, 8}).rear({-19, 4}).gather(RearHand, 3)};
}

WindUp raisedPalm() {
    return {calm().body({0, 1}, 0).lead({-10, -4}, Palm).rear({3, 13}).gather(LeadHand, 1.5),
            straining()
                .body({1, 0}, -8)
                .curl(-8)
                .look(-22, Fierce)
                .lead({-6, -19}, Claw)
                .rear({8, 14})
                .gather(LeadHand, 7.5),
            leadOut(Palm).rear({7, 9})};
}

WindUp aimedPalm() {
    // The same pose opens and closes the move, so only the peak between them moves the arm, and
    // the energy starts at 3 rather than near 1.
    const Pose aimed = leadOut(Palm).rear({-15, 6}, Claw);
    return {
        aimed,
        aimed.body({7, 8}, 2, 0.6).look(6, Fierce).lead({-14, 4}, Claw).blown({1, -2}).gather(LeadHand, 7),
        aimed};
}

// Two balls of 5 burn in the parted hands and give way to a single one of 3 when the palms meet
// again.
WindUp thunderclap() {
    return {bothOut(Claw),
            straining()
                .body({3, 6}, -4)
                .curl(-8)
                .lead({-17, -7}, Claw)
                .rear({17, -6}, Claw, -1)
                .gather(BothHands, 5),
            bothOut(Claw)};
}

// Energy 14 is the largest here. The focus is above the head, not at the hands, until the release
// brings it between them.
WindUp greatSphere() {
    return {calm().body({0, 5}, 10).lead({-9, 11}, Claw).rear({5, 13}, Claw).gather(Overhead, 1),
            straining()
                .body({1, 0}, -6)
                .curl(-8)
                .look(-20, Shout)
                .lead({-7, -18}, Claw)
                .rear({8, -17}, Claw, -1)
                .gather(Overhead, 14),
            bothOut(Blade)};
}

WindUp twinFists() {
    return {calm().body({0, 2}, 4).lead({-7, -2}).rear({-12, 0}).gather(BothHands, 1.2),
            straining().body({4, 10}, 16).curl(18).lead({-9, 12}, Fist, -1).rear({9, 8}).gather(BothHands, 5),
            bothOut(Fist)};
}

// The peak's focus rules the wind-up, so both hands are lit from its first frame.
WindUp spreadArms() {
    return {calm().body({0, 1}, 0).lead({-4, 5}, Palm).rear({-12, 5}, Palm).gather(BetweenHands, 1.5),
            straining()
                .body({0, -1}, -6)
                .curl(-14)
                .look(-18, Shut)
                .lead({-15, -12}, Claw)
                .rear({16, -11}, Claw, -1)
                .gather(BothHands, 6),
            bothOut(Palm)};
}

// The light stays with the pointing lead hand; the rear hand only draws back, and flies open
// behind on the release.
WindUp drawnBow() {
    return {calm().body({1, 3}, 4).lead({-14, 3}, Point).rear({-16, 3}, Claw).gather(LeadHand, 1.2),
            straining().body({5, 6}, -8).lead({-20, -1}, Point).rear({6, -2}, Claw, -1).gather(LeadHand, 5.5),
            leadOut(Point).rear({18, -5}, Blade)};
}

}  // namespace skyclash::art::wind_ups
