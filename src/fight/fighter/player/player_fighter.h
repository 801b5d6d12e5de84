// A fighter on player one's side: what the default fighter and the roster's have in common.
#pragma once

#include "common/sounds.h"
#include "fight/fighter/character.h"

namespace skyclash {

class PlayerFighter : public CharacterFighter {
public:
    double maxLife() const override { return maxHP; }
    double kiCap() const override { return maxPL; }
    double power() const override { return actualPL; }
    void standDown() override { Override = false; }
    ButtonState blockControl() const override { return control(PadButton::Face2, Key::T); }

    void onTimer(int timer) override;
    void onKeyPress(Key key) override;
    void update() override;

    bool hasKiFor(Slot slot) const;
    /// The button of the gamepad in slot 0, or else in slot 4. The key counts only with neither there.
    ButtonState control(PadButton button, Key key) const;

    /// The shout of the voiced specials, on both sides.
    static constexpr Sound sspecial1 = soundSpecialVoice;

    double maxHP = 100;
    double maxPL = 100;      ///< The ki cap.
    double actualPL = 0;     ///< The power level.
    bool Override = false;   ///< Overloaded: stronger, but burning its own life.
    double kiOverride = 0;   ///< The overload's build-up, to 100.
    bool auraExtra = false;  ///< The transformation's burst is showing.
    double size = 0;         ///< The gap to the foe.

protected:
    PlayerFighter(Game& owner, const Character& character, Vec2 at);

    /// Full life and half the ki.
    void startFresh();
    /// Gains a form if one was asked for and is open, with a shake of this strength. Says whether it did.
    bool transform(double shake);
    /// Ki, but never less than the saved base power.
    double kiAsPower() const { return std::max(ki, global.basePL); }

    /// Gains, pays for and loses forms.
    virtual void updateForm() = 0;
    virtual double powerLevel() const = 0;
    /// Whether it moves sideways, and stops at its foe, in the present state.
    virtual bool movesFreely() const { return true; }
    /// Whether `size` is taken once a wall has stopped the fighter, rather than before it moves at all.
    virtual bool measuresGapAtTheWall() const { return false; }

private:
    void readKeys();
    void measureGap();
    void pause();
    void move();
    void stopApproachNearFoe();
};

inline PlayerFighter& asPlayer(Fighter& player1) {
    return static_cast<PlayerFighter&>(player1);
}

inline const PlayerFighter& asPlayer(const Fighter& player1) {
    return static_cast<const PlayerFighter&>(player1);
}

}  // namespace skyclash
