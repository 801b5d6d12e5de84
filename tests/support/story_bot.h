// A player of the story. It looks at the fight, but acts only by clicks and keys.
#pragma once

#include <array>

#include "tests/support/driver.h"

namespace skyclash::test {

class StoryBot {
public:
    static constexpr int levelCount = 41;

    /// The game must be showing its main menu.
    explicit StoryBot(Driver& driver) : driver_(driver) {}

    /// Plays until every level is cleared, growing stronger on replays after each defeat.
    /// False if a level takes more than `mostTries`.
    bool playThrough(int mostTries);

    /// How often a level was tried up to and including its first clear.
    int triesAt(int level) const { return tries_.at(level); }
    int replays() const { return replays_; }

    /// Its tactics for the frame about to run, as the keys that it holds; a fight must be on.
    void fightOneFrame();

private:
    bool play(int level);
    void openLevel(int level);
    void set(Key key, bool down);

    Driver& driver_;
    std::array<int, levelCount> tries_{};
    int replays_ = 0;
};

}  // namespace skyclash::test
