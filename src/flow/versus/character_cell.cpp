// The eight cells, and the pictures that each shows while it is open or locked.
#include "flow/versus/character_cell.h"

namespace skyclash {
namespace {

constexpr Vec2 firstCell{75, 300};
constexpr Vec2 toNextCell{70, 0};

using enum FighterNumber;
constexpr std::array<CharacterCell::Row, characterCount> characters{{
    {"Boss1", "BASALT BRUTE", objBoss1, objIABoss1, 1},
    {"Rogue", "ROGUE", objRogue, objIARogue},
    {"Boss2", "MOTH DUELLIST", objBoss2, objIABoss2, 2},
    {"Sting", "STING", objSting, objIASting},
    {"Quenthar", "QUENTHAR", objQuenthar, objIAQuenthar, 3},
    {"FinalBoss", "ECLIPSE MONARCH", objFinalBoss, objIAFinalBoss, 4},
    {"", "CHALLENGER", objBase, objIABase},
    {"Telay", "TELAY", objTelay, objIATelay},
}};

/// The default fighter's pictures are named after the hair and clothes that it wears.
std::string pictureStem(const CharacterCell::Row& row, const Progress& look) {
    if (row.Character1 != objBase) return std::string(row.pictures);
    return "Hair" + std::to_string(look.hairNumber) + "Ropa" + std::to_string(look.ropaNumber);
}

}  // namespace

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
    for (int cell = 0; cell < characterCount; ++cell) {
        game.create<CharacterCell>(characters.at(cell), firstCell + toNextCell * cell);
    }
}

const CharacterCell& nearestCell(const Room& room, Vec2 point) {
    return static_cast<const CharacterCell&>(*room.nearest(objCharacters, point));
}

}  // namespace skyclash
