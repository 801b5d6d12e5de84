// The story's pay and its unlock table.
#include "flow/story/rewards.h"

namespace skyclash {
namespace {

// Turns a won level into higher stats and new unlocks. rewardClearedLevel compares the stage with
// stageUnlocked to tell a first clear from a replay. A first clear runs the unlock table, opens
// the next level and gets the larger pay; a replay gets only the smaller one. All of it changes
// the globals in place, and the save is written last so that it holds the new values.
struct Pay {
    double life;
    double maxPower;
    double basePower;
};
constexpr Pay firstClearPay{5, 5, 3};
constexpr Pay replayPay{2, 2, 1};

// AnyLower lifts the value from wherever it stands below raisedTo, while OneLower needs it to be
// exactly one below. Thus level 20 takes formMax from 1 to 2 but leaves a 0 alone. Neither lowers
// a value.
struct Unlock {
    enum class From { AnyLower, OneLower };

    int level;
    int Progress::*value;
    int raisedTo;
    From from;
};

using enum Unlock::From;
constexpr std::array<Unlock, 14> unlocks{{
    {5, &Progress::special1Unlocked, 3, AnyLower},
    {10, &Progress::enemieUnlocked, 1, OneLower},
    {10, &Progress::formMax, 1, OneLower},
    {10, &Progress::saga, 1, OneLower},
    {15, &Progress::special2Unlocked, 2, AnyLower},
    {20, &Progress::enemieUnlocked, 2, OneLower},
    {20, &Progress::formMax, 2, OneLower},
    {20, &Progress::saga, 2, OneLower},
    {25, &Progress::special1Unlocked, 4, AnyLower},
    {30, &Progress::enemieUnlocked, 3, OneLower},
    {30, &Progress::formMax, 3, OneLower},
    {30, &Progress::saga, 3, OneLower},
    {35, &Progress::special2Unlocked, 3, AnyLower},
    {40, &Progress::enemieUnlocked, 4, OneLower},
}};

void pay(Progress& progress, const Pay& amount) {
    progress.maxHP += amount.life;
    progress.maxPL += amount.maxPower;
    progress.basePL += amount.basePower;
}

void applyUnlocks(Progress& progress, int level) {
    for (const Unlock& unlock : unlocks) {
        int& value = progress.*unlock.value;
        const bool due = unlock.from == AnyLower ? value < unlock.raisedTo : value == unlock.raisedTo - 1;
        if (unlock.level == level && due) value = unlock.raisedTo;
    }
}

}  // namespace

void rewardClearedLevel(Game& game) {
    Globals& global = game.global;
    // Clearing level 40 moves stageUnlocked to 41, so clearing it again counts as a replay.
    if (global.stage == global.stageUnlocked) {
        applyUnlocks(global, global.stage);
        ++global.stageUnlocked;
        pay(global, firstClearPay);
        game.save.writeAll();
    } else {
        pay(global, replayPay);
        // A replay changes nothing but the three stats, so the unlocks need no writing.
        game.save.writeStats();
    }
}

}  // namespace skyclash
