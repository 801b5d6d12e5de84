// Measures the real program against an empty SDL window, side by side on one virtual display.
#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>

#include "common/sprites.h"
#include "tests/harness/real_game.h"

namespace skyclash::test {
namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<double>;

// An odd number, as is loadRounds, so the median is a true middle sample.
constexpr int launches = 15;
constexpr int loadRounds = 3;
constexpr Seconds loadWindow{8};
// The pairings in pickMatch() repeat after characterCount squared fights, so this must be at least
// that to show each one. The growth figure also needs twenty or more.
constexpr int fights = 100;
constexpr Seconds intro{3.5};

// Everything is unlocked, the look is the heaviest, and the player neither wins nor loses in a hurry.
constexpr std::string_view save =
    "[Caracter]\nmaxHP=100000\nmaxPowerLevel=100\nbasePowerLevel=25\nEnemie=4\nTransformations=4\n"
    "Hair=1\nRopa=2\n";

// Sorts its own copy, so the caller's samples keep their order, which the growth figure needs.
// There must be at least one sample. An even number gives the upper of the middle two: of ten, the
// sixth smallest.
double median(Samples samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

double secondsFor(auto action) {
    const auto start = Clock::now();
    action();
    return Seconds(Clock::now() - start).count();
}

/// The share of one core that the process uses, while `meanwhile` is called over and over.
double processorLoad(const Process& process, auto meanwhile) {
    // The process has to stay alive until the second reading. Four processor seconds over eight
    // elapsed give 0.5, and several busy threads can take the figure above 1.
    const Seconds before = process.processorTime();
    const double elapsed = secondsFor([&] {
        // The clock is checked only between calls, so the last call can run past the window. That
        // is why the load is divided by the measured time and not by loadWindow.
        for (const auto end = Clock::now() + loadWindow; Clock::now() < end;) meanwhile();
    });
    return (process.processorTime() - before).count() / elapsed;
}

void idle(Seconds time = Seconds(0.15)) {
    std::this_thread::sleep_for(time);
}

// A figure equal to the limit still passes. A miss is only marked in the printout and leaves the
// exit status as it is.
void report(const char* what, double figure, const char* unit, double limit) {
    std::printf("%-52s %8.2f %-3s (at most %g)%s\n", what, figure, unit, limit,
                figure > limit ? "  MISSED" : "");
}

class Bench {
public:
    void launch() {
        Samples empty;
        Samples game;
        // The two programs take turns, so a slow spell of the machine falls on both. Each stop()
        // stands outside the timing, which leaves the one inside startEmpty() or startGame() with
        // nothing to end.
        for (int i = 0; i < launches; ++i) {
            empty.push_back(secondsFor([this] { startEmpty(); }));
            stop();
            game.push_back(secondsFor([this] { startGame(); }));
            stop();
        }
        std::printf("Launch, median of %d: empty %.3f s, game %.3f s\n", launches, median(empty),
                    median(game));
        report("Launch to the main menu", median(game) / median(empty), "x", 1.3);
    }

    void processorTime() {
        Samples empty;
        Samples game;
        for (int round = 0; round < loadRounds; ++round) {
            empty.push_back(processorLoad(startEmpty(), [] { idle(); }));
            // Starting the game ends the empty window, so the two never share the processor while
            // one is measured.
            startGame().enterStoryFight();
            idle(intro);
            // The step lives in the lambda and grows over the calls of one round, then starts
            // again at 0, so each round plays the same keys from the start.
            game.push_back(processorLoad(*game_, [this, step = 0U]() mutable { fight(step++); }));
            stop();
        }
        std::printf("Cores busy, median of %d: empty %.2f, fight %.2f\n", loadRounds, median(empty),
                    median(game));
        report("Processor time in a fight", median(game) / median(empty), "x", 2);
    }

    /// Every pairing, and every arena. Each fight is left through the pause menu once it is on the screen.
    void memoryAndLoading() {
        // Measured first, because startGame() ends the empty window.
        const double empty = settledMegabytes(startEmpty());
        RealGame& game = startGame();
        const double menu = settledMegabytes(game);
        Samples waits;
        Samples inFight;
        Samples inMenu;
        for (int number = 0; number < fights; ++number) {
            // Picking the fighters and the arena, with its pauses, stays out of the timed part,
            // which starts at the click on the start button.
            pickMatch(number);
            waits.push_back(
                secondsFor([&] { game.clickThrough(button::startMatch, RoomId::Fight_LocalVS); }));
            idle();
            inFight.push_back(game.residentMegabytes());
            display_.tap("Escape");
            game.await(RoomId::PauseMenu);
            game.clickThrough(button::leavePause, RoomId::MainMenu);
            inMenu.push_back(game.residentMegabytes());
        }
        std::printf("Resident: empty %.0f MB, main menu %.0f MB, fights %.0f to %.0f MB, peak %.0f MB\n",
                    empty, menu, std::ranges::min(inFight), std::ranges::max(inFight), game.peakMegabytes());
        report("Memory in the main menu, above the empty window", menu - empty, "MB", 30);
        report("Memory in the heaviest fight, above the empty window", std::ranges::max(inFight) - empty,
               "MB", 200);
        // With 100 fights this compares samples 90 to 99 with samples 10 to 19. What the first ten
        // fights add to memory is left out, so what remains is growth that goes on after them.
        report("Growth from the second ten fights to the last ten",
               median({inMenu.end() - 10, inMenu.end()}) - median({inMenu.begin() + 10, inMenu.begin() + 20}),
               "MB", 2);
        report("Click to the first fight frame, median", median(waits), "s", 0.4);
        report("Click to the first fight frame, slowest", std::ranges::max(waits), "s", 0.4);
        stop();
    }

private:
    Process& startEmpty() {
        // Ends whatever still runs, so at most one program is on the display. It also makes
        // references returned by earlier starts invalid.
        stop();
        const std::string atlas = spriteNamed("sStoryBackdrop")->atlas;  // The size of the window.
        empty_.emplace(Words{SKYCLASH_EMPTY_WINDOW, SKYCLASH_ASSET_DIR "/atlases/" + atlas + "-0.png"},
                       confinedTo(display_));
        // The empty window prints this after presenting its first picture, so a timed launch lasts
        // until then.
        empty_->awaitOutput("Showing");
        return *empty_;
    }

    RealGame& startGame() {
        stop();
        // Written anew before each start, so nothing an earlier run saved carries over.
        folder_.write("Save.sav", save);
        game_.emplace(display_, RealGame::Launch{.saveFolder = folder_.path()});
        game_->await(RoomId::MainMenu);
        return *game_;
    }

    void stop() {
        empty_.reset();
        game_.reset();
    }

    // Waits two seconds first, so that memory still moving after the start has time to level off.
    static double settledMegabytes(const Process& process) {
        idle(Seconds(2));
        return process.residentMegabytes();
    }

    void fight(unsigned step) const {
        // Ten keys with a pause of 0.15 s after each, so a cycle takes at least 1.5 s before the
        // modulo brings it back to the first.
        constexpr std::array keys{"r", "r", "r", "f", "r", "r", "z", "y", "r", "x"};
        display_.tap(keys.at(step % keys.size()));
        idle();
    }

    void pickMatch(int number) {
        constexpr Seconds debounce{0.5};
        // The direction turns every arenaCount - 1 fights. With six arenas, fights 0 to 4 step
        // onward and 5 to 9 step back, five steps being the way from one end to the other.
        const bool onward = number / (arenaCount - 1) % 2 == 0;
        game_->clickThrough(button::versus, RoomId::Character_Select_LocalVS);
        // The first fighter changes with each fight, the second once the first has gone through
        // them all. With three characters, fight 5 pairs cell 5 % 3 = 2 with cell 5 / 3 % 3 = 1.
        game_->click(button::characterCell(number % characterCount));
        idle(debounce);
        game_->click(button::characterCell(number / characterCount % characterCount));
        game_->click(onward ? button::nextArena : button::previousArena);
        idle(debounce / 2);
    }

    // Members are destroyed in reverse order, so the display and the save folder must stay above
    // the processes that use them: the processes then end first.
    VirtualDisplay display_;
    ScratchFolder folder_;
    std::optional<Process> empty_;
    std::optional<RealGame> game_;
};

}  // namespace
}  // namespace skyclash::test

/// Takes about four minutes. The name of one measurement (launch, processor, memory) runs only that.
int main(int argc, char* argv[]) try {
    const std::string_view only = argc > 1 ? argv[1] : "";
    skyclash::test::Bench bench;
    if (only.empty() || only == "launch") bench.launch();
    if (only.empty() || only == "processor") bench.processorTime();
    if (only.empty() || only == "memory") bench.memoryAndLoading();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
