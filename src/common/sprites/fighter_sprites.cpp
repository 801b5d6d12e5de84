// The bodies of the eleven sprite sets, and the hair and clothes that are drawn over the default one.
// Each set or family is an atlas of its own, and a picture is named by its set and its pose.
#include <algorithm>
#include <string>

#include "common/sprites.h"
#include "common/sprites/sections.h"

namespace skyclash {
namespace {

/// Roomy enough for wings, capes and a gathered sphere; the baker trims what stays empty.
constexpr Box figureBounds{-72, -88, 72, 56};

struct PoseFrames {
    std::string pose;
    int frames;
};
using Poses = std::vector<PoseFrames>;
using Names = std::vector<std::string>;

// A strike lands on frame 1 and hands over on frame 3. A charge loops below frame 4.
const Poses& sharedPoses() {
    static const Poses poses{
        {"Entrance", 12},     {"Idle", 8},          {"AirIdle", 8},
        {"Left", 4},          {"Right", 4},         {"Up", 3},
        {"Down", 3},          {"Shoot", 3},         {"Combo1Attack1", 4},
        {"Combo1Attack2", 4}, {"Combo1Attack3", 4}, {"Combo1Attack4", 4},
        {"Combo1Attack5", 4}, {"Combo2Attack1", 4}, {"Combo2Attack2", 4},
        {"Combo2Attack3", 4}, {"Combo2Attack4", 4}, {"Block", 4},
        {"AirBlock", 4},      {"Charge", 5},        {"Damage1", 3},
        {"Damage2", 3},       {"Damage3", 3},       {"Damage4", 3},
        {"Damage5", 3},       {"Dead", 4},          {"Win", 10},
        {"Special1Hold", 4},  {"Special2Hold", 4},
    };
    return poses;
}

struct BodySet {
    std::string prefix;
    Poses own;  ///< Added to the shared poses, or in their place. A wind-up's last frame is its fire frame.
    Names lacks;
};

const BodySet& defaultBody() {
    // Special7 runs on past its fire frame 9 for the sake of the spare specials, which fire on frame 13.
    // The holds of Special5 and Special6 are the first two frames of their wind-ups.
    static const BodySet body{"Base",
                              {{"Special1", 10},
                               {"Special2", 10},
                               {"Special3", 7},
                               {"Special4", 6},
                               {"Special5", 6},
                               {"Special6", 7},
                               {"Special7", 14},
                               {"Special8", 8},
                               {"Special9", 11},
                               {"Special3Hold", 4},
                               {"Special4Hold", 4},
                               {"Special5Hold", 2},
                               {"Special6Hold", 2},
                               {"Special7Hold", 4},
                               {"Special8Hold", 4},
                               {"Special9Hold", 4},
                               {"Transform", 14}}};
    return body;
}

std::vector<BodySet> rosterBodies() {
    return {
        {"Boss1", {{"Special1", 7}, {"Special2", 8}}, {"Damage5"}},
        {"Boss2", {{"Special1", 6}, {"Special2", 8}}, {"Damage5"}},
        {"Boss2Form1", {{"Special1", 6}, {"Special2", 8}}, {"Damage5", "Combo2Attack4", "Dead"}},
        {"Telay", {{"Special1", 7}, {"Special2", 10}}, {"Damage5"}},
        {"Sting", {{"Special1", 9}, {"Special2", 12}, {"Combo2Attack3", 5}}, {"Damage5"}},
        {"Quenthar", {{"Special1", 6}, {"Special2", 8}}, {"Damage5"}},
        {"Rogue", {{"Special1", 13}, {"Special2", 10}}, {"Combo2Attack4"}},
        {"FinalBoss", {{"Special1", 9}, {"Special2", 8}}, {"Damage3", "Combo2Attack4"}},
        {"FinalBoss1", {{"Special1", 9}, {"Special2", 8}}, {"Damage3", "Combo2Attack4"}},
        {"FinalBoss2", {{"Special1", 9}, {"Special2", 8}}, {"Damage3", "Combo2Attack4", "Dead"}},
    };
}

/// A family of hair or clothes has every pose of the default body but those it lacks.
struct Family {
    std::string prefix;
    Names lacks;
};

Names operator+(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Family> families() {
    const Names hair{"Special2", "Special2Hold", "Special5Hold"};
    const Names formHair = hair + Names{"Special6Hold", "Transform", "Entrance", "Dead"};
    const Names knockBacks{"Damage2", "Damage3", "Damage4", "Damage5"};
    return {
        {"Hair0Vyr", formHair + knockBacks + Names{"Combo2Attack4"}},
        {"Hair0God", formHair + knockBacks + Names{"Combo2Attack4"}},
        {"Hair3", hair + Names{"Special6Hold"}},
        {"Hair3Vyr", formHair + Names{"Combo1Attack5", "Combo2Attack4"}},
        {"Hair3God", formHair + Names{"Damage3", "Combo2Attack4"}},
        {"DrusselHair", hair + Names{"Transform"}},
        {"DrusselVyrHair", formHair + knockBacks},
        {"DrusselGodHair", formHair + knockBacks + Names{"Combo2Attack4"}},
        {"PellamHair", hair + Names{"Special6Hold", "Transform"}},
        {"PellamHairVyr", formHair},
        {"PellamHairGod", formHair + Names{"Damage3", "Combo2Attack4"}},
        {"Ropa1", {"Special5Hold", "Transform"}},
        {"Ropa2", {"Special2Hold", "Special5Hold", "Special6Hold", "Transform"}},
    };
}

std::string pictureName(const std::string& prefix, const std::string& pose) {
    const std::string name = prefix + pose;
    return name == "Hair0VyrIdle" ? "Hair0Vyrldle" : name;  // Its established name has an l for the I.
}

void addSet(SpriteList& sprites, const std::string& prefix, const Poses& own, const Names& lacks, Mask mask) {
    Poses poses = own;
    for (const PoseFrames& shared : sharedPoses()) {
        if (std::ranges::count(own, shared.pose, &PoseFrames::pose) == 0) poses.push_back(shared);
    }
    for (const auto& [pose, frames] : poses) {
        if (std::ranges::count(lacks, pose) != 0) continue;
        sprites.push_back({pictureName(prefix, pose), prefix, frames, figureBounds, mask, pose});
    }
}

}  // namespace

void addFighterSprites(SpriteList& sprites) {
    const Mask body = Mask::box(fighterBox);
    addSet(sprites, defaultBody().prefix, defaultBody().own, {}, body);
    for (const BodySet& set : rosterBodies()) addSet(sprites, set.prefix, set.own, set.lacks, body);
    for (const Family& family : families())
        addSet(sprites, family.prefix, defaultBody().own, family.lacks, {});
}

}  // namespace skyclash
