// The select screen's row of characters, a cell for each.
#pragma once

#include "common/game.h"

namespace skyclash {

inline constexpr ObjectType objCharacters{"objCharacters"};

class CharacterCell final : public GameObject {
public:
    struct Row {
        std::string_view pictures;  ///< What the names of its tile and portraits begin with.
        std::string_view name;
        FighterNumber Character1;  ///< On player one's side.
        FighterNumber Character2;  ///< As the opponent.
        int unlocked = 0;          ///< How many story bosses must have been beaten.
    };

    CharacterCell(Game& owner, const Row& character, Vec2 at);

    void listAtlases(AtlasSet& atlases) const override;

    /// The pick rule, the same for both sides.
    bool mayBePicked() const { return row.unlocked == 0 || row.unlocked <= global.enemieUnlocked; }

    const Row& row;
    Sprite spriteFace;  ///< The large portrait.
};

void placeCharacterCells(Game& game);

/// Throws std::out_of_range, naming the cell and the picture, if a cell's tile or portraits are not in the
/// sprite catalog. The cells of the select screen pass through it as the program starts.
void requireCellPictures(std::span<const CharacterCell::Row> rows);

/// The cell nearest to a point, however far off that is.
const CharacterCell& nearestCell(const Room& room, Vec2 point);

}  // namespace skyclash
