// The interstitial within the main loop: its answers, and how it holds the game.
#include <gmock/gmock.h>

#include "platform/desktop.h"
#include "tests/platform/on_display.h"

namespace skyclash::test {
namespace {

/// A world that only counts its frames and notes what it hears.
class Listener final : public World {
public:
    explicit Listener(const Ports& outside) : World(outside, 30) {}

    int frames = 0;
    int presses = 0;
    // Set by the fixture and cleared by the next update, so that one request makes one show, asked
    // for from inside a frame as a game would.
    bool showAd = false;
    std::vector<std::string> answers;

private:
    static constexpr ObjectType objEar{"objEar"};

    // The one instance in the room, through which the world hears its keys, answers and frames.
    struct Ear final : Instance {
        explicit Ear(Listener& owner) : Instance(owner.room(), objEar, {}, 0), world(owner) {}
        void onKeyPress(Key /*key*/) override { ++world.presses; }
        void onAsyncEvent(const AsyncEvent& answer) override {
            world.answers.push_back(answer.at("type") + " " + answer.at("loaded"));
        }
        void update() override {
            ++world.frames;
            // A release of the mouse button counts as a press too, so that either half of a click
            // that slips through to the game is noticed.
            if (world.input().pointers().mouseButton().released) ++world.presses;
            if (std::exchange(world.showAd, false)) world.ports.ads.showInterstitial();
        }

        Listener& world;
    };

    void buildRoom(int /*number*/) override { room().add(std::make_unique<Ear>(*this)); }
};

struct Interstitial : testing::Test {
    std::string load(const std::string& unit) {
        world.answers.clear();
        world.ports.ads.initialise(unit);
        world.ports.ads.loadInterstitial();
        // The answer comes through the main loop, so the loop is turned until it does. If the loop
        // ends first, the wait ends too, and at(0) below throws instead of hanging the test.
        eventually([this] { return !desktop.advance(world, 1) || !world.answers.empty(); });
        return world.answers.at(0);
    }

    /// How many frames run, of three that are due.
    int framesAfter(const std::vector<SDL_Event>& events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        const int before = world.frames;
        desktop.advance(world, 3);
        return world.frames - before;
    }

    // The request is taken up in the first of the three frames due. The result is therefore 1 when
    // an advertisement appears and holds the other two, and 3 when there is none to show.
    int framesAfterAShow() {
        world.showAd = true;
        return framesAfter({});
    }

    static SDL_Event key(Uint32 type, SDL_Keycode code) {
        return {.key = {.type = type, .keysym = {.sym = code}}};
    }
    static SDL_Event mouse(Uint32 type) { return {.button = {.type = type, .button = SDL_BUTTON_LEFT}}; }

    OnDisplay display;
    ScratchFolder folder;
    std::ostringstream terminal;
    Console console{terminal, false};
    // The desktop writes to the console and the world uses the desktop's ports, so these members
    // must keep their order.
    Desktop desktop{{.assetFolder = SKYCLASH_ASSET_DIR, .saveFolder = folder.path()}, console};
    Listener world{desktop.ports()};
};

TEST_F(Interstitial, WithNoUnitOrABadOnePlayGoesOn) {
    EXPECT_EQ(load(""), "intersitial_load 0");
    EXPECT_EQ(terminal.str(), "");

    folder.write("ad.png", "not a picture");
    EXPECT_EQ(load(folder / "ad.png"), "intersitial_load 0");
    EXPECT_EQ(load(folder / "ad.png"), "intersitial_load 0");
    // The pattern has to match the whole text and allows a single line break: two failed loads of
    // the same file give two answers but one warning.
    EXPECT_THAT(terminal.str(), testing::MatchesRegex("[^\n]*ad.png[^\n]*\n"));
    EXPECT_EQ(framesAfterAShow(), 3);
}

TEST_F(Interstitial, HoldsTheGameUntilAPressThatTheGameNeverSees) {
    saveStripes(folder / "ad.png", 16, {{255, 0, 0, 255}});
    EXPECT_EQ(load(folder / "ad.png"), "intersitial_load 1");
    // T goes down before the show and comes up during it. The game must not go on believing that
    // it is held, which is checked once play resumes.
    framesAfter({key(SDL_KEYDOWN, SDLK_t)});
    world.presses = 0;

    EXPECT_EQ(framesAfterAShow(), 1);
    // Neither letting go of a key nor moving the mouse dismisses the advertisement.
    EXPECT_EQ(framesAfter({key(SDL_KEYUP, SDLK_t), mouse(SDL_MOUSEMOTION)}), 0);
    EXPECT_EQ(framesAfter({key(SDL_KEYDOWN, SDLK_r), key(SDL_KEYUP, SDLK_r)}), 3);
    EXPECT_FALSE(world.input().held(Key::T));

    EXPECT_EQ(framesAfterAShow(), 1) << "one load serves every show";
    EXPECT_EQ(framesAfter({mouse(SDL_MOUSEBUTTONDOWN), mouse(SDL_MOUSEBUTTONUP)}), 3);
    EXPECT_EQ(world.presses, 0);

    // Closing the window must work even while the advertisement holds the game.
    framesAfterAShow();
    SDL_Event close{.type = SDL_QUIT};
    SDL_PushEvent(&close);
    EXPECT_FALSE(desktop.advance(world, 1));
}

}  // namespace
}  // namespace skyclash::test
