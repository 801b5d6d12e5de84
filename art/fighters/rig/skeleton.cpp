// Solves a pose: a bending spine, two-bone limbs, and cloth that follows the wind.
#include "art/fighters/rig/skeleton.h"

#include <cmath>

#include "art/paint/curves.h"

namespace skyclash::art {
namespace {

constexpr double spineLength = 17;
constexpr double armBone = 10;
constexpr double legBone = 14;
constexpr double headSize = 1.06;
constexpr Vec2 down{0, 1};

/// Of the ways to write a direction's angle, the one within half a turn of `near`.
double angleOf(Vec2 direction, double near = 0) {
    // With `near` at 45, a direction at -170 comes back as 190. Angles are mixed as plain numbers
    // later, so this choice decides which way round a limb or cloth turns.
    return near + std::remainder(directionTo({}, direction) + 90 - near, 360);
}

Bone rigid(Vec2 origin, double degrees, Vec2 scale, Depth depth) {
    return Bone{[](Vec2 point) { return point; }, depth}.child(origin, degrees, scale);
}

// Measures where the bone's own y axis points at this spot by placing two points one unit apart,
// which also works on a bone that bends.
double tiltOf(const Bone& bone, Vec2 at) {
    return angleOf(bone.place(at + down) - bone.place(at));
}

Bone torsoBone(const Pose& pose, const Build& build) {
    // The pose and the size are captured by value, since the bone keeps this function after the
    // arguments are gone.
    const auto place = [pose, size = build.torso](Vec2 point) {
        constexpr double halfWidth = 7.5;
        // As the chest turns away, what is on it slides toward the front edge.
        const double slide = (pose.twist - 1) * 0.8 * std::max(0.0, 1 - easeIn(point.x / halfWidth));
        // 0 at the hip and 1 at the neck, and it stays there beyond them, so the curl doesn't
        // continue past either end.
        const double up = std::clamp(-point.y / spineLength, 0.0, 1.0);
        // The square root leaves most of a broad build to the shoulders: a width of 1.44 is 1.2 at
        // the hip.
        const double width = mix(std::sqrt(size.x), size.x, up);
        // The point turns by half the curl and the line across it by all of it, as chord and
        // tangent do on an arc. An arch of 20 moves the neck by 10 degrees but tilts the shoulders
        // by 20.
        const Vec2 spine = rotated({0, point.y * size.y}, pose.lean + pose.arch * up / 2);
        return pose.hip + spine + rotated({(point.x + slide) * width, 0}, pose.lean + pose.arch * up);
    };
    return {place, Depth::Torso};
}

struct Joints {
    Vec2 root;
    Vec2 middle;
    Vec2 tip;
};

/// A limb at full stretch may be a little longer than its bones, which gives a blow its snap.
Joints solve(Vec2 root, Vec2 reach, double bone, double bend) {
    constexpr double stretch = 1.04;
    // A reach that is too long is cut to 2.08 bones, 20.8 for an arm of 10, and keeps its
    // direction.
    const double distance = std::min(length(reach), 2 * bone * stretch);
    const Vec2 along = heading(directionTo({}, reach));
    // How far the middle joint stands off the straight line. It reaches zero at 1.96 bones, and
    // the maximum keeps the root real beyond that. `bend` scales it and picks the side, so 0 lays
    // the joint on the line.
    const double bulge = std::sqrt(std::max(0.0, easeIn(bone * 0.98) - easeIn(distance / 2)));
    return {root, root + along * (distance / 2) + rotated(along, 90) * (bulge * bend),
            root + along * distance};
}

/// A `side` of -1 mirrors the lower bone. The upper one never turns over, and nor does the armour on it.
Limb limbThrough(const Joints& joints, double bone, double width, double side, Depth depth) {
    const auto between = [&](Vec2 from, Vec2 to, double across) {
        // Bones stretch or shrink to span their joints: 7 apart with a bone of 10 gives 0.7. The
        // floor of 0.4 keeps a foreshortened piece from being squashed flat.
        return rigid(from, angleOf(to - from), {across, std::max(0.4, length(to - from) / bone)}, depth);
    };
    return {.upper = between(joints.root, joints.middle, width),
            .lower = between(joints.middle, joints.tip, width * side)};
}

Limb armFrom(Vec2 shoulder, const ArmPose& arm, const Build& build, Depth depth) {
    const double side = arm.bend < 0 ? -1 : 1;
    // The reach and the bones grow together, so a pose bends the elbow to the same angle on every
    // build. `limbThrough` gets the unscaled length, which makes the drawing stretch to match.
    const Joints joints = solve(shoulder, arm.reach * build.arm.y, armBone * build.arm.y, arm.bend);
    Limb limb = limbThrough(joints, armBone, build.arm.x, side, depth);
    // Taking the angle near -90 lets the mix below reach -176, almost straight up, by the short
    // way. A forearm pointing ahead at -90 puts a palm at about -159.
    double wrist = angleOf(joints.tip - joints.middle, -90);
    if (arm.grip == Grip::Palm) wrist = mix(wrist, -176, 0.8);  // An open palm keeps its fingers up.
    limb.end = rigid(joints.tip, wrist, {build.hand * side, build.hand}, depth);
    limb.grip = arm.grip;
    return limb;
}

Limb legFrom(Vec2 hip, const LegPose& leg, const Pose& pose, const Build& build, Depth depth) {
    constexpr double pointedToe = 52;
    constexpr double footLength = 6;
    const double side = leg.bend < 0 ? -1 : 1;
    // The ankle is given from the fighter's origin, so the hip is subtracted to get a reach. The
    // sign is flipped because knees bend the opposite way to elbows.
    const Joints joints = solve(hip, leg.ankle - hip, legBone, -leg.bend);
    Limb limb = limbThrough(joints, legBone, build.leg, side, depth);
    double pitch = angleOf(joints.tip - joints.middle) * side + pointedToe * (1 - pose.flex);
    const double lift = (plantedAnkle - leg.ankle.y) / footLength;
    // On the floor the foot tips until its toe touches down. An ankle at 23.5 is lifted 1.5 of 6,
    // which gives about 14.5 degrees. From a lift of 1 the toe can't reach, so the foot follows
    // the shin as in the air, and `asin` stays within its range.
    if (!pose.airborne && lift < 1) pitch = std::asin(std::max(0.0, lift)) * 180 / pi;
    limb.end = rigid(joints.tip, pitch * side, {std::sqrt(build.leg) * build.leg * side, 1}, depth);
    return limb;
}

double fallOf(const Pose& pose, double weight, double near) {
    // Cloth hangs along the sum of wind and weight: a wind of 0.8 and a weight of 1 give about 39
    // degrees behind. Heavier cloth hangs closer to straight down.
    return angleOf(pose.wind + down * weight, near);
}

/// Degrees from the spine's line. Cloth that swung further would be seen edge-on.
constexpr double widestSwing = 56;

/// The angles of a skirt's front and back edges, which the thighs push apart.
struct Fan {
    double front;
    double back;
};

Fan fanOf(const Skeleton& skeleton) {
    const double lead = tiltOf(skeleton.legs[0].upper, {});
    const double rear = tiltOf(skeleton.legs[1].upper, {});
    const double lean = skeleton.pose.lean;
    // With thighs at -20 and 20 and no lean, the back edge is at 28 and the front at -17. The
    // limit of `back - 16` keeps the edges at least 16 degrees apart.
    const double back = std::clamp(std::max(lead, rear) * 0.8 + 12, lean + 8, lean + widestSwing);
    return {
        std::clamp(std::min(lead, rear) * 0.85, lean - widestSwing, std::max(lean - widestSwing, back - 16)),
        back};
}

Bone skirtBone(const Skeleton& skeleton) {
    constexpr double widestCloth = 34;  // Degrees. Any more opens the slit instead.
    const Fan fan = fanOf(skeleton);
    // Only the swing that the wind adds beyond the back edge counts, so thighs that already hold
    // the cloth further out leave nothing to lift.
    const double blown =
        std::max(0.0, std::min(fallOf(skeleton.pose, 1.3, 30), skeleton.pose.lean + widestSwing) - fan.back);
    // The torso and the phase are copied, so the bone doesn't refer back to the skeleton that is
    // still being built.
    const auto place = [=, torso = skeleton.torso, phase = skeleton.pose.phase](Vec2 point) {
        const double across = (point.x + 5) / 10;
        const double cloth = std::min(fan.back - fan.front, widestCloth);
        const double behindSlit = smoothRamp(-2.8, -0.2, point.x);
        // For a fan of 45 degrees, 34 are spread evenly across the cloth and the other 11 are
        // added between x -2.8 and -0.2, which opens the slit. The edges still land on the fan's
        // own angles.
        const double draped = fan.front + cloth * across + (fan.back - fan.front - cloth) * behindSlit;
        const double lifted = blown * behindSlit * across * std::min(0.8, point.y / 24);
        // The wave runs down the cloth as the phase grows and repeats after a full turn. It is
        // strongest at the back of the hem: up to 6.7 degrees at y 24, against 1.9 at the front.
        const double ripple =
            std::sin(tau * (phase - point.y / 26 + across * 0.6)) * point.y * (0.08 + 0.2 * across);
        // Each thread is pinned at the waist and turned as a whole by its angle, so the cloth
        // swings without changing its length.
        return torso.place({point.x, -3}) + rotated(down, draped + lifted + ripple) * point.y;
    };
    return {place, Depth::Skirt};
}

Bone tabardBone(const Skeleton& skeleton) {
    const Fan fan = fanOf(skeleton);
    // Hangs a little behind the middle of the fan: edges at -17 and 28 give 7.75 degrees, and the
    // flutter moves it by up to 2.5 either way.
    const double hang = mix(fan.front, fan.back, 0.55) + skeleton.flutter() * 2.5;
    return rigid(skeleton.torso.place({-1.6, -3}), hang, {1, 1}, Depth::Skirt);
}

}  // namespace

// The parent's function is copied into the child, which can therefore outlive the parent and still
// follows its bends. A negative x scale mirrors what hangs on it.
Bone Bone::child(Vec2 origin, double degrees, Vec2 scale) const {
    const Vec2 across = rotated({scale.x, 0}, degrees);
    const Vec2 along = rotated({0, scale.y}, degrees);
    return {[=, parent = place](Vec2 point) { return parent(origin + across * point.x + along * point.y); },
            depth};
}

Shape Bone::shape(PathData data) const {
    Shape placed = flatten(data);
    for (Points& contour : placed) {
        // Bending happens point by point, which is why `flatten` cuts even straight lines into
        // short steps.
        for (Vec2& point : contour) point = place(point);
    }
    return placed;
}

// The order matters: the head and limbs start from points on the torso, and the skirt and tabard
// read the finished torso and legs, so they come last.
Skeleton::Skeleton(const Pose& posed, const Build& build) : pose(posed), torso(torsoBone(posed, build)) {
    const double skull = headSize * build.head;
    // The neck goes 65% of the way from the spine's tilt to the head's: a lean of 20 with no nod
    // tilts it by 7.
    const double neckTilt = mix(pose.lean + pose.arch, pose.nod, 0.65);
    const Vec2 headCentre = torso.place({0.3, -spineLength}) + rotated({-0.6, -6.6 * build.neck}, neckTilt);
    head = rigid(headCentre, pose.nod, {skull, skull}, Depth::Head);

    // The sign of `twist` swaps the shoulders. At 1 the lead one is at x -4.68 and the rear at
    // 5.41; at -1 they are at 4.68 and -2.6.
    const double shoulders = 5.2 * pose.twist;
    arms = {armFrom(torso.place({-shoulders * 0.9, -14}), pose.leadArm, build, Depth::LeadArm),
            armFrom(torso.place({shoulders * (pose.twist < 0 ? 0.5 : 1.04), -13.1 - 0.5 * pose.twist}),
                    pose.rearArm, build, Depth::RearArm)};
    // The hips turn less than the shoulders: the offset runs from 2 at a twist of 1 to -0.6 at -1.
    const double hips = 0.7 + 1.3 * pose.twist;
    legs = {legFrom(torso.place({-hips, 0}), pose.leadLeg, pose, build, Depth::LeadLeg),
            legFrom(torso.place({hips, 0}), pose.rearLeg, pose, build, Depth::RearLeg)};
    skirt = skirtBone(*this);
    tabard = tabardBone(*this);
}

double Skeleton::flutter(double lag) const {
    return std::sin(tau * (pose.phase - lag));
}

Bone Skeleton::trail(const Bone& from, const Trail& trail) const {
    constexpr int links = 56;
    constexpr double wavelength = 30;
    const double tilt = tiltOf(from, trail.root);
    const double start = tilt + trail.angle;
    const double fall = fallOf(pose, trail.weight, 45);
    // Without wind half of the ripple is left. It grows with the wind's strength up to 1.5 times.
    const double gust = std::min(1.5, 0.5 + length(pose.wind) * 0.45);

    Points spine{from.place(trail.root)};
    Points sides;
    for (int link = 0; link < links; ++link) {
        // Turns from the root's own direction into the wind's over `length` links, then holds that
        // course.
        const double course = mix(start, fall, easeOut(ramp(0, trail.length, link)));
        // The ripple fades in over the first 14 links, so the root stays still. The lag grows
        // along the trail, which sends the wave toward the tip.
        const double ripple =
            trail.ripple * gust * ramp(0, 14, link) * flutter(trail.lag + link / wavelength);
        // Each link is one unit long, so y in this bone is the distance along the trail.
        spine.push_back(spine.back() + rotated(down, course + ripple));
        sides.push_back(rotated({1, 0}, course + ripple * 0.4));
    }
    const auto place = [spine, sides](Vec2 point) {
        // There are 56 sides but 57 spine points, so the last usable link is 54. `part` isn't
        // clamped, so points before the root or past the end continue in a straight line.
        const auto link = static_cast<std::size_t>(std::clamp(point.y, 0.0, links - 2.0));
        const double part = point.y - static_cast<double>(link);
        return mix(spine[link], spine[link + 1], part) + mix(sides[link], sides[link + 1], part) * point.x;
    };
    return {place, Depth::Streamer};
}

}  // namespace skyclash::art
