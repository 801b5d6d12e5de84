// Bullets, special projectiles, auras and impacts. Projectiles fly toward positive x unless noted.
#include "common/sprites/sections.h"

namespace skyclash {
namespace {

constexpr const char* atlas = "effects";

void addAll(SpriteList& sprites, std::initializer_list<const char*> names, int frames, Box bounds,
            Mask mask = {}) {
    for (const char* name : names) sprites.push_back({name, atlas, frames, bounds, mask});
}

void addBullets(SpriteList& sprites) {
    // Two bullets close in at 60 pixels a frame; at this length they cannot pass each other.
    // Numbers 2 and 4 fly toward negative x.
    addAll(sprites, {"sBullet1", "sBullet2", "sBullet3", "sBullet4"}, 3, Box::centred(84, 32),
           Mask::box(Box::centred(34, 12)));
}

void addBeams(SpriteList& sprites) {
    // A trail stops up to 10 pixels short of its head's mask, so a head's picture covers that gap.
    addAll(sprites,
           {"Basewavo4", "BasePunch4", "BasePunch5", "Zelbrin4", "Zelbrin5", "Redwavo4", "Redwavo5", "wavo4",
            "wavo5", "Corvash4", "Corvash5", "Lumbrant4", "Lumbrant5", "LumbrantHead"},
           4, Box::centred(116, 84), Mask::circle(12));
    addAll(
        sprites,
        {"Basewavo8", "BasePunch8", "Zelbrin8", "Redwavo8", "wavo8", "Corvash8", "Lumbrant8", "LumbrantBody"},
        4, {-36, -42, 48, 42}, Mask::circle(10));
    // 0.35 of this width a frame keeps up with a head that flies 10 pixels a frame.
    addAll(sprites,
           {"BasewavoTrail", "BasePunchTrail", "ZelbrinTrail", "RedwavoTrail", "wavoTrail", "wavoTrail2",
            "CorvashTrail", "LumbrantTrail"},
           4, {0, -28, 32, 28}, Mask::box({0, -8, 32, 8}));
    addAll(sprites, {"sClash"}, 6, Box::centred(252, 240), Mask::circle(48));
}

void addBlasts(SpriteList& sprites) {
    addAll(sprites, {"sHalvex", "TamskSpecial", "IldraSpecial"}, 6, Box::centred(96, 96), Mask::circle(16));
    addAll(sprites, {"Orbalune", "DarkOrbalune"}, 6, Box::centred(112, 112), Mask::circle(28));
    sprites.push_back({.name = "OrbaluneMask", .mask = Mask::circle(20)});
}

void addAuras(SpriteList& sprites) {
    addAll(
        sprites,
        {"sAura", "sAuraBurst", "sAuraBurst2", "sAuraGod", "sOverrideAura", "sOverride2Aura", "sOverrideGod"},
        12, {-76, -116, 76, 48});
    addAll(sprites, {"sGodTransform"}, 20, Box::centred(220, 210));
    addAll(sprites, {"Fighter1Form0Transform"}, 14, Box::centred(112, 112));
    addAll(sprites, {"sDust"}, 12, {-140, -30, 150, 56});  // Drawn at half scale, 15 pixels above the feet.
}

void addImpacts(SpriteList& sprites) {
    addAll(sprites, {"sHit"}, 6, Box::centred(88, 88));
    addAll(sprites, {"sExplosion", "sExplosion2"}, 10, Box::centred(150, 150));
    addAll(sprites, {"sBurst"}, 8, Box::centred(128, 128));  // Pale: the one-shot explosion tints it.
    addAll(sprites, {"sGroundHit"}, 8, {-80, -70, 80, 20});
    addAll(sprites, {"sTeleport"}, 3, Box::centred(72, 88));
}

void addOverlays(SpriteList& sprites) {
    addAll(sprites, {"sFlash", "sFlash2"}, 1, {0, 0, 1800, 920});
    addAll(sprites, {"sSpecialWall"}, 3, Box::centred(540, 290));  // Fills the close view, shake included.
}

}  // namespace

void addEffectSprites(SpriteList& sprites) {
    for (const auto add : {addBullets, addBeams, addBlasts, addAuras, addImpacts, addOverlays}) add(sprites);
}

}  // namespace skyclash
