// Flying, and stopping at walls and at the other fighter.
#include <gtest/gtest.h>

#include "fight/director/arena.h"
#include "tests/support/match.h"

namespace skyclash::test {
namespace {

// Places the two fighters at known spots, holds direction keys for a number of frames and compares
// the positions reached, mostly exactly. The numbers share one geometry: centres 28 apart mean a
// gap of zero, a fighter's centre can go no further than 554 and 1246, and y grows downward. A
// change to box sizes, walls or flying speed therefore moves expected values in several tests at
// once.
TEST(Flight, StopsFivePixelsFromWallsAndFoesAndRightAtFloorAndCeiling) {
    // 559 is the wall limit 554 plus 5, and 33 is the 28 between touching centres plus 5. Floor
    // and ceiling have no such margin.
    const std::vector<std::pair<Key, Vec2>> stops{{Key::A, {559, midAir}},
                                                  {Key::D, {1100 - 33, midAir}},
                                                  {Key::W, {700.5, ceilingLevel}},
                                                  {Key::S, {700.5, floorLevel}}};
    for (const auto& [key, stop] : stops) {
        Match match;
        // From 700.5, nine steps of 16 to the left would end at 556.5, so the last one has to be
        // cut short to stop at 559.
        match.place({700.5, midAir}, {1100, midAir}).hold(key).run(60);
        EXPECT_EQ(match.player().position, stop) << static_cast<char>(key);
    }
}

TEST(Flight, IsSixteenAcrossAndTenUpWithNoGravity) {
    Match match;
    match.place({700, midAir}, {1100, midAir}).hold(Key::D).hold(Key::W).run(3);
    // Thirty frames without keys would show a glide or a fall. Three frames of flight give 48
    // across and 30 up.
    match.release(Key::D).release(Key::W).run(30);
    EXPECT_EQ(match.player().position, (Vec2{748, midAir - 30}));
}

TEST(Walls, PutAFighterBackByTheShortestWay) {
    Match match;
    // Both fighters are out on two axes at once, and each axis is corrected by itself.
    match.place({520, 760}, {1275, ceilingLevel - 18});
    EXPECT_EQ(match.player().position, (Vec2{554, floorLevel}));
    EXPECT_EQ(match.opponent().position, (Vec2{1246, ceilingLevel}));
}

TEST(Fighters, ThatOverlapCanMoveApartButNotThroughEachOther) {
    Match match;
    // Centres 20 apart overlap by 8. Moving closer is refused, moving away is not.
    match.place({900, midAir}, {920, midAir}).hold(Key::D).run(5);
    EXPECT_EQ(match.player().position.x, 900);
    match.release(Key::D).hold(Key::A).run(5);
    EXPECT_LT(match.player().position.x, 850);

    match.release(Key::A).run(2);
    // The wall bars the way left and the foe the way right, so going up has to stay open or the
    // fighter would be stuck.
    match.place({554, floorLevel}, {560, floorLevel - 3}).hold(Key::W).run(20);  // Cornered.
    EXPECT_GT(match.player().gapToFoe(), 50);
}

TEST(Fighters, TakeTheGapToTheFoeBeforeMovingOrTheRosterOnceAWallHasStoppedThem) {
    // 302 is 900 - 570 - 28, the gap at the start, and 313 is 900 - 559 - 28, the gap at the stop.
    for (const auto& [who, gap] : {std::pair{FighterNumber::objBase, 302}, {FighterNumber::objBoss1, 313}}) {
        Match match({.player1 = who});
        match.place({570, midAir}, {900, midAir}).hold(Key::A).run(2);
        EXPECT_EQ(match.player().position.x, 559);
        EXPECT_EQ(match.player().size, gap) << match.player().type.name;
    }
}

TEST(Camera, KeepsBothFightersOnScreenInOppositeCorners) {
    Match match;
    match.place({554, ceilingLevel}, {1246, floorLevel});
    const Box view = match.game.drawList().view;
    // The centres are 692 apart, which leaves 28 of the 720 for the outer halves of the two boxes.
    EXPECT_EQ(view.width(), 720);
    for (const Side side : {Side::Player1, Side::Player2}) {
        const Box box = match.fighter(side).box();
        EXPECT_TRUE(view.left <= box.left && view.right >= box.right && view.top <= box.top &&
                    view.bottom >= box.bottom);
    }
}

}  // namespace
}  // namespace skyclash::test
