// Story fights played to their end by players of several kinds, and how each end framed its fighters:
// `endings [first seed] [fights per player and level] [threads]`. It also prints how high the fights
// went, and how far and for how long a fighter that holds W from the start of a fight climbs.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/bench.h"
#include "tests/support/framing.h"
#include "tests/support/match.h"
#include "tests/support/story_bot.h"

namespace skyclash::test {
namespace {

constexpr std::array levels{0, 10, 20};
constexpr int minutesAtMost = 3;
constexpr double nearTheCeiling = 10;  // Between the top of a fighter's box and the ceiling.
constexpr double heightStep = 10;
constexpr int heightSteps = 20;
constexpr double reachStep = 5;  // GUI px.
constexpr int reachSteps = 16;

/// A player's hand for the frame about to run.
using Tactic = void (*)(Match&, Random&);

struct Player {
    const char* name;
    Tactic tactic;
};

void mash(Match& match, Random& hand) {
    if (hand.between(1, 3) == 1) match.hold(Key::R).release(Key::R);
}

const std::array players{
    // Presses the attack key in a random third of the frames, and never steers.
    Player{"masher", mash},
    // Holds one way to fly, or none, for a second or so at a time, and mashes.
    Player{"flier",
           [](Match& match, Random& hand) {
               constexpr std::array ways{Key::W, Key::A, Key::S, Key::D};
               if (hand.between(1, 30) == 1) {
                   for (const Key way : ways) match.release(way);
                   if (hand.between(1, 5) > 1) match.hold(hand.oneOf(ways));
               }
               mash(match, hand);
           }},
    // Any key of a fight, held or let go, in half the frames.
    Player{"random keys",
           [](Match& match, Random& hand) {
               if (hand.between(1, 2) == 1) return;
               const Key key = static_cast<Key>(hand.oneOf(std::string_view("WASDWASDRRRRRRFTYHZX")));
               if (hand.between(1, 2) == 1) {
                   match.hold(key);
               } else {
                   match.release(key);
               }
           }},
    // Flies straight at the foe, and strikes once it is there.
    Player{"chaser",
           [](Match& match, Random& hand) {
               const PlayerFighter& self = match.player();
               const Fighter& foe = self.foe();
               const auto steer = [&](Key key, bool down) { down ? match.hold(key) : match.release(key); };
               steer(Key::A, foe.position.x < self.position.x - 20);
               steer(Key::D, foe.position.x > self.position.x + 20);
               steer(Key::W, foe.position.y < self.position.y - 10);
               steer(Key::S, foe.position.y > self.position.y + 10);
               if (self.gapToFoe() < 12) mash(match, hand);
           }},
    Player{"story bot", [](Match& match, Random& /*hand*/) { StoryBot(match).fightOneFrame(); }},
};

struct Tally {
    int fights = 0;
    int undecided = 0;  ///< No knock-out in the time allowed.
    // The fight, up to its knock-out.
    int player1AtTheCeiling = 0;  ///< Fights in which player one touched it.
    long frames = 0;
    long opponentNearTheCeiling = 0;  ///< Frames.
    int launches = 0;                 ///< Of the opponent.
    int launchesCutShort = 0;         ///< That the ceiling stopped.
    int crossovers = 0;
    // Its end, from the knock-out until the room ends.
    int endings = 0;
    int coveredOverAFrame = 0;  ///< A fighter under the banner or the HUD in more than one frame.
    int coveredThirtyFrames = 0;
    int underBannerOverAFrame = 0;
    int winnerUnderHud = 0;  ///< In any frame.
    int offScreen = 0;       ///< A fighter, in any frame.
    /// Endings by the height at which the winner waits as the room ends, in steps below the ceiling.
    std::array<int, heightSteps> winnerHeights{};
    /// Endings with a fighter under the banner over a frame, by how far from the screen's middle column the
    /// fighter's box reached in the frames it was under it, in GUI steps: a gap in the banner's middle that
    /// wide would have left it clear.
    std::array<int, reachSteps> reachesUnderBanner{};

