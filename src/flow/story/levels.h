// The 41 levels of the story.
#pragma once

#include <string_view>
#include <vector>

#include "common/fighter_number.h"

namespace skyclash {

struct Level {
    struct Fight {
        double life;
        double power;
    };
    struct Boss {
        int picture = 0;  ///< 1 to 4 in the names of the previews; 0 on a level without a boss.
        FighterNumber fighter = FighterNumber::objIABase;
    };

    int arena;
    std::vector<Fight> fights;    ///< In the order in which they are fought.
    std::string_view reward;      ///< Names what the first clear unlocks.
    Boss boss;                    ///< With several fights, each is the boss's next form.
    std::string_view powerShown;  ///< In place of the last fight's power.
    std::string_view title;       ///< In place of "Level" and the number.

    bool hasBoss() const { return boss.picture != 0; }
    int fightCount() const { return static_cast<int>(fights.size()); }
};

/// `number` runs from 0 to 40.
const Level& storyLevel(int number);

}  // namespace skyclash
