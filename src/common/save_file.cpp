// The fifteen keys of the save file, and who writes which.
#include "common/save_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "runtime/real.h"

namespace skyclash {
namespace {

struct Field {
    std::string_view key;
    std::variant<int Progress::*, double Progress::*> member;
    double whenMissing = 0;
    /// A player with no life or no power to speak of would lose every fight at once, and the next write
    /// would keep it so: such a stat at zero or below is read as a new game's. The base power is not one of
    /// them, since each tournament run lost before its third win takes 2 from it, below zero as well.
    bool mustBePositive = false;
};

constexpr std::array<Field, 15> fields{{
    {"Hair", &Progress::hairNumber},
    {"Ropa", &Progress::ropaNumber},
    {"Special1", &Progress::special1},
    {"Special2", &Progress::special2},
    {"maxPowerLevel", &Progress::maxPL, 0, true},
    {"basePowerLevel", &Progress::basePL},
    {"maxHP", &Progress::maxHP, 0, true},
    {"Transformations", &Progress::formMax},
    {"Stages", &Progress::stageUnlocked},
    {"SpecialUnlocked", &Progress::special1Unlocked},
    {"Specia2Unlocked", &Progress::special2Unlocked},
    {"HairUnlocked", &Progress::hairUnlocked, 2},
    {"RopaUnlocked", &Progress::ropaUnlocked, 1},
    {"Saga", &Progress::saga},
    {"Enemie", &Progress::enemieUnlocked},
}};

/// Maximum life, maximum power and base power: the numbers that play raises and the end of a fight writes.
bool isStat(const Field& field) {
    return std::holds_alternative<double Progress::*>(field.member);
}

void assign(Progress& progress, const Field& field, double value) {
    std::visit(
        [&](auto member) {
            using Number = std::remove_reference_t<decltype(progress.*member)>;
            progress.*member =
                static_cast<Number>(std::clamp(value, -SaveFile::largestValue, SaveFile::largestValue));
        },
        field.member);
}

void writeWhere(Storage& storage, const Progress& progress, auto wanted) {
    std::vector<Storage::Entry> entries;
    for (const Field& field : fields) {
        if (!wanted(field)) continue;
        const auto valueOf = [&progress](auto member) { return static_cast<double>(progress.*member); };
        entries.push_back({field.key, std::visit(valueOf, field.member)});
    }
    storage.write(SaveFile::name, SaveFile::section, entries);
}

}  // namespace

void SaveFile::loadOrCreate() {
    progress_ = Progress{};
    const auto numbers = storage_.read(name, section);
    if (!numbers) {
        writeAll();
        return;
    }
    // A stat that is missing, or that play cannot go on from, starts afresh; every other number is kept as
    // it was written.
    std::string lost;
    for (const Field& field : fields) {
        const auto found = numbers->find(field.key);
        const bool usable = found != numbers->end() && std::isfinite(found->second) &&
                            (!field.mustBePositive || above(found->second, 0));
        if (usable) {
            assign(progress_, field, found->second);
        } else if (isStat(field)) {
            lost += (lost.empty() ? "" : ", ") + std::string(field.key);
        } else {
            assign(progress_, field, field.whenMissing);
        }
    }
    // Untouched, each lost stat still holds its new-game value.
    if (!lost.empty()) storage_.warn(name, "has no usable " + lost + ": a new game's is used instead");
    // A special outside its table has no wind-up, and a style outside its table no picture.
    for (const Choice& choice : {hairChoice, clothesChoice, special1Choice, special2Choice}) {
        progress_.*choice.value = std::clamp(progress_.*choice.value, 0, choice.last);
    }
}

void SaveFile::writeAll() {
    writeWhere(storage_, progress_, [](const Field& /*field*/) { return true; });
}

void SaveFile::writeStats() {
    // A new file of three keys would lose every level and unlock at the next start.
    const bool whole = !storage_.exists(name);
    writeWhere(storage_, progress_, [whole](const Field& field) { return whole || isStat(field); });
}

void SaveFile::step(const Choice& choice, int by) {
    const int value = progress_.*choice.value + by;
    if (value < 0 || value > choice.last) return;
    progress_.*choice.value = value;
    if (!storage_.exists(name)) return;
    const decltype(Field::member) changed = choice.value;
    writeWhere(storage_, progress_, [&changed](const Field& field) { return field.member == changed; });
}

}  // namespace skyclash
