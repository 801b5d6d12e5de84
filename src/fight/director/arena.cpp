// Builds the walls, and places what every fight room holds.
#include "fight/director/arena.h"

#include "fight/director/director.h"
#include "fight/director/touch_controls.h"

namespace skyclash {
namespace {

constexpr Vec2 firstViewSize{320, 180};
constexpr Vec2 stickCentre{39, 152};
constexpr double stickRadius = 25;

}  // namespace

Wall::Wall(Game& owner, const Box& area) : GameObject(owner, objPared), shape_(Mask::box(area)) {
    mask = &shape_;
    visible = false;  // Each arena's picture shows where its walls stand.
}

void buildArena(Game& game) {
    Room& room = game.room();
    room.size = fightRoomSize;
    room.view() = {.visible = true, .size = firstViewSize};
    room.guiSize = firstViewSize;

    // So thick that nothing tunnels through, and that the shortest way out always leads back in.
    constexpr double thickness = 400;
    const Box& in = arenaInterior;
    const Box out{in.left - thickness, in.top - thickness, in.right + thickness, in.bottom + thickness};
    game.create<Wall>(Box{out.left, in.bottom, out.right, out.bottom});
    game.create<Wall>(Box{out.left, out.top, out.right, in.top});
    game.create<Wall>(Box{out.left, out.top, in.left, out.bottom});
    game.create<Wall>(Box{in.right, out.top, out.right, out.bottom});
}

void placeDirector(Game& game, FightEnding ending) {
    game.create<Director>(ending);
    placeTouchControls(game);
    game.create<BannerLayer>();
    game.room().stick.start(stickCentre, stickRadius);
}

}  // namespace skyclash