    Tally& operator+=(const Tally& other) {
        const auto add = [&](auto member) { this->*member += other.*member; };
        for (const auto member : {&Tally::fights, &Tally::undecided, &Tally::player1AtTheCeiling,
                                  &Tally::launches, &Tally::launchesCutShort, &Tally::crossovers,
                                  &Tally::endings, &Tally::coveredOverAFrame, &Tally::coveredThirtyFrames,
                                  &Tally::underBannerOverAFrame, &Tally::winnerUnderHud, &Tally::offScreen}) {
            add(member);
        }
        for (std::size_t step = 0; step < winnerHeights.size(); ++step) {
            winnerHeights.at(step) += other.winnerHeights.at(step);
        }
        for (std::size_t step = 0; step < reachesUnderBanner.size(); ++step) {
            reachesUnderBanner.at(step) += other.reachesUnderBanner.at(step);
        }
        add(&Tally::frames);
        add(&Tally::opponentNearTheCeiling);
        return *this;
    }
};

bool isLaunched(const Fighter& fighter) {
    return fighter.state->name.find("_Damage3") != std::string_view::npos;
}

double aboveTheCeiling(const Fighter& fighter) {
    return fighter.box().top - arenaInterior.top;
}

/// Counts every frame from the knock-out on, judged as the knock-out's test judges them. A late hit can still
/// make a won fight a loss, so the winner is the one in its winning state in each frame.
void judgeTheEnd(Match& match, Tally& tally) {
    ++tally.endings;
    int covered = 0;
    int underBanner = 0;
    bool winnerUnderHud = false;
    bool offScreen = false;
    double winnerBelowTheCeiling = 0;
    double reach = 0;
    for (; match.game.inRoom(RoomId::Fight_Story); match.run()) {
        const Side winner = match.player().state == match.player().states.win ? Side::Player1 : Side::Player2;
        winnerBelowTheCeiling = aboveTheCeiling(match.fighter(winner));
        bool coveredNow = false;
        bool underBannerNow = false;
        for (const Side side : {Side::Player1, Side::Player2}) {
            const Framing framing = framingOf(match.fighter(side), match.game.drawList());
            coveredNow = coveredNow || framing.underHud || framing.underBanner;
            underBannerNow = underBannerNow || framing.underBanner;
            if (framing.underBanner) {
                const Box box = onGui(match.fighter(side).box(), match.game.drawList());
                const double middle = match.game.drawList().guiSize.x / 2;
                reach = std::max({reach, middle - box.left, box.right - middle});
            }
            winnerUnderHud = winnerUnderHud || (side == winner && framing.underHud);
            offScreen = offScreen || !framing.onScreen;
        }
        covered += coveredNow ? 1 : 0;
        underBanner += underBannerNow ? 1 : 0;
    }
    tally.coveredOverAFrame += covered > 1 ? 1 : 0;
    tally.coveredThirtyFrames += covered >= 30 ? 1 : 0;
    tally.underBannerOverAFrame += underBanner > 1 ? 1 : 0;
    if (underBanner > 1) {
        ++tally.reachesUnderBanner.at(std::min(static_cast<int>(reach / reachStep), reachSteps - 1));
    }
    tally.winnerUnderHud += winnerUnderHud ? 1 : 0;
    tally.offScreen += offScreen ? 1 : 0;
    const auto step = static_cast<int>(winnerBelowTheCeiling / heightStep);
    ++tally.winnerHeights.at(std::clamp(step, 0, heightSteps - 1));
}

Tally play(const Player& player, int level, std::uint64_t seed) {
    Match match({.room = RoomId::Fight_Story, .stage = level, .seed = seed, .aiDecides = true});
    Tally tally{.fights = 1};
    Random hand(seed);
    bool atTheCeiling = false;
    bool launched = false;
    bool cutShort = false;
    bool opponentWasRight = match.opponent().position.x > match.player().position.x;
    const int frames = minutesAtMost * 60 * match.game.frameRate;
    for (int frame = 0; frame < frames; ++frame) {
        player.tactic(match, hand);
        match.run();
        if (match.shows("sWin") || match.shows("sLose")) {
            tally.player1AtTheCeiling += atTheCeiling ? 1 : 0;
            judgeTheEnd(match, tally);
            return tally;
        }
        const Fighter& player1 = match.player();
        const Fighter& opponent = match.opponent();
        ++tally.frames;
        atTheCeiling = atTheCeiling || atMost(aboveTheCeiling(player1), 0);
        tally.opponentNearTheCeiling += atMost(aboveTheCeiling(opponent), nearTheCeiling) ? 1 : 0;
        if (isLaunched(opponent) && !launched) ++tally.launches;
        if (!isLaunched(opponent)) cutShort = false;
        launched = isLaunched(opponent);
        if (launched && !cutShort && atMost(aboveTheCeiling(opponent), 0)) {
            cutShort = true;
            ++tally.launchesCutShort;
        }
        if (!equal(opponent.position.x, player1.position.x)) {
            const bool opponentIsRight = opponent.position.x > player1.position.x;
            tally.crossovers += opponentIsRight != opponentWasRight ? 1 : 0;
            opponentWasRight = opponentIsRight;
        }
    }
    tally.player1AtTheCeiling += atTheCeiling ? 1 : 0;
    ++tally.undecided;
    return tally;
}

/// Holds W from the first frame of a fight, and times the climb to its last rising frame.
void climb() {
    constexpr int framesAtMost = 300;
    Match match;
    match.hold(Key::W);
    const double start = match.player().position.y;
    double top = start;
    int climbing = 0;
    for (int frame = 1; frame <= framesAtMost; ++frame) {
        match.run();
        if (below(match.player().position.y, top)) {
            top = match.player().position.y;
            climbing = frame;
        }
    }
    std::printf(
        "holding W from the start of a fight, player one climbs %.0f px, from y %.0f to %.0f, in %d "
        "frames (%.2f s)\n",
        start - top, start, top, climbing, climbing / static_cast<double>(match.game.frameRate));
}

void print(const char* name, const Tally& t) {
    std::printf(
        "| %s | %d | %d | %.1f %% | %.1f %% | %.1f %% | %.1f %% | %.1f %% | %.1f %% | %.1f %% | %.3f | "
        "%.1f %% |\n",
        name, t.fights, t.endings, percent(t.coveredOverAFrame, t.endings),
        percent(t.coveredThirtyFrames, t.endings), percent(t.underBannerOverAFrame, t.endings),
        percent(t.winnerUnderHud, t.endings), percent(t.player1AtTheCeiling, t.fights),
        percent(t.opponentNearTheCeiling, t.frames), percent(t.launchesCutShort, t.launches),
        t.fights == 0 ? 0.0 : static_cast<double>(t.crossovers) / t.fights, percent(t.offScreen, t.endings));
}

}  // namespace
}  // namespace skyclash::test

