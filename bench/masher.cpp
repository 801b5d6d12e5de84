// A player who mashes the attack key and never steers, in the first story level:
// `masher [first seed] [fights]`. It prints how many of its strikes went out behind it, and how often it won.
#include <array>
#include <iostream>
#include <span>
#include <string>

#include "fight/combat/hitbox.h"
#include "tests/support/bench.h"
#include "tests/support/match.h"

namespace skyclash::test {
namespace {

constexpr std::array player1Hitboxes{&objHitbox, &objHitbox2, &objHitbox3, &objHitbox4};
constexpr int minutesAtMost = 3;
constexpr int pressOneFrameIn = 3;  // On average: about ten presses a second, at no steady beat.

struct Tally {
    int fights = 0;
    int wins = 0;
    int undecided = 0;
    int strikes = 0;
    int behind = 0;  ///< Strikes whose hitbox faced away from the opponent.

    Tally& operator+=(const Tally& other) {
        fights += other.fights;
        wins += other.wins;
        undecided += other.undecided;
        strikes += other.strikes;
        behind += other.behind;
        return *this;
    }
};

constexpr ObjectType objStrikeCounter{"objStrikeCounter"};

/// Made after the fighters, it updates after them and before the collisions, so it sees every hitbox
/// in the frame that made it, even one that lands at once.
class StrikeCounter final : public GameObject {
public:
    StrikeCounter(Game& owner, Tally& tally) : GameObject(owner, objStrikeCounter), tally_(tally) {}

    void update() override {
        const Fighter* player1 = fighterIn(room(), Side::Player1);
        if (player1 == nullptr || !player1->hasFoe()) return;
        for (const HitboxType* kind : player1Hitboxes) {
            room().forEach(*kind, [&](const Instance& hitbox) {
                // Every hit area has four pictures, and none lives long enough to come round to the first.
                if (hitbox.imageIndex != 0) return;
                ++tally_.strikes;
                if (facesAway(hitbox, *player1)) ++tally_.behind;
            });
        }
    }

private:
    /// The art faces left, and a scale of -1 turns it, and so the hitbox, to the right.
    static bool facesAway(const Instance& hitbox, const Fighter& striker) {
        if (equal(striker.foe().position.x, striker.position.x)) return false;
        return (hitbox.scale.x < 0) != striker.foeIsRight();
    }

    Tally& tally_;
};

Tally mash(std::uint64_t seed) {
    Match match({.room = RoomId::Fight_Story, .stage = 0, .seed = seed, .aiDecides = true});
    Tally tally{.fights = 1};
    match.game.create<StrikeCounter>(tally);
    Random hand(seed);
    const int frames = minutesAtMost * 60 * match.game.frameRate;
    for (int frame = 0; frame < frames; ++frame) {
        if (hand.between(1, pressOneFrameIn) == 1) match.hold(Key::R).release(Key::R);
        match.run();
        if (match.shows("sLose")) return tally;
        if (match.shows("sWin")) {
            ++tally.wins;
            return tally;
        }
    }
    ++tally.undecided;
    return tally;
}

}  // namespace
}  // namespace skyclash::test

int main(int argc, char** argv) {
    const std::span arguments(argv, argc);
    const int firstSeed = skyclash::test::numberArgument(arguments, 1, 1);
    const int fights = skyclash::test::numberArgument(arguments, 2, 1000);

    using namespace skyclash::test;
    Tally total;
    for (int seed = firstSeed; seed < firstSeed + fights; ++seed) total += mash(seed);
    std::cout << total.fights << " fights from seed " << firstSeed << ": " << total.strikes << " strikes, "
              << total.behind << " behind the masher (" << percent(total.behind, total.strikes) << " %); "
              << total.wins << " won (" << percent(total.wins, total.fights) << " %), " << total.undecided
              << " undecided after " << minutesAtMost << " minutes\n";
}
