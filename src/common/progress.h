// The progress record: the player's choices, strength and unlocks, as the save file keeps them.
#pragma once

namespace skyclash {

// The last entry of each table that the player chooses from.
inline constexpr int lastHairStyle = 3;
inline constexpr int lastClothesStyle = 2;
inline constexpr int lastSpecial1 = 4;
inline constexpr int lastSpecial2 = 3;

/// The values given here are those of a new game.
struct Progress {
    int hairNumber = 0;
    int ropaNumber = 0;
    int special1 = 0;
    int special2 = 0;
    double maxPL = 100;
    double basePL = 25;
    double maxHP = 100;
    int formMax = 0;
    int stageUnlocked = 0;  ///< The newest playable story level.
    int special1Unlocked = 2;
    int special2Unlocked = 1;
    int hairUnlocked = 3;
    int ropaUnlocked = 2;
    int saga = 0;            ///< Sagas open beyond the first.
    int enemieUnlocked = 0;  ///< Story bosses open in versus.

    friend bool operator==(const Progress&, const Progress&) = default;
};

}  // namespace skyclash
