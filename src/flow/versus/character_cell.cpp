// A cell for each character, and the pictures that each shows while it is open or locked.
#include "flow/versus/character_cell.h"

#include <stdexcept>
#include <vector>

#include "flow/versus/select_row.h"

namespace skyclash {
namespace {

using enum FighterNumber;
// In the order of the row on the screen. Each character has a cell, and its twin is its opponent.
constexpr auto characters = std::to_array<CharacterCell::Row>({
    {"Boss1", "BASALT BRUTE", objBoss1, objIABoss1, 1},
    {"Rogue", "ROGUE", objRogue, objIARogue},
    {"Boss2", "MOTH DUELLIST", objBoss2, objIABoss2, 2},
    {"Sting", "STING", objSting, objIASting},
    {"Quenthar", "QUENTHAR", objQuenthar, objIAQuenthar, 3},
    {"FinalBoss", "ECLIPSE MONARCH", objFinalBoss, objIAFinalBoss, 4},
    {"", "CHALLENGER", objBase, objIABase},
    {"Telay", "TELAY", objTelay, objIATelay},
});
static_assert(holdsEveryCharacter<characters, &CharacterCell::Row::Character1>());
static_assert(pairsEveryTwin<characters, &CharacterCell::Row::Character1, &CharacterCell::Row::Character2>());

/// The default fighter's pictures are named after the hair and clothes that it wears.
std::string pictureStem(const CharacterCell::Row& row, const Progress& look) {
    if (row.Character1 != objBase) return std::string(row.pictures);
    return "Hair" + std::to_string(look.hairNumber) + "Ropa" + std::to_string(look.ropaNumber);
}

// Checked as the program starts, like every other picture name, and not when the select screen opens.
const bool everyCellHasItsPictures = (requireCellPictures(characters), true);

}  // namespace

void requireCellPictures(std::span<const CharacterCell::Row> rows) {
    for (const CharacterCell::Row& row : rows) {
        if (row.Character1 == objBase) continue;  // The catalog holds a set for every look.
        std::vector<std::string> names{std::string(row.pictures) + "Face",
                                       std::string(row.pictures) + "Portrait"};
        if (row.unlocked > 0) names.push_back(std::string(row.pictures) + "PortraitLocked");
        for (const std::string& name : names) {
            try {
                spriteNamed(name);
            } catch (const std::out_of_range&) {
                throw std::out_of_range("the select screen's cell " + std::string(row.name) +
                                        " has no picture " + name + " (common/sprites/portrait_sprites.cpp)");
            }
        }
    }
}

// Nothing is unlocked while this screen is up, so a cell settles its pictures once.
CharacterCell::CharacterCell(Game& owner, const Row& character, Vec2 at)
    : GameObject(owner, objCharacters, at),
      row(character),
      spriteFace(spriteNamed(pictureStem(row, global) + (mayBePicked() ? "Portrait" : "PortraitLocked"))) {
    sprite = mayBePicked() ? spriteNamed(pictureStem(row, global) + "Face") : "LockedFace"_sprite;
}

void CharacterCell::listAtlases(AtlasSet& atlases) const {
    atlases.insert({sprite->atlas, spriteFace->atlas});
}

void placeCharacterCells(Game& game) {
    for (int cell = 0; cell < characterCount; ++cell)
        game.create<CharacterCell>(characters.at(cell), placeOfCell(cell));
}

const CharacterCell& nearestCell(const Room& room, Vec2 point) {
    return static_cast<const CharacterCell&>(*room.nearest(objCharacters, point));
}

}  // namespace skyclash
