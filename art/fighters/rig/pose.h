// A pose: where the hips, hands and feet are. Poses are written as chains of changes to another pose.
// Fighters face left. The lead arm and leg are the far ones; the rear ones are nearer to the viewer.
#pragma once

#include "runtime/geometry.h"

namespace skyclash::art {

inline constexpr double floorLevel = 28;
inline constexpr double plantedAnkle = 25;  ///< The height of an ankle whose foot is flat on the floor.

/// The bend of a standing rear knee, which points partly at the viewer.
inline constexpr double turnedOut = 0.55;

enum class Grip { Fist, Palm, Blade, Claw, Point };
enum class Face { Calm, Fierce, Shout, Hurt, Shut, Grin };

/// Where gathered energy sits.
enum class Focus { LeadHand, RearHand, BetweenHands, BothHands, Overhead, Shield };

struct ArmPose {
    Vec2 reach;  ///< From the shoulder to the wrist. A straight arm is 19.5 long.
    Grip grip = Grip::Fist;
    double bend = 1;  ///< 1 bends the elbow the natural way, -1 the other way; between, it is foreshortened.
};

struct LegPose {
    Vec2 ankle;  ///< From the fighter's origin. A straight leg is 27.5 long.
    double bend = 1;
};

struct Pose {
    Vec2 hip{0, 2};
    double lean = 0;   ///< Degrees forward.
    double twist = 1;  ///< 1 leads with the far shoulder, -1 with the near one.
    double arch = 0;   ///< Degrees that the spine curls forward from hip to neck.
    double nod = 0;    ///< Degrees that the head looks down, whatever the body does.
    double spin = 0;   ///< Degrees that the whole figure tumbles forward.
    ArmPose leadArm{{-11, 1}};
    ArmPose rearArm{{-7, 5}};
    LegPose leadLeg{{-12, plantedAnkle}};
    LegPose rearLeg{{14, 23.5}, turnedOut};
    double flex = 0;  ///< 0 points a lifted foot, 1 shows its sole.
    bool airborne = false;
    Face face = Face::Fierce;
    Vec2 wind{0.8, 0};  ///< What blows hair and cloth, in multiples of their weight.
    Focus focus = Focus::LeadHand;
    double energy = 0;  ///< The radius of the gathered energy.
    double phase = 0;   ///< How far cloth is through its flutter, from 0 to 1.

    Pose body(Vec2 newHip, double newLean, double newTwist = 1) const;
    Pose curl(double degrees) const;
    Pose look(double degrees, Face newFace) const;
    Pose lead(Vec2 reach, Grip grip = Grip::Fist, double bend = 1) const;
    Pose rear(Vec2 reach, Grip grip = Grip::Fist, double bend = 1) const;
    /// Stands on the floor; an ankle a little above it lifts the heel.
    Pose stand(Vec2 leadAnkle, Vec2 rearAnkle) const;
    Pose fly(Vec2 leadAnkle, Vec2 rearAnkle) const;
    Pose knees(double leadBend, double rearBend) const;
    Pose flexed() const;
    Pose blown(Vec2 newWind) const;
    Pose spun(double degrees) const;
    Pose gather(Focus where, double radius) const;
    /// Shifts the figure; feet on the floor stay where they are.
    Pose moved(Vec2 by) const;
    /// The same pose a little off the floor, with the legs trailing.
    Pose gliding() const;
};

/// The pose `amount` of the way between two; beyond 1 it overshoots.
Pose blend(const Pose& from, const Pose& to, double amount);

}  // namespace skyclash::art
