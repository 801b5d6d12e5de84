// A fighter on the opponent's side. The AI drives it, though a second keyboard layout can interfere.
#pragma once

#include "fight/fighter/character.h"

namespace skyclash {

class OpponentFighter final : public CharacterFighter {
public:
    OpponentFighter(Game& owner, const Character& character, Vec2 at);

    double maxLife() const override { return hpMax; }
    double kiCap() const override { return kiMax; }
    double power() const override { return kiMax; }
    void standDown() override;
    ButtonState blockControl() const override;
    SpecialChoices specialChoices() const override {
        return {global.player2Special1, global.player2Special2};
    }

    void onTimer(int timer) override;
    void onKeyPress(Key key) override;
    void update() override;

    /// Goes idle, and decides what to do next after a moment's thought.
    void rest();

    double hpMax = 0;
    double kiMax = 0;      ///< Both its ki cap and its power level.
    double lastSpeed = 0;  ///< The last `xspeed` that was not 0.
    double jump_height = 240;
    int jump_number = 1;
    int jump_current = 0;

private:
    void readKeys();
    void reclaimFromKeyboard();
    void move();

    int framesUnsteered_ = 0;
};

inline OpponentFighter& asOpponent(Fighter& player2) {
    return static_cast<OpponentFighter&>(player2);
}

}  // namespace skyclash
