// Takes a save file through two starts of the game, on a real disk.
#include "tests/fuzz/save_promises.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/save_file.h"
#include "platform/storage/ini_storage.h"
#include "platform/storage/ini_text.h"
#include "tests/harness/scratch_folder.h"

namespace skyclash::test {
namespace {

// Takes one save file through two starts of the game that share a scratch folder. brokenPromise
// writes the bytes, lets a first Start load them, checks the result, then changes the progress,
// saves it and has a second Start read it back. The first check to fail decides the text returned.
// Start builds its members in order of declaration, and each leans on earlier ones: the console on
// the warnings, the storage on the console, the save file on the storage and progress.
struct Start {
    explicit Start(const ScratchFolder& folder) : storage(folder.path(), console) { save.loadOrCreate(); }

    std::ostringstream warnings;
    Console console{warnings, false};
    IniStorage storage;
    Progress progress;
    SaveFile save{storage, progress};
};

bool isPlayable(const Progress& progress) {
    // Both ends count as valid, so a choice may equal its `last`.
    for (const Choice& choice : {hairChoice, clothesChoice, special1Choice, special2Choice}) {
        if (progress.*choice.value < 0 || progress.*choice.value > choice.last) return false;
    }
    // The base power may be below nothing: early tournament losses take it there.
    const std::array stats{progress.maxHP, progress.maxPL};
    // Infinity would pass the test for being above zero, so finiteness is asked separately.
    return std::isfinite(progress.basePL) &&
           std::ranges::all_of(stats, [](double stat) { return std::isfinite(stat) && stat > 0; });
}

/// Whether the base power is the file's, when the file gives one within the range that is kept.
bool keepsBasePower(std::string_view bytes, const Progress& progress) {
    const auto numbers = numbersIn(bytes, SaveFile::section).value_or(Storage::Numbers{});
    const auto written = numbers.find("basePowerLevel");
    // The comparison is exact, and a value of just `largestValue` must still be kept. Only larger
    // ones are excused.
    return written == numbers.end() || std::abs(written->second) > SaveFile::largestValue ||
           progress.basePL == written->second;
}

// Only the names are compared, since saving may change the values. Keys that were added do no
// harm, and bytes without readable numbers pass.
bool keepsKeys(std::string_view before, std::string_view after) {
    const auto kept = numbersIn(after, SaveFile::section).value_or(Storage::Numbers{});
    return std::ranges::all_of(numbersIn(before, SaveFile::section).value_or(Storage::Numbers{}),
                               [&kept](const auto& entry) { return kept.contains(entry.first); });
}

}  // namespace

std::string_view brokenPromise(std::string_view bytes) {
    const ScratchFolder folder;
    folder.write(SaveFile::name, bytes);

    Start first(folder);
    if (!isPlayable(first.progress)) return "the progress is playable";
    const bool rejected = folder.names().contains("Save.sav.damaged");
    // The bytes must be found unchanged, under the new name if the file was set aside and under
    // the old one if not.
    if (folder.read(rejected ? "Save.sav.damaged" : SaveFile::name) != bytes) return "loading loses nothing";
    if (rejected && first.progress != Progress{}) return "a rejected file starts a new game";
    if (!rejected && !keepsBasePower(bytes, first.progress)) return "the base power is read as written";

    // Halving first keeps a huge number from overflowing when one is added: 10 becomes 6.
    first.progress.stageUnlocked = first.progress.stageUnlocked / 2 + 1;
    first.save.writeAll();
    if (Start(folder).progress != first.progress) return "what was saved is read back";
    if (!keepsKeys(bytes, folder.read(SaveFile::name))) return "unknown keys survive";
    return "";
}

}  // namespace skyclash::test
