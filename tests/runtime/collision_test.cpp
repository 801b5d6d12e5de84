// Masks that are scaled, mirrored and turned.
#include "runtime/collision.h"

#include <gtest/gtest.h>

namespace skyclash {
namespace {

TEST(Collision, AMaskFollowsItsScaleAndAngle) {
    // The arm reaches only to the left of its origin, so mirroring or turning it moves it
    // somewhere else.
    const Mask arm = Mask::box({-30, -2, 0, 2});
    const Mask ball = Mask::circle(10);
    struct Case {
        const char* what;
        Collider shape;
        Vec2 inside;
        Vec2 outside;
    };
    // Stretched three times from x = 100, the arm covers 10 to 100, so 12 is inside and 7 outside.
    // Y points down: a mirrored arm turned by 90 reaches up to -29.
    const std::vector<Case> cases{
        {"as drawn", {arm, {}, {1, 1}, 0}, {-29, 0}, {5, 0}},
        {"mirrored", {arm, {}, {-1, 1}, 0}, {29, 0}, {-5, 0}},
        {"turned counterclockwise", {arm, {}, {-1, 1}, 90}, {0, -29}, {0, 29}},
        {"diagonal, not its bounding box", {arm, {}, {-1, 1}, 45}, {20, -20}, {20, -5}},
        {"stretched", {arm, {100, 0}, {3, 1}, 0}, {12, 0}, {7, 0}},
        {"round, not its bounding box", {ball, {}, {1, 1}, 0}, {7, 7}, {9.5, 9.5}},
        {"a point at scale 0", {ball, {}, {0, 0}, 0}, {0.5, 0}, {2, 0}},
    };
    for (const auto& [what, shape, inside, outside] : cases) {
        // Box and circle probes are tried from both sides, because overlapping must not depend on
        // which shape asks.
        for (const Mask& probe : {Mask::box(Box::centred(2, 2)), Mask::circle(1)}) {
            EXPECT_TRUE(shape.overlaps({probe, inside, {1, 1}, 0})) << what;
            EXPECT_TRUE(Collider(probe, inside, {1, 1}, 0).overlaps(shape)) << what;
            EXPECT_FALSE(shape.overlaps({probe, outside, {1, 1}, 0})) << what;
        }
    }
}

}  // namespace
}  // namespace skyclash
