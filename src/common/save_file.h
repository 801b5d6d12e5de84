// The save file: it is read once at start-up, and from then on only follows the progress record.
#pragma once

#include "common/progress.h"
#include "runtime/ports.h"

namespace skyclash {

/// One of the four things that the player chooses for the default fighter.
struct Choice {
    int Progress::*value;
    int Progress::*unlocked;  ///< The highest value that the menu offers.
    int last;                 ///< The highest value that there is.
};
inline constexpr Choice hairChoice{&Progress::hairNumber, &Progress::hairUnlocked, lastHairStyle};
inline constexpr Choice clothesChoice{&Progress::ropaNumber, &Progress::ropaUnlocked, lastClothesStyle};
inline constexpr Choice special1Choice{&Progress::special1, &Progress::special1Unlocked, lastSpecial1};
inline constexpr Choice special2Choice{&Progress::special2, &Progress::special2Unlocked, lastSpecial2};

class SaveFile {
public:
    static constexpr std::string_view name = "Save.sav";
    static constexpr std::string_view section = "Caracter";
    /// No number is read as larger than this, nor as smaller than its negative: far beyond anything earned
    /// in play, yet small enough that no count or product overflows.
    static constexpr double largestValue = 1e9;

    SaveFile(Storage& storage, Progress& progress) : storage_(storage), progress_(progress) {}

    /// Reads the progress record, or starts a new game and writes that.
    void loadOrCreate();
    void writeAll();
    /// Writes maximum life, maximum power and base power; everything, if the file has gone missing.
    void writeStats();

    /// Moves a choice up or down its table, but not off its ends, and writes it if the file exists.
    /// Unlocks are the caller's business.
    void step(const Choice& choice, int by);

private:
    Storage& storage_;
    Progress& progress_;
};

}  // namespace skyclash
