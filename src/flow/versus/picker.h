// The mouse picker: it holds both picks of the select screen and shows them.
#pragma once

#include "flow/versus/character_cell.h"

namespace skyclash {

inline constexpr ObjectType objSelect1{"objSelect1"};

inline constexpr Vec2 player1Portrait{149, 120};
inline constexpr Vec2 opponentPortrait{491, 120};

class Picker final : public GameObject {
public:
    explicit Picker(Game& owner) : GameObject(owner, objSelect1) {}

    void onTimer(int /*timer*/) override { canSelect_ = true; }
    void update() override;
    void draw(Canvas& canvas) const override;
    void listAtlases(AtlasSet& atlases) const override;

    bool alreadySelect() const { return alreadySelect_; }
    bool alreadySelect2() const { return alreadySelect2_; }
    const CharacterCell* selected2() const { return selected2_; }

    /// The only way to set the opponent, so the one fought is always the one shown.
    void pickOpponent(const CharacterCell& cell);
    /// Opens the latest pick again.
    void stepBack();

private:
    void click(const CharacterCell& cell);
    void pickPlayer1(const CharacterCell& cell);

    bool alreadySelect_ = false;   // Player one's pick stands.
    bool alreadySelect2_ = false;  // The opponent's pick stands.
    // While a side's pick is open, its cell follows the mouse.
    const CharacterCell* selected_ = nullptr;
    const CharacterCell* selected2_ = nullptr;
    bool canSelect_ = true;
};

/// The current room must be a select room.
Picker& pickerOf(const Game& game);

}  // namespace skyclash
