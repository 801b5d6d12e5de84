// Changing and blending poses.
#include "art/fighters/rig/pose.h"

#include <initializer_list>

#include "art/paint/curves.h"

namespace skyclash::art {

// Like the other builders here, this changes a copy, so many poses can grow from one stance. It
// sets all three values at once: an earlier twist does not survive a call that leaves it out.
Pose Pose::body(Vec2 newHip, double newLean, double newTwist) const {
    Pose pose = *this;
    pose.hip = newHip;
    pose.lean = newLean;
    pose.twist = newTwist;
    return pose;
}

Pose Pose::curl(double degrees) const {
    Pose pose = *this;
    pose.arch = degrees;
    return pose;
}

Pose Pose::look(double degrees, Face newFace) const {
    Pose pose = *this;
    pose.nod = degrees;
    pose.face = newFace;
    return pose;
}

// Replaces the whole arm, so the grip and bend of an earlier call are lost unless given again.
Pose Pose::lead(Vec2 reach, Grip grip, double bend) const {
    Pose pose = *this;
    pose.leadArm = {reach, grip, bend};
    return pose;
}

Pose Pose::rear(Vec2 reach, Grip grip, double bend) const {
    Pose pose = *this;
    pose.rearArm = {reach, grip, bend};
    return pose;
}

// Both legs are rebuilt, bends included, so knees belongs after this call.
Pose Pose::stand(Vec2 leadAnkle, Vec2 rearAnkle) const {
    Pose pose = *this;
    pose.leadLeg = {leadAnkle};
    pose.rearLeg = {rearAnkle, turnedOut};
    pose.airborne = false;
    return pose;
}

Pose Pose::knees(double leadBend, double rearBend) const {
    Pose pose = *this;
    pose.leadLeg.bend = leadBend;
    pose.rearLeg.bend = rearBend;
    return pose;
}

Pose Pose::flexed() const {
    Pose pose = *this;
    pose.flex = 1;
    return pose;
}

Pose Pose::blown(Vec2 newWind) const {
    Pose pose = *this;
    pose.wind = newWind;
    return pose;
}

Pose Pose::spun(double degrees) const {
    Pose pose = *this;
    pose.spin = degrees;
    return pose;
}

Pose Pose::gather(Focus where, double radius) const {
    Pose pose = *this;
    pose.focus = where;
    pose.energy = radius;
    return pose;
}

Pose Pose::fly(Vec2 leadAnkle, Vec2 rearAnkle) const {
    // stand clears airborne and resets the bends, so the two lines below must follow it.
    Pose pose = stand(leadAnkle, rearAnkle);
    pose.rearLeg.bend = 0.85;
    pose.airborne = true;
    return pose;
}

Pose Pose::moved(Vec2 by) const {
    Pose pose = *this;
    pose.hip = hip + by;
    // In the air the feet travel with the hip. On the floor they stay planted and the legs take up
    // the difference.
    if (airborne) {
        pose.leadLeg.ankle = leadLeg.ankle + by;
        pose.rearLeg.ankle = rearLeg.ankle + by;
    }
    return pose;
}

// Every call lifts the hip by another 3, so apply it once.
Pose Pose::gliding() const {
    constexpr double lowestAnkle = 22;
    const Pose lifted = moved({0, -3});
    const auto trailing = [&](Vec2 leg, double clearance) {
        const Vec2 ankle = lifted.hip + rotated(leg, lean * 1.2);
        // The smaller y is the higher one, so this keeps the lead ankle at 20 or above and the
        // rear one at 22 or above, however low the hip.
        return Vec2{ankle.x, std::min(ankle.y, lowestAnkle - clearance)};
    };
    return lifted.fly(trailing({-1, 24.5}, 2), trailing({5, 27}, 0));
}

Pose blend(const Pose& from, const Pose& to, double amount) {
    // What cannot be mixed, such as the face, the grips and airborne, switches over at the halfway
    // point.
    Pose pose = amount < 0.5 ? from : to;
    for (const auto field :
         {&Pose::lean, &Pose::twist, &Pose::arch, &Pose::nod, &Pose::spin, &Pose::flex, &Pose::energy}) {
        pose.*field = mix(from.*field, to.*field, amount);
    }
    for (const auto field : {&Pose::hip, &Pose::wind}) pose.*field = mix(from.*field, to.*field, amount);
    for (const auto arm : {&Pose::leadArm, &Pose::rearArm}) {
        (pose.*arm).reach = mix((from.*arm).reach, (to.*arm).reach, amount);
        (pose.*arm).bend = mix((from.*arm).bend, (to.*arm).bend, amount);
    }
    for (const auto leg : {&Pose::leadLeg, &Pose::rearLeg}) {
        (pose.*leg).ankle = mix((from.*leg).ankle, (to.*leg).ankle, amount);
        (pose.*leg).bend = mix((from.*leg).bend, (to.*leg).bend, amount);
    }
    // Energy that grows out of nothing, or dies away, stays in one place.
    if (from.energy == 0) pose.focus = to.focus;
    // When neither pose has energy, this line has the last word and the focus of `from` stands.
    if (to.energy == 0) pose.focus = from.focus;
    return pose;
}

}  // namespace skyclash::art
