// Spells out every picture's name once, and looks it up in the catalog.
#include "fight/fighter/picture_table.h"

#include <algorithm>

#include "common/sprites.h"

namespace skyclash {
namespace {

/// One name, or one for each special.
using Names = std::vector<std::string>;

// Picks the wind-up or the hold suffix of each special through the member pointer. The scheme's
// order is kept, so a suffix's place in the result is the special choice that `entryFor` later
// returns as the entry.
Names specialSuffixes(const std::vector<PictureScheme::Special>& specials,
                      std::string_view PictureScheme::Special::*which) {
    Names suffixes;
    for (const auto& special : specials) suffixes.emplace_back(special.*which);
    return suffixes;
}

// Gives one suffix for a usual pose, or one for each special of the scheme for the four special
// poses. The place in the list becomes the column in `cells_`.
Names suffixesOf(Pose pose, const PictureScheme& scheme) {
    using Special = PictureScheme::Special;
    switch (pose) {
        case Pose::Entrance: return {"Entrance"};
        case Pose::Idle: return {"Idle"};
        case Pose::MovingLeft: return {"Left"};
        case Pose::MovingRight: return {"Right"};
        case Pose::Up: return {"Up"};
        case Pose::Down: return {"Down"};
        case Pose::Shoot: return {"Shoot"};
        case Pose::Special1: return specialSuffixes(scheme.firstSpecials, &Special::windUp);
        case Pose::Special2: return specialSuffixes(scheme.secondSpecials, &Special::windUp);
        case Pose::Special1Hold: return specialSuffixes(scheme.firstSpecials, &Special::hold);
        case Pose::Special2Hold: return specialSuffixes(scheme.secondSpecials, &Special::hold);
        case Pose::Ground1: return {"Combo1Attack1"};
        case Pose::Ground2: return {"Combo1Attack2"};
        case Pose::Ground3: return {"Combo1Attack3"};
        case Pose::Ground4: return {"Combo1Attack4"};
        case Pose::Ground5: return {"Combo1Attack5"};
        case Pose::DownAttack: return {"Combo2Attack4"};
        case Pose::Air1: return {"Combo2Attack1"};
        case Pose::Air2: return {"Combo2Attack2"};
        case Pose::Air3: return {"Combo2Attack3"};
        // A stunned blocker keeps the picture of the block itself, in the air as on the ground.
        case Pose::AirBlock:
        case Pose::AirBlockStun: return {"AirBlock"};
        case Pose::Block:
        case Pose::BlockStun: return {"Block"};
        case Pose::AirIdle: return {std::string(scheme.airIdle)};
        case Pose::Charge: return {"Charge"};
        case Pose::Hurt1: return {std::string(scheme.hurt[0])};
        case Pose::Hurt2: return {std::string(scheme.hurt[1])};
        case Pose::Hurt3: return {std::string(scheme.hurt[2])};
        case Pose::Hurt4: return {std::string(scheme.hurt[3])};
        case Pose::Dead: return {"Dead"};
        case Pose::Win: return {"Win"};
        case Pose::Teleport:
        case Pose::Transform: break;
    }
    // Teleport and Transform end up here. Their names are whole ones, which `usualNames` returns
    // before it asks for a suffix.
    return {};
}

// Joins prefix and suffix into whole names, so that prefix "Base" and Idle give "BaseIdle".
Names usualNames(Pose pose, std::string_view prefix, const PictureScheme& scheme) {
    if (pose == Pose::Teleport) return {"sTeleport"};
    if (pose == Pose::Transform) return {std::string(scheme.transform)};
    Names names = suffixesOf(pose, scheme);
    const bool hasPictures = prefix != noPicture && prefix != unchanged;
    // A marker prefix stands alone, without the suffix: "-" has to stay "-" for `resolve` to know
    // it, as "-Idle" would be looked up as a sprite. The number of names does not change, so the
    // cell of each special still gets the marker.
    for (std::string& name : names) name = std::string(prefix) + (hasPictures ? name : "");
    return names;
}

// Keeps two cases apart that are easily confused: an empty optional means the old picture stays,
// while an optional that holds a null sprite means no picture is shown.
std::optional<Sprite> resolve(std::string_view name) {
    if (name == unchanged) return std::nullopt;
    return name == noPicture ? nullptr : spriteNamed(name);
}

// Wind-up and hold of a special share one choice. Other poses have a single name, which the
// constructor stored at entry 0.
int entryFor(Pose pose, SpecialChoices specials) {
    if (pose == Pose::Special1 || pose == Pose::Special1Hold) return specials.first;
    if (pose == Pose::Special2 || pose == Pose::Special2Hold) return specials.second;
    return 0;
}

// Pictures face left, so a mirrored fighter that moves right is flying forward.
Pose asDrawn(Pose pose, bool isMirrored) {
    if (isMirrored && pose == Pose::MovingLeft) return Pose::MovingRight;
    if (isMirrored && pose == Pose::MovingRight) return Pose::MovingLeft;
    return pose;
}

}  // namespace

// Fills the table pose by pose, so that `show` has no names to build or look up. A lent pose is
// copied with all its entries and skips the substitutes. The lender must be filled before this
// runs, but may be null when no poses are lent.
PictureTable::PictureTable(std::string_view prefix, const PictureScheme& scheme,
                           const std::vector<Substitute>& substitutes, const Loan& loan) {
    for (int number = 0; number < poseCount; ++number) {
        const auto pose = static_cast<Pose>(number);
        if (std::ranges::count(loan.poses, pose) != 0) {
            cells_.at(number) = loan.lender->cells_.at(number);
            continue;
        }
        // `name` below is a view into these strings, so they have to live until `resolve` has run.
        const Names names = usualNames(pose, prefix, scheme);
        for (int entry = 0; entry < std::ssize(names); ++entry) {
            std::string_view name = names[entry];
            for (const Substitute& substitute : substitutes) {
                // Without `onlyForSpecial` the test compares the entry with itself and fits them
                // all; with 2 it fits entry 2 alone. The loop runs on after a match, so the last
                // fitting substitute wins.
                if (substitute.pose == pose && substitute.onlyForSpecial.value_or(entry) == entry)
                    name = substitute.name;
            }
            // `at` throws if a scheme lists more than `mostSpecials` specials. Entries beyond the
            // names stay empty, which `show` treats as unchanged.
            cells_.at(number).at(entry) = resolve(name);
        }
    }
}

void PictureTable::show(Instance& instance, Pose pose, SpecialChoices specials) const {
    const int entry = entryFor(pose, specials);
    // The lookup below is unchecked, so a choice outside the row has to be turned away first.
    if (entry < 0 || entry >= mostSpecials) return;
    const auto& cell = cells_[static_cast<int>(asDrawn(pose, instance.scale.x < 0))][entry];
    instance.sprite = cell.value_or(instance.sprite);
}

void PictureTable::listAtlases(AtlasSet& atlases) const {
    for (const auto& row : cells_) {
        for (const auto& cell : row) {
            // Unchanged and no picture both become null here, and neither has an atlas to add.
            if (const Sprite sprite = cell.value_or(nullptr)) atlases.insert(sprite->atlas);
        }
    }
}

}  // namespace skyclash
