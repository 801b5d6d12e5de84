// The timing of every animation.
#include "art/fighters/moves/animation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "art/fighters/moves/postures.h"
#include "art/fighters/rig/skeleton.h"
#include "art/paint/curves.h"

namespace skyclash::art {
namespace {

using enum Grip;
using enum Face;
using namespace postures;

// Works out the pose for one frame of a named animation. poseAt() sorts names by prefix: combo
// blows, damage and specials have functions of their own, which take a number from the name as an
// index into the style, and the rest are found in a table of functions. Loops measure time with
// cycle(), while one-off moves use progress() or the frame number itself. Most paths finish in
// fluttering(), which sets the phase that moves the energy's rings and sparks. Nothing is kept
// between calls, so frames can be asked for in any order.
constexpr std::size_t groundHits = 5;
constexpr int idleFrames = 8;

struct Key {
    double at;  ///< From 0 on the first frame to 1 on the last.
    Pose pose;
};

// Never reaches 1, so a loop doesn't show its first pose twice: 8 frames give 0, 0.125 and so on
// up to 0.875.
double cycle(const Moment& moment) {
    return static_cast<double>(moment.frame) / moment.frames;
}

// Reaches exactly 1 on the last frame, so 5 frames give 0, 0.25, 0.5, 0.75 and 1. A single frame
// would divide by zero, and gets 0.
double progress(const Moment& moment) {
    return moment.frames > 1 ? moment.frame / (moment.frames - 1.0) : 0;
}

double wave(double turns) {
    return std::sin(tau * turns);
}

Pose fluttering(Pose pose, double phase) {
    pose.phase = phase;
    return pose;
}

Pose played(const std::vector<Key>& keys, const Moment& moment) {
    const double time = progress(moment);
    // Finds the key that ends the current stretch. Keys must be in ascending order and at least
    // two, since the search leaves out the first and falls back on the last. At time 0.6 the
    // entrance lies between its keys at 0.5 and 0.7, which hold the same flourish, so the fighter
    // stays still.
    const auto next =
        std::find_if(keys.begin() + 1, keys.end() - 1, [&](const Key& key) { return key.at >= time; });
    const Key& last = *(next - 1);
    return fluttering(blend(last.pose, next->pose, smoothRamp(last.at, next->at, time)), moment.frame / 7.0);
}

/// A loop in which the body rises and falls, and the hands follow a little late.
Pose breathing(const Pose& rest, double depth, const Moment& moment) {
    const double turn = cycle(moment);
    Pose pose = rest.moved({0, depth * wave(turn)});
    pose.arch += 2.2 * depth * wave(turn - 0.1);
    pose.leadArm.reach.y += depth * wave(turn - 0.2);
    pose.rearArm.reach.y += 0.7 * depth * wave(turn - 0.25);
    return fluttering(pose, turn);
}

/// Shakes with effort on alternate frames.
Pose straining(const Pose& rest, int frame, double phase) {
    // Even frames stay as they are; odd ones shift by (0.5, 0.3) and swell the energy by 15%, from
    // 6 to 6.9.
    Pose pose = rest.moved({frame % 2 * 0.5, frame % 2 * 0.3});
    pose.energy *= 1 + frame % 2 * 0.15;
    return fluttering(pose, phase);
}

Pose footed(const Style& style, const Pose& pose) {
    return style.glides ? pose.gliding() : pose;
}

Pose charge(const Style& style, const Moment& moment) {
    const Pose braced = Pose{}.stand({-13, 25}, {13, 25}).knees(1, -1);
    const Pose gathered = braced.body({1, 7}, 14).curl(22).look(22, Shut).lead({-3, 5}).rear({-10, 4});
    const Pose roaring = braced.body({0, 3}, 0)
                             .curl(-10)
                             .look(-12, Shout)
                             .lead({-12, 3})
                             .rear({12, 3}, Fist, -1)
                             .blown({1, -3.2});
    // Negative during the lead-in. With a lead-in of 2, frame 0 is 60% of the way from the stance
    // to the crouch, frame 1 is the full crouch at -1, and the roar shakes from frame 2 on.
    const int looped = moment.frame - style.chargeLeadIn;
    if (looped < 0) return footed(style, looped == -1 ? gathered : blend(style.stance, gathered, 0.6));
    return straining(footed(style, roaring), looped, looped * 0.5);
}

Pose shoot(const Style& style, const Moment& moment) {
    const Pose ready = footed(style, Pose{}.look(4, Shout).stand({-13, 25}, {17, 23}).blown({2, -0.5}));
    const Pose left =
        ready.body({2, 4}, 12).lead({-19, 4}, Palm).rear({3, 8}, Claw).gather(Focus::LeadHand, 2.2);
    const Pose right =
        ready.body({1, 4}, 18, -1).lead({2, 8}, Claw).rear({-19, 4}, Palm).gather(Focus::RearHand, 2.2);
    // The middle pose carries no energy, so the light goes out in one hand before it appears in
    // the other.
    const std::array<Pose, 3> volley{left, blend(left, right, 0.45).gather(Focus::LeadHand, 0), right};
    return fluttering(volley.at(moment.frame % volley.size()), cycle(moment));
}

Pose idle(const Style& style, const Moment& moment) {
    return breathing(style.stance, 0.8, moment);
}

// Copies the nod, then measures where the head lands in both skeletons and moves the pose by the
// difference. The nod has to be set before measuring. Both skeletons use a default build, not the
// fighter's own.
Pose withHeadOf(const Pose& model, Pose pose) {
    pose.nod = model.nod;
    return pose.moved(Skeleton(model, {}).head.place({}) - Skeleton(pose, {}).head.place({}));
}

Pose strike(const Style& style, std::size_t number, int frame) {
    const Strike& blow = style.strikes.at(number);
    const Pose& rest = number < groundHits ? style.stance : style.hover;
    // One pose for each frame, so a sixth frame throws. The fourth is 55% of the way back from the
    // follow-through and the fifth is the rest pose itself.
    const std::array<Pose, 5> poses{blow.ready, blow.hit, blow.follow, blend(blow.follow, rest, 0.55), rest};
    const Pose pose = fluttering(poses.at(frame), frame * 0.3);
    if (std::ranges::count(style.steadyHeaded, number) == 0) return pose;
    return withHeadOf(idle(style, {.frame = frame, .frames = idleFrames}), pose);
}

Pose hold(const Style& style, const WindUp& windUp, const Moment& moment) {
    return straining(footed(style, windUp.release), moment.frame, cycle(moment));
}

Pose special(const Style& style, const Moment& moment) {
    const int number = specialOf(moment.animation);
    const WindUp& windUp = style.specials.at(number);
    if (moment.animation.ends_with("Hold")) return hold(style, windUp, moment);

    // These two have no layer pictures for their holds, which borrow the wind-up's first two frames.
    const bool opensInHold = moment.animation == "Special5" || moment.animation == "Special6";
    if (opensInHold && moment.frame < 2) return hold(style, windUp, {.frame = moment.frame, .frames = 2});

    constexpr int sphereFireFrame = 9;  // Special7 has frames to spare after it fires.
    const int fireFrame = moment.animation == "Special7" ? sphereFireFrame : moment.frames - 1;
    if (moment.frame >= fireFrame)
        return hold(style, windUp, {.frame = moment.frame - fireFrame, .frames = 4});

    // Reaches 1 on the frame before the release: with 10 frames the release is frame 9, and time
    // runs from 0 to 1 over frames 0 to 8.
    const double time = moment.frame / (fireFrame - 1.0);
    Pose pose = blend(windUp.begin, windUp.peak, easeOut(time));
    // The peak's focus holds for the whole wind-up, so the light doesn't change places halfway.
    // The focus of the opening pose is therefore not seen here.
    pose.focus = windUp.peak.focus;
    // Energy grows evenly while the limbs ease out: halfway through a wind-up from 1.5 to 6.5 it
    // is 4.
    pose.energy = mix(windUp.begin.energy, windUp.peak.energy, time);
    return straining(footed(style, pose), moment.frame, moment.frame * 0.27);
}

Pose damage(const Style& style, std::size_t number, const Moment& moment) {
    const Reel reel = style.reels.at(number);
    // A stagger recovers by a fifth each frame and is back in the stance at frame 5. It is also
    // the one reel with planted feet, so it alone needs footed().
    Pose pose = reel == Reel::Stagger ? blend(footed(style, reeling(reel)), style.stance, 0.2 * moment.frame)
                                      : reeling(reel);
    if (reel != Reel::Stagger) pose.spin -= moment.frame * (reel == Reel::Tumbling ? 50 : 6);
    return fluttering(pose, cycle(moment));
}

using Animate = Pose (*)(const Style&, const Moment&);

const std::map<std::string_view, Animate>& animations() {
    using S = const Style&;
    using M = const Moment&;
    static const std::map<std::string_view, Animate> table{
        {"Portrait", [](S style, M) { return style.portrait; }},
        {"Idle", idle},
        {"AirIdle", [](S style, M now) { return breathing(style.hover, 1, now); }},
        {"Left", [](S, M now) { return breathing(advancing(), 0.4, now); }},
        {"Right", [](S, M now) { return breathing(retreating(), 0.4, now); }},
        {"Up", [](S, M now) { return breathing(descending(), 0.3, now); }},
        {"Down", [](S, M now) { return breathing(rising(), 0.3, now); }},
        {"Block", [](S style, M now) { return breathing(footed(style, guard()), 0.25, now); }},
        {"AirBlock",
         [](S, M now) {
             return breathing(guard().body({4, 3}, 8, 0).fly({-4, 14}, {6, 20}), 0.3, now);
         }},
        {"Dead", [](S, M now) { return fluttering(fallen(), cycle(now)); }},
        {"Shoot", shoot},
        {"Charge", charge},
        {"Transform",
         [](S style, M now) {
             // Stretches the second frame of the charge over three: frames 0 to 5 become 0, 1, 1,
             // 1, 2, 3.
             return charge(style, {.frame = std::max(0, now.frame - 3) + std::min(now.frame, 1)});
         }},
        {"Entrance",
         [](S style, M now) {
             return played(
                 {{0.1, style.arrival}, {0.5, style.flourish}, {0.7, style.flourish}, {1, style.stance}},
                 now);
         }},
        {"Win",
         [](S style, M now) {
             return played(
                 {{0, style.stance}, {0.35, style.flourish}, {0.5, style.flourish}, {0.85, style.victory}},
                 now);
         }},
    };
    return table;
}

}  // namespace

// Reads the one character after the prefix, so "Special7Hold" gives 6 and the numbers must stay
// between 1 and 9.
int specialOf(std::string_view animation) {
    constexpr std::string_view prefix = "Special";
    return animation.starts_with(prefix) ? animation.at(prefix.size()) - '1' : -1;
}

Pose poseAt(const Style& style, const Moment& moment) {
    const std::string_view name = moment.animation;
    // The name must not be empty. The number means something only for names that end in a digit;
    // specials can end in "Hold", so they go through specialOf() instead.
    const auto number = static_cast<std::size_t>(name.back() - '1');
    if (name.starts_with("Combo1Attack")) return strike(style, number, moment.frame);
    // Air blows follow the ground ones in the style's list: Combo2Attack1 is entry 5.
    if (name.starts_with("Combo2Attack")) return strike(style, groundHits + number, moment.frame);
    if (name.starts_with("Damage")) return damage(style, number, moment);
    if (specialOf(name) >= 0) return special(style, moment);
    return animations().at(name)(style, moment);
}

}  // namespace skyclash::art