int main(int argc, char** argv) {
    const std::span arguments(argv, argc);
    const int firstSeed = skyclash::test::numberArgument(arguments, 1, 1);
    const int fights = skyclash::test::numberArgument(arguments, 2, 700);
    const int threads = skyclash::test::numberArgument(arguments, 3, 4);

    using namespace skyclash::test;
    climb();
    struct Job {
        std::size_t player;
        int level;
        int seed;
    };
    std::vector<Job> jobs;
    for (std::size_t player = 0; player < players.size(); ++player) {
        for (const int level : levels) {
            for (int seed = firstSeed; seed < firstSeed + fights; ++seed)
                jobs.push_back({player, level, seed});
        }
    }
    std::vector<Tally> tallies(jobs.size());
    std::atomic<std::size_t> next = 0;
    {
        std::vector<std::jthread> workers;
        for (int worker = 0; worker < threads; ++worker) {
            workers.emplace_back([&] {
                for (std::size_t job = next++; job < jobs.size(); job = next++) {
                    tallies[job] = play(players.at(jobs[job].player), jobs[job].level, jobs[job].seed);
                }
            });
        }
    }
    std::printf("ceiling at y %.0f; %d fights a player and level from seed %d, at levels 0, 10 and 20\n",
                skyclash::arenaInterior.top, fights, firstSeed);
    std::printf(
        "| player | fights | endings | a fighter under the banner or the HUD, over 1 frame | 30 frames "
        "or more | under the banner, over 1 frame | the winner under the HUD | player one touches "
        "the ceiling | opponent's time within 10 px of it | opponent's launches cut short by it | "
        "crossovers a fight | a fighter off the screen |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    Tally all;
    for (std::size_t player = 0; player < players.size(); ++player) {
        Tally sum;
        for (std::size_t job = 0; job < jobs.size(); ++job) {
            if (jobs[job].player == player) sum += tallies[job];
        }
        print(players.at(player).name, sum);
        all += sum;
    }
    print("all", all);
    std::printf("endings whose winner waits with the top of its box less than so many px under the ceiling:");
    for (int step = 0, below = 0; step < heightSteps - 1; ++step) {
        below += all.winnerHeights.at(step);
        std::printf(" %.0f: %.1f %%%s", heightStep * (step + 1), percent(below, all.endings),
                    step + 2 < heightSteps ? "," : "\n");
    }
    std::printf(
        "endings with a fighter under the banner over a frame whose box stayed within so many GUI px of the "
        "screen's middle column there:");
    for (int step = 0, within = 0; step < reachSteps - 1; ++step) {
        within += all.reachesUnderBanner.at(step);
        std::printf(" %.0f: %.1f %%%s", reachStep * (step + 1), percent(within, all.underBannerOverAFrame),
                    step + 2 < reachSteps ? "," : "\n");
    }
    std::printf("%d fights had no knock-out within %d minutes\n", all.undecided, minutesAtMost);
}
