// The key poses of guarding, flying and being hurt.
#include "art/fighters/moves/postures.h"

namespace skyclash::art::postures {

using enum Grip;
using enum Face;

// Builds the fixed poses that fighters have in common, each from a default Pose through a chain of
// setters. The fighter faces left, so negative x is ahead of it, and y grows downward. Poses with
// planted feet use stand() and airborne or lying ones use fly(). The animations add the breathing,
// the spin and the recovery, so nothing here depends on the frame.
Pose guard() {
    return Pose{}
        .body({4, 5}, 8, 0)
        .curl(16)
        .look(14, Fierce)
        .lead({-11, -6})
        .rear({-13, -4})
        .stand({-10, 25}, {17, 24})
        .gather(Focus::Shield, 1);
}

// The trunk is tipped far forward and both feet trail behind, at x 20 and 34.
Pose advancing() {
    return Pose{}
        .body({5, 3}, 62)
        .curl(-16)
        .look(6, Fierce)
        .lead({-18, 1})
        .rear({17, 4})
        .fly({20, 15}, {34, 11})
        .blown({4, -1});
}

// The reverse of advancing(): the trunk leans back and the feet go first, at x -17 and -7.
Pose retreating() {
    return Pose{}
        .body({1, 2}, -16)
        .curl(20)
        .lead({-12, 1})
        .rear({-10, 5})
        .fly({-17, 18}, {-7, 22})
        .blown({-1.3, -0.2});
}

Pose descending() {
    return Pose{}
        .body({0, -1}, 4)
        .look(14, Fierce)
        .lead({-14, 5})
        .rear({15, 7})
        .fly({-5, 15}, {3, 26})
        .blown({0.9, -3});
}

Pose rising() {
    return Pose{}
        .body({0, -1}, 4)
        .curl(-10)
        .look(-18, Fierce)
        .lead({-5, 17})
        .rear({7, 17})
        .fly({1, 20}, {5, 26})
        .blown({0.4, 2.5});
}

// Stagger is the only case that stands; the others leave the ground, and damage() relies on that
// split.
Pose reeling(Reel reel) {
    // Only Stagger keeps this tilt of the head. The other cases set their own.
    const Pose hurt = Pose{}.look(-24, Hurt);
    switch (reel) {
        case Reel::Stagger:
            return hurt.body({3, 3}, -14)
                .curl(-12)
                .lead({-14, 4}, Claw)
                .rear({5, 11}, Claw)
                .stand({-11, 23}, {13, 25})
                .blown({-0.8, -0.4});
        case Reel::KnockedBack:
            return hurt.body({0, 3}, -36)
                .curl(-14)
                .look(-46, Hurt)
                .lead({-17, -4}, Claw)
                .rear({-6, 15}, Claw)
                .fly({-22, 12}, {-12, 22})
                .blown({-1.6, -0.2});
        case Reel::Folded:
            return hurt.body({9, 1}, 24, 0)
                .curl(42)
                .look(32, Hurt)
                .lead({-16, 7}, Claw)
                .rear({-13, 12}, Claw)
                .fly({-15, 10}, {-10, 18})
                .blown({-1.4, -0.6});
        case Reel::Launched:
            return hurt.body({-3, 0}, -22)
                .curl(-34)
                .look(-62, Hurt)
                .lead({-12, 13}, Claw)
                .rear({5, 17}, Claw)
                .fly({-7, 24}, {6, 21})
                .blown({0.2, 2});
        // This is the starting angle. damage() takes another 50 off for each frame, so the third
        // frame is at -175.
        case Reel::Tumbling:
            return hurt.body({0, 5}, 6)
                .curl(34)
                .look(24, Hurt)
                .lead({-15, -4}, Claw)
                .rear({10, 8}, Claw)
                .fly({-13, 14}, {-3, 20})
                .spun(-75);
        // Leaves the switch for the pose below it, which also serves as the return for a value
        // without a case.
        case Reel::Falling: break;
    }
    return hurt.body({-4, 9}, -92)
        .curl(22)
        .look(-74, Hurt)
        .lead({-7, -17}, Claw)
        .rear({-12, -11}, Claw)
        .fly({-23, -7}, {-27, 4})
        .blown({0.4, -3.5});
}

// Hip and feet lie at almost the same height, y 23 and 24, close to the 25 of a standing foot.
Pose fallen() {
    return Pose{}
        .body({-3, 23}, -84, 0.3)
        .curl(-2)
        .look(-78, Shut)
        .lead({-12, -4}, Claw, -0.5)
        .rear({-18, 3}, Blade, 0.4)
        .fly({-23, 24}, {-30, 24})
        .blown({2.5, 0});
}

}  // namespace skyclash::art::postures
