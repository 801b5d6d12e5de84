// What each frame sees of keys and pointers, however the events bunch up between frames.
#include "runtime/input.h"

#include <gtest/gtest.h>

namespace skyclash {
namespace {

using Phase = PointerEvent::Phase;

struct Frames : testing::Test {
    // Pointer positions are fractions of the picture. At 100 by 100, a finger at {0.1, 0.1} is at
    // (10, 10), on the panel's W, and one at {0.9, 0.9} is on its R.
    void next() { input.beginFrame(panel, {100, 100}); }

    /// A letter for each of the next frames: Pressed, Held, Released or a dash.
    std::string story(int frames, auto read) {
        // Held wins over released, so a frame gives exactly one letter, and P means that the key
        // also went down in that frame.
        std::string letters;
        for (; frames > 0; --frames) {
            next();
            const ButtonState state = read();
            if (state.held) letters += state.pressed ? 'P' : 'H';
            if (!state.held) letters += state.released ? 'R' : '-';
        }
        return letters;
    }
    std::string storyOf(Key key, int frames) {
        return story(frames, [&] { return input.key(key); });
    }
    std::string storyOfMouse(int frames) {
        return story(frames, [&] { return input.pointers().mouseButton(); });
    }

    const std::array<VirtualKey, 2> panel{{{{0, 0, 20, 20}, Key::W}, {{80, 80, 100, 100}, Key::R}}};
    Input input;
};

TEST_F(Frames, ATapWithinOneFrameIsDeliveredInTwo) {
    input.receive(KeyEvent{Key::T, true});
    input.receive(KeyEvent{Key::T, false});
    EXPECT_EQ(storyOf(Key::T, 3), "PR-");
}

TEST_F(Frames, AFloodOfTapsBuildsNoLagAndEndsAsTheKeyIs) {
    // Edges 0 to 40 alternate and the last is a press. Only P, R and P are played out, and then
    // the key stays held as it really is.
    for (int edge = 0; edge < 41; ++edge) input.receive(KeyEvent{Key::R, edge % 2 == 0});
    EXPECT_EQ(storyOf(Key::R, 5), "PRPHH");
}

TEST_F(Frames, LosingTheFocusReleasesKeysAndClicksNothing) {
    input.receive(KeyEvent{Key::Y, true});
    input.receive(PointerEvent{Phase::Press, {0.5, 0.5}});
    // The presses must be delivered first, or there would be nothing held for the loss of focus to
    // release.
    next();
    input.receive(FocusLostEvent{});
    EXPECT_EQ(storyOf(Key::Y, 1), "R");
    // The button is up without being reported as released, since a release would count as a click.
    EXPECT_FALSE(input.pointers().mouseButton().released);
    EXPECT_FALSE(input.pointers().mouseButton().held);
}

TEST_F(Frames, AClickIsSeenWhereItHappened) {
    input.receive(PointerEvent{Phase::Press, {0.3, 0.3}});
    input.receive(PointerEvent{Phase::Release, {0.4, 0.4}});
    input.receive(PointerEvent{Phase::Move, {0.9, 0.9}});
    EXPECT_EQ(storyOfMouse(2), "PR");
    // The later move to 0.9 must not shift the position while the release is still being
    // delivered.
    EXPECT_EQ(input.pointers().mousePosition(), (Vec2{0.4, 0.4}));
}

TEST_F(Frames, SeveralFingersWorkSeveralKeys) {
    input.receive(PointerEvent{Phase::Press, {0.1, 0.1}, 1});
    input.receive(PointerEvent{Phase::Press, {0.9, 0.9}, 2});
    input.receive(PointerEvent{Phase::Release, {0.9, 0.9}, 2});
    EXPECT_EQ(storyOf(Key::R, 3), "PR-");
    EXPECT_TRUE(input.held(Key::W));
    // Sliding off the key releases it, though the finger is never lifted.
    input.receive(PointerEvent{Phase::Move, {0.5, 0.5}, 1});
    EXPECT_EQ(storyOf(Key::W, 1), "R");
}

TEST_F(Frames, TheClickThatChangedTheRoomDoesNothingInTheNext) {
    input.receive(PointerEvent{Phase::Press, {0.1, 0.1}});
    next();
    // The press was already seen in the old room, so its release must not reach the new one.
    input.enterRoom({});
    input.receive(PointerEvent{Phase::Release, {0.1, 0.1}});
    EXPECT_EQ(storyOfMouse(2), "--");
}

TEST_F(Frames, UnpluggingAPadReleasesItsButtons) {
    input.receive(PadConnectionEvent{4, true});
    input.receive(PadButtonEvent{4, PadButton::Face2, true});
    next();
    // No release event ever comes from the pad, so the disconnection has to supply it.
    input.receive(PadConnectionEvent{4, false});
    EXPECT_EQ(story(2, [&] { return input.pad(4, PadButton::Face2); }), "R-");
    EXPECT_FALSE(input.padConnected(4));
}

}  // namespace
}  // namespace skyclash
