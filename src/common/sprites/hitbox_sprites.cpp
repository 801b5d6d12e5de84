// The melee hit areas and their smears. Like the bodies they face left, so ahead is negative x.
#include <array>
#include <string>

#include "common/sprites/sections.h"

namespace skyclash {
namespace {

constexpr int smearFrames = 4;
constexpr Box smearBounds{-52, -48, 16, 40};

/// By the number that ends a hitbox's name: ground hits 1 to 5, air hits 1 to 3, the down attack.
constexpr std::array<Box, 9> hitAreas{{
    {-34, -20, -4, 0},
    {-34, -18, -4, 4},
    {-35, -34, -4, 4},
    {-34, -22, -2, 14},
    {-34, -32, -2, 12},
    {-34, -16, -2, 8},
    {-35, -14, -2, 10},
    {-36, -14, -2, 14},
    {-34, -2, -2, 28},
}};

struct HitboxSet {
    std::string prefix;
    std::vector<int> numbers;
};

void addHitbox(SpriteList& sprites, const std::string& name, const Box& area) {
    sprites.push_back({name, "smears", smearFrames, smearBounds, Mask::box(area)});
}

}  // namespace

void addHitboxSprites(SpriteList& sprites) {
    const std::vector<HitboxSet> sets{
        {"Fighter1Form0Hitbox", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"IldraHitbox", {1, 2, 3, 4, 5, 6, 8}},
        {"StingHitbox", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"QuentharHitbox", {3, 4, 5, 8}},
        {"RogueHitbox", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"FinalBossHitbox", {4, 5, 6, 7, 8}},
    };
    for (const auto& [prefix, numbers] : sets) {
        for (const int number : numbers)
            addHitbox(sprites, prefix + std::to_string(number), hitAreas.at(number - 1));
    }
    // The rush strikes from 45 pixels away without closing in, so it reaches further.
    addHitbox(sprites, "Fighter1Form1Special2Hitbox", {-42, -20, -2, 12});
}

}  // namespace skyclash
