// The order of a frame, timers, and what becomes of rooms that are left.
#include <gmock/gmock.h>

#include "tests/support/driver.h"

namespace skyclash::test {
namespace {

using testing::ElementsAre;

constexpr ObjectType objThing{"objThing"};
// A probe is also an objThing, so counting objThing counts probes too.
constexpr ObjectType objProbe{"objProbe", &objThing};
const SpriteInfo square{
    .name = "square", .atlas = "shapes", .frames = 3, .mask = Mask::box(Box::centred(20, 20))};

/// Writes each of its handlers into the debug log.
struct Probe final : GameObject {
    Probe(Game& owner, Vec2 at) : GameObject(owner, objProbe, at) { sprite = &square; }

    void note(std::string_view handler) const { game.ports.log.write(handler); }
    void beginFrame() override { note("begin"); }
    void onTimer(int /*timer*/) override { note("timer"); }
    void onKeyPress(Key /*key*/) override { note("key"); }
    void onMousePress() override { note("mouse"); }
    void update() override { note("update"); }
    void onCollision(Instance& other) override {
        note("collision");
        // With the partner gone, the collision can't repeat in a later frame.
        other.destroy();
    }
    void draw(Canvas& /*canvas*/) const override { note("draw"); }
    void onAnimationEnd() override { note("end"); }
};

struct EmptyRooms : testing::Test, Driver {
    // Recording starts after the driver's first frame, and the rooms are built empty, so the log
    // holds only what a test causes.
    EmptyRooms() : Driver({.rooms = [](Game& /*game*/, RoomId /*room*/) {}}) { log.recording = true; }

    // The log is cleared first, so an earlier line doesn't count. A result of 100 means that the
    // line never came.
    int framesUntil(std::string_view line) {
        log.lines.clear();
        int frames = 0;
        for (; frames < 100 && std::ranges::count(log.lines, line) == 0; ++frames) run();
        return frames;
    }
};

TEST_F(EmptyRooms, HandlersRunInTheirOrderAndMotionComesBeforeCollisions) {
    static constexpr std::array partners{&objThing};
    auto& probe = game.create<Probe>(Vec2{0, 0});
    game.create<GameObject>(objThing, Vec2{100, 0}).sprite = &square;
    probe.collisionPartners = partners;
    // The squares reach 10 to each side. From 0 the probe can't touch the one at 100, but after
    // moving 90 it can, so a collision in this frame proves that motion came first. An image speed
    // of 3 likewise ends the animation in the same frame.
    probe.speed = 90;
    probe.imageSpeed = 3;
    probe.setTimer(0, 1);
    game.receive(PointerEvent{PointerEvent::Phase::Press, {0, 0}});
    hold(Key::A).run();
    EXPECT_THAT(log.lines,
                ElementsAre("begin", "timer", "key", "mouse", "update", "collision", "draw", "end"));
    // The one left is the probe itself.
    EXPECT_EQ(count(objThing), 1);
}

TEST_F(EmptyRooms, NineStepsOfAThirdEndAnAnimationOfThree) {
    game.create<Probe>(Vec2{}).imageSpeed = 1.0 / 3;
    EXPECT_EQ(framesUntil("end"), 9);
    // The second round must take nine steps as well, so rounding in the thirds may not add up to a
    // step more or less.
    EXPECT_EQ(framesUntil("end"), 9);
}

TEST_F(EmptyRooms, APersistentRoomWaitsWithItsTimersAndItsAtlases) {
    game.create<Probe>(Vec2{}).setTimer(2, 10);
    game.room().persistent = true;
    run(4);
    game.goTo(1);
    run(50);
    EXPECT_EQ(count(objProbe), 0);
    EXPECT_THAT(game.drawList().atlases, ElementsAre("shapes"));
    game.goTo(0);
    // The timer had run 4 of its 10 frames, and the 50 spent in the other room don't count, which
    // leaves 6.
    EXPECT_EQ(framesUntil("timer"), 6);

    // Once forgotten, the room is built afresh by the empty builder, so neither the probe nor its
    // atlas comes back.
    game.forgetRoom(0);
    game.restartRoom();
    run();
    EXPECT_EQ(count(objProbe), 0);
    EXPECT_TRUE(game.drawList().atlases.empty());
}

TEST(Canvas, NumbersHaveTwoDecimalsOrNone) {
    Canvas canvas;
    // Rounding comes before the choice of format: 99.999999 gives 100, and the tiny remainder of
    // 0.1 + 0.2 - 0.3 gives 0, not 0.00.
    canvas.text({}, {}, "a", 100.0, " ", 52.5, " ", 0.1 + 0.2 - 0.3, " ", -2, " ", 99.999999);
    EXPECT_EQ(canvas.textOf(std::get<TextDraw>(canvas.commands().front())), "a100 52.50 0 -2 100");
}

}  // namespace
}  // namespace skyclash::test
