// The skeleton: a pose solved into bones that shapes can be hung on.
// Angles are degrees counterclockwise from straight down, so 90 trails behind and -90 points ahead.
#pragma once

#include <array>
#include <functional>

#include "art/fighters/rig/pose.h"
#include "art/fighters/rig/shape.h"

namespace skyclash::art {

/// From back to front. Of two parts at one depth, the one added later is in front.
enum class Depth {
    Halo,
    Cape,
    Streamer,
    LeadArm,
    Lining,
    LeadLeg,
    RearLeg,
    Torso,
    Skirt,
    Belt,
    Collar,
    Head,
    Hair,
    RearArm
};

/// A coordinate system on the body. It may bend.
struct Bone {
    std::function<Vec2(Vec2)> place;
    Depth depth = Depth::Torso;

    Bone at(Depth other) const { return {place, other}; }
    /// A bone that is fixed to this one.
    Bone child(Vec2 origin, double degrees = 0, Vec2 scale = {1, 1}) const;
    Shape shape(PathData data) const;
};

/// Each bone is drawn as if it hung straight down from its joint, with the front at negative x.
/// The bones of an arm are 10 long, those of a leg 14. A foot stands with its sole at y 3.
struct Limb {
    Bone upper;
    Bone lower;
    Bone end;
    Grip grip = Grip::Fist;
};

/// Proportions, as multiples of the martial artist's.
struct Build {
    Vec2 torso{1, 1};
    Vec2 arm{1, 1};
    double leg = 1;  ///< Only the width: everybody's feet meet the same floor.
    double hand = 1;
    double head = 1;
    double neck = 1;
};

/// Something that hangs from one point and blows in the wind.
struct Trail {
    Vec2 root;
    double angle = 0;    ///< At the root.
    double length = 20;  ///< How far it runs before it settles into the wind.
    double weight = 1;
    double ripple = 16;  ///< Degrees.
    double lag = 0;      ///< Of a turn, so that neighbours don't flutter in step.
};

struct Skeleton {
    Skeleton(const Pose& posed, const Build& build);

    /// The origin is the root, and y runs along the hair or cloth.
    Bone trail(const Bone& from, const Trail& trail) const;
    /// Swings between -1 and 1 once in a flutter.
    double flutter(double lag = 0) const;

    Pose pose;
    Bone torso;   ///< The hip is the origin, the waist at y -4, the base of the neck at y -17.
    Bone skirt;   ///< Hangs from the waist between x -5 and 5, and parts at x -1.5 as the thighs do.
    Bone tabard;  ///< Hangs from the buckle.
    Bone head;    ///< The origin is between the ears, the crown at y -6, the chin at y 6.
    std::array<Limb, 2> arms;  ///< The lead one, then the rear one.
    std::array<Limb, 2> legs;
};

}  // namespace skyclash::art
