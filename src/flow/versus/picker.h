// The mouse picker: it holds both picks of the select screen and shows them.
#pragma once

#include "flow/versus/character_cell.h"

namespace skyclash {

inline constexpr ObjectType objSelect1{"objSelect1"};

inline constexpr Vec2 player1Portrait{149, 120};
inline constexpr Vec2 opponentPortrait{491, 120};

class Picker final : public GameObject {
public:
    /// One side's pick. While it is open, its cell follows the mouse.
    struct Pick {
        const CharacterCell* cell = nullptr;
        bool stands = false;
    };

    explicit Picker(Game& owner) : GameObject(owner, objSelect1) {}

    void onTimer(int /*timer*/) override { canSelect_ = true; }
    void update() override;
    void draw(Canvas& canvas) const override;
    void listAtlases(AtlasSet& atlases) const override;

    const Pick& player1() const { return player1_; }
    const Pick& opponent() const { return opponent_; }
    bool ready() const { return player1_.stands && opponent_.stands; }

    /// The only way to set the opponent, so the one fought is always the one shown.
    void pickOpponent(const CharacterCell& cell);
    /// Opens the latest pick again.
    void stepBack();

private:
    void click(const CharacterCell& cell);
    void pickPlayer1(const CharacterCell& cell);

    Pick player1_;
    Pick opponent_;
    bool canSelect_ = true;
};

/// The current room must be a select room.
Picker& pickerOf(const Game& game);

}  // namespace skyclash
