// The default opponent's nine specials. Its blast and its sphere start behind it and fly past it.
#include "opponent/default_specials.h"

#include "fight/fighter/special_move.h"

namespace skyclash {
namespace {

// Describes nine special moves as constant tables and hands them out as two lists of state
// pointers, one for each special slot. The tables are local to this file, so the lists are the
// only way to them. The first five belong to the first slot and cost 40, the other four to the
// second slot and cost 70. A table that names no shot kind gets the default one, which takes a
// glow and a trail besides its head.
const SpecialMove IAState_BaseWavonar{{
    .name = "IAState_BaseWavonar",
    .slot = Slot::First,
    .fireFrame = 9,
    .percent = 1.5,
    .cost = 40,
    .shot = {.head = "Basewavo4"_sprite,
             .glow = "Basewavo8"_sprite,
             .trail = "BasewavoTrail"_sprite,
             .left = {.glowAt = Vec2{25, 0}}},
    .stopsApproach = true,
}};

const SpecialMove IAState_BasePunchWave{{
    .name = "IAState_BasePunchWave",
    .slot = Slot::First,
    .fireFrame = 6,
    .percent = 1.5,
    .cost = 40,
    .shot = {.head = "BasePunch4"_sprite, .glow = "BasePunch8"_sprite, .trail = "BasePunchTrail"_sprite},
    .stopsApproach = true,
}};

const SpecialMove IAState_BaseZelbrin{{
    .name = "IAState_BaseZelbrin",
    .slot = Slot::First,
    .fireFrame = 5,
    .percent = 1.8,
    .cost = 40,
    .shot = {.head = "Zelbrin4"_sprite, .glow = "Zelbrin8"_sprite, .trail = "ZelbrinTrail"_sprite},
    .stopsApproach = true,
}};

const SpecialMove IAState_BaseSuperWavonar{{
    .name = "IAState_BaseSuperWavonar",
    .slot = Slot::First,
    .fireFrame = 9,
    .percent = 1.8,
    .cost = 40,
    .shot = {.head = "Redwavo4"_sprite, .glow = "Redwavo8"_sprite, .trail = "RedwavoTrail"_sprite},
    .stopsApproach = true,
}};

// The negative x of headAt is what puts the start behind the fighter. The percent is 15, against
// 1.5 to 2.5 for the moves of the default shot kind, so do not copy values between kinds.
const SpecialMove IAState_BaseHalvex{{
    .name = "IAState_BaseHalvex",
    .slot = Slot::First,
    .fireFrame = 5,
    .percent = 15,
    .cost = 40,
    .shot = {.kind = Shot::Kind::Blast, .head = "sHalvex"_sprite, .headAt = {-15, 0}, .flash = Firing::Left},
    .stopsApproach = true,
}};

// As y grows downwards, the -10 in headAt also raises the start.
const SpecialMove IAState_BaseOrbalune{{
    .name = "IAState_BaseOrbalune",
    .slot = Slot::Second,
    .fireFrame = 9,
    .percent = 22,
    .cost = 70,
    .shot = {.kind = Shot::Kind::Sphere, .head = "Orbalune"_sprite, .headAt = {-5, -10}},
    .windUp = SpecialMove::WindUp::Voiced,
    .stopsApproach = true,
}};

const SpecialMove IAState_BaseHalvexWavonar{{
    .name = "IAState_BaseHalvexWavonar",
    .slot = Slot::Second,
    .fireFrame = 6,
    .percent = 2,
    .cost = 70,
    .shot = {.head = "wavo4"_sprite, .glow = "wavo8"_sprite, .trail = "wavoTrail"_sprite},
    .stopsApproach = true,
}};

const SpecialMove IAState_BaseCorvashFist{{
    .name = "IAState_BaseCorvashFist",
    .slot = Slot::Second,
    .fireFrame = 7,
    .percent = 2.2,
    .cost = 70,
    .shot = {.head = "Corvash4"_sprite,
             .glow = "Corvash8"_sprite,
             .trail = "CorvashTrail"_sprite,
             .left = {.head = "Corvash5"_sprite, .scale = turnedAround}},
    .stopsApproach = true,
}};

// Borrows all three Zelbrin sprites, so a change to those pictures shows in both moves.
const SpecialMove IAState_BaseLumbrant{{
    .name = "IAState_BaseLumbrant",
    .slot = Slot::Second,
    .fireFrame = 10,
    .percent = 2.5,
    .cost = 70,
    .shot = {.head = "Zelbrin4"_sprite, .glow = "Zelbrin8"_sprite, .trail = "ZelbrinTrail"_sprite},
    .stopsApproach = true,
}};

}  // namespace

// The order is what gives global.player2Special1 its meaning, so inserting or swapping entries
// changes which move a stored number selects. Only addresses are taken, so the list can be built
// during static initialization even before the moves themselves are constructed.
std::vector<const State*> opponentFirstSpecials() {
    return {&IAState_BaseWavonar, &IAState_BasePunchWave, &IAState_BaseZelbrin, &IAState_BaseSuperWavonar,
            &IAState_BaseHalvex};
}

// This list has four entries where the first has five, so a number that fits there may not fit
// here.
std::vector<const State*> opponentSecondSpecials() {
    return {&IAState_BaseOrbalune, &IAState_BaseHalvexWavonar, &IAState_BaseCorvashFist,
            &IAState_BaseLumbrant};
}

}  // namespace skyclash
