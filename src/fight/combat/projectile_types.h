// The objects that special moves release: for each side four heads, their trails, and an origin glow.
#pragma once

#include <array>

#include "common/fighter.h"

namespace skyclash {

inline constexpr ObjectType objSpecial_Parent{"objSpecial_Parent"};
inline constexpr ObjectType objPlayer1Special{"objPlayer1Special", &objSpecial_Parent};
inline constexpr ObjectType objPlayer1Special1{"objPlayer1Special1", &objSpecial_Parent};
inline constexpr ObjectType objPlayer1Special2{"objPlayer1Special2", &objSpecial_Parent};
inline constexpr ObjectType objPlayer1Special3{"objPlayer1Special3", &objSpecial_Parent};
inline constexpr ObjectType objPlayer1Special4{"objPlayer1Special4", &objSpecial_Parent};
inline constexpr ObjectType objPlayer1Special1Aura{"objPlayer1Special1Aura", &objSpecial_Parent};
inline constexpr ObjectType objPlayer1Special2Aura{"objPlayer1Special2Aura", &objSpecial_Parent};
inline constexpr ObjectType objPlayer1Special3Aura{"objPlayer1Special3Aura", &objSpecial_Parent};
inline constexpr ObjectType objPlayer1Special4Aura{"objPlayer1Special4Aura", &objSpecial_Parent};

inline constexpr ObjectType objSpecial2_Parent{"objSpecial2_Parent"};
inline constexpr ObjectType objPlayer2Special{"objPlayer2Special", &objSpecial2_Parent};
inline constexpr ObjectType objPlayer2Special1{"objPlayer2Special1", &objSpecial2_Parent};
inline constexpr ObjectType objPlayer2Special2{"objPlayer2Special2", &objSpecial2_Parent};
inline constexpr ObjectType objPlayer2Special3{"objPlayer2Special3", &objSpecial2_Parent};
inline constexpr ObjectType objPlayer2Special4{"objPlayer2Special4", &objSpecial2_Parent};
inline constexpr ObjectType objPlayer2Special1Aura{"objPlayer2Special1Aura", &objSpecial2_Parent};
inline constexpr ObjectType objPlayer2Special2Aura{"objPlayer2Special2Aura", &objSpecial2_Parent};
inline constexpr ObjectType objPlayer2Special3Aura{"objPlayer2Special3Aura", &objSpecial2_Parent};
inline constexpr ObjectType objPlayer2Special4Aura{"objPlayer2Special4Aura", &objSpecial2_Parent};

inline constexpr ObjectType objClash{"objClash"};    ///< The ball where two specials meet.
inline constexpr ObjectType objClash1{"objClash1"};  ///< Unseen markers that pace the trails in a clash.
inline constexpr ObjectType objClash2{"objClash2"};

inline constexpr int leftward = -1;
inline constexpr int rightward = 1;

struct HeadKind {
    const ObjectType& head;
    const ObjectType& trail;
    Slot slot;
    int fired;      ///< Toward which side of its caster.
    double growth;  ///< Of the trail, in widths of its picture a frame.
    int ballSide;   ///< In a clash the trail grows while the ball lies on this side of the side's marker.
};

struct ProjectileSet {
    const ObjectType& glow;
    const ObjectType& marker;
    std::array<const ObjectType*, 1> clashesWith;
    std::array<HeadKind, 4> heads;
};

// clang-format off
inline constexpr ProjectileSet player1Projectiles{objPlayer1Special, objClash1, {&objSpecial2_Parent}, {{
    // head              trail                   slot          fired      growth  ball side
    {objPlayer1Special1, objPlayer1Special1Aura, Slot::First,  rightward, 0.35,   rightward},
    {objPlayer1Special2, objPlayer1Special2Aura, Slot::First,  leftward,  0.35,   leftward},
    {objPlayer1Special3, objPlayer1Special3Aura, Slot::Second, rightward, 0.35,   rightward},
    {objPlayer1Special4, objPlayer1Special4Aura, Slot::Second, leftward,  0.35,   leftward},
}}};
inline constexpr ProjectileSet player2Projectiles{objPlayer2Special, objClash2, {&objSpecial_Parent}, {{
    {objPlayer2Special1, objPlayer2Special1Aura, Slot::First,  leftward,  0.4,    rightward},
    {objPlayer2Special2, objPlayer2Special2Aura, Slot::First,  rightward, 0.4,    rightward},
    {objPlayer2Special3, objPlayer2Special3Aura, Slot::Second, leftward,  0.4,    leftward},
    {objPlayer2Special4, objPlayer2Special4Aura, Slot::Second, rightward, 0.35,   rightward},
}}};
// clang-format on

constexpr const ProjectileSet& projectilesOf(Side side) {
    return side == Side::Player1 ? player1Projectiles : player2Projectiles;
}

/// Visits the kind and the instance of each of a side's heads that exists, in the table's order.
void forEachHead(const Room& room, Side side, auto visit) {
    for (const HeadKind& kind : projectilesOf(side).heads) {
        room.forEach(kind.head, [&](Instance& head) { visit(kind, head); });
    }
}

inline bool hasHead(const Fighter& caster, Slot slot) {
    bool found = false;
    forEachHead(caster.room(), caster.side,
                [&](const HeadKind& kind, const Instance& /*head*/) { found = found || kind.slot == slot; });
    return found;
}

}  // namespace skyclash
