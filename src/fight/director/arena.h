// The arena: the fight room's measures, and what stands in it before the fighters arrive.
#pragma once

#include "common/game.h"

namespace skyclash {

inline constexpr ObjectType objPared{"objPared"};

inline constexpr Vec2 fightRoomSize{1800, 880};
/// Between the walls, the ceiling and the floor. The fight view is as wide, so nobody leaves the screen.
/// The view is centred on the fighters' midpoint, but for the room's foot, which holds it higher while both
/// are near the floor. So a fighter that lies on the floor while its foe waits under the ceiling reaches 10
/// px from the foot of the 180 px GUI layer, and one whose foe stands on the floor 55 px from it.
inline constexpr Box arenaInterior{540, 450, 1260, 770};
inline constexpr Vec2 player1Start{700, 679};
inline constexpr Vec2 player2Start{1100, 679};

/// A wall, the floor or the ceiling.
class Wall final : public GameObject {
public:
    Wall(Game& owner, const Box& area);

    const Box& area() const { return shape_.extent; }

private:
    Mask shape_;
};

struct FightOutcome {
    bool player1Won = false;
    bool player2Won = false;  ///< Both can be set, when a late hit fells the winner. That is a loss.
};

/// Runs five seconds after a knock-out, and must lead out of the room or restart it.
using FightEnding = void (*)(Game& game, FightOutcome outcome);

/// Gives the room its size, its first view and a GUI layer of that view's size, and places the walls.
void buildArena(Game& game);

/// Places the director `objCamara` and the touch controls, and starts the virtual stick.
/// The director must be there before the fighters, so that it updates first.
void placeDirector(Game& game, FightEnding ending);

}  // namespace skyclash
