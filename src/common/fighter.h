// The fighter record: what the two sides' fighters have in common, and what every state works on.
#pragma once

#include <array>

#include "common/game.h"
#include "common/pose.h"
#include "common/state.h"

namespace skyclash {

inline constexpr ObjectType objPlayer1{"objPlayer1"};
inline constexpr ObjectType objPlayer2{"objPlayer2"};

enum class Side { Player1, Player2 };

/// Which of a fighter's two specials.
enum class Slot { First, Second };

enum class Timer {
    Reload,       ///< Sets `canShoot`.
    ComboWindow,  ///< Ends the chain.
    Stun,         ///< Back to the normal state. It also ends the AI's charge and its burst of shots.
    Decision,     ///< The AI chooses its next move.
    BeamGate,     ///< Sets `canHurt`.
    Teleport,     ///< Sets `canTeleport`.
    BlockStun,    ///< Back to blocking, if the control is still held.
    Burst,        ///< Ends the transformation's burst.
    ClashPush,    ///< Ends one push in a beam clash.
};

/// Moves chain through these, so a borrowed move leads on into the character's own. Null is an empty slot.
struct MoveSlots {
    const State* attack = nullptr;
    const State* attack2 = nullptr;
    const State* attack3 = nullptr;
    const State* attack4 = nullptr;
    const State* attack5 = nullptr;
    const State* attackdown = nullptr;
    const State* airattack = nullptr;
    const State* airattack2 = nullptr;
    const State* airattack3 = nullptr;
    const State* charge = nullptr;
    const State* transform = nullptr;
    const State* form0special1 = nullptr;
    const State* form0special2 = nullptr;
    const State* form1special1 = nullptr;
    const State* form1special2 = nullptr;
};

/// The states that every fighter of a side shares, by the part they play.
struct SideStates {
    const State* normal;
    const State* steered;  ///< The normal state of a fighter under a person's control.
    const State* block;
    const State* blockDamage;
    const State* special1Hold;
    const State* special2Hold;
    const State* clash;
    const State* dead;
    const State* win;

    const State* hold(Slot slot) const { return slot == Slot::First ? special1Hold : special2Hold; }
};

/// The four directions are held; the others were pressed in this frame.
struct Controls {
    bool input_left = false;
    bool input_right = false;
    bool input_up = false;
    bool input_down = false;
    bool input_jump = false;
    bool input_attack = false;
    bool input_ki = false;
    bool input_block = false;
    bool input_charge = false;
    bool input_teleport = false;
    bool input_transform = false;
    bool input_special1 = false;
    bool input_special2 = false;
    bool input_pause = false;

    friend bool operator==(const Controls&, const Controls&) = default;
};

class Fighter : public GameObject {
public:
    // The sides keep these under different names, and only player one's power changes during a fight.
    virtual double maxLife() const = 0;
    virtual double kiCap() const = 0;
    virtual double power() const = 0;

    /// Runs in every frame from the knock-out on, for winner and loser alike.
    virtual void standDown() = 0;

    /// States run only while there is a foe.
    Fighter& foe() const { return *foe_; }
    bool hasFoe() const { return foe_ != nullptr; }
    bool foeIsRight() const { return above(foe_->position.x, position.x); }
    bool foeIsLeft() const { return below(foe_->position.x, position.x); }
    Box box() const { return fighterBox.moved(position); }
    double gapToFoe() const { return gapBetween(box(), foe_->box()); }
    /// The point so far ahead of the fighter, going by the way its picture faces.
    Vec2 ahead(double distance) const { return {position.x - distance * scale.x, position.y}; }

    /// Entering an empty slot does nothing.
    void enter(const State* next) { state = next != nullptr ? next : state; }
    bool inSpecial(Slot slot) const;  ///< Its wind-up or its hold.
    bool inSpecial() const { return inSpecial(Slot::First) || inSpecial(Slot::Second); }
    bool blocking() const { return state == states.block || state == states.blockDamage; }

    /// Takes a pose from its first frame, unless it is already shown. A state knows its entry by this.
    bool enterPose(Pose pose);
    bool atFrame(int index) const { return equal(imageIndex, index); }
    bool reachedFrame(int index) const { return atLeast(imageIndex, index); }
    /// Runs the present picture up to its last frame and holds it there.
    void playOnce(Pace pace);

    void standStill() { xspeed = yspeed = 0; }
    /// Stops the built-in motion too.
    void halt() { xspeed = yspeed = speed = 0; }

    void faceFoe();
    void faceAway();
    /// Turns the picture to the foe; with the foe straight above or below, it looks to the left.
    void turnToFoe() { scale.x = foeIsRight() ? -1 : 1; }
    /// +1 when `facing` points right, -1 when it points left.
    int facingDirection() const { return facingSign() * facing; }

    /// The side's damage record.
    DamageRecord& record() const { return side == Side::Player1 ? global.damage1 : global.damage2; }
    /// Writes what a move worth `percent` will take from the foe.
    void recordDamage(double percent) const;

    const Side side;
    const SideStates& states;
    const bool isIA;
    MoveSlots moves;
    Controls controls;

    const State* state;
    Pose action = Pose::Idle;
    int facing = 1;  ///< +1 is left on player one's side, and right on the opponent's.
    bool grounded = false;
    double xspeed = 0;  ///< Unlike the built-in motion, these two stop at walls and at the foe.
    double yspeed = 0;
    double run_speed = 10;
    double grav = 0;

    double hp = 0;
    double ki = 0;
    double hpGUI = 0;  ///< Percentages, for the HUD.
    double kiGUI = 0;
    int form = 0;
    int formMax = 0;

    int combo = 0;  ///< 1 once hit 3 has landed, 2 once hit 4 has.
    bool canAttack = true;
    bool canAttack2 = false;  ///< A press is waiting to start hit 2.
    bool canAttack3 = false;
    bool canShoot = true;
    bool canHurt = true;  ///< Cleared between two ticks of a beam.
    bool canTeleport = true;
    bool clash = false;  ///< One of its specials has locked into a beam clash.

protected:
    Fighter(Game& owner, const ObjectType& objectType, Vec2 at, int drawLayer, const SideStates& sideStates);

    /// Fighters last as long as their room, so once found the foe is kept.
    void findFoe();

private:
    int facingSign() const { return side == Side::Player1 ? -1 : 1; }

    Fighter* foe_ = nullptr;
};

/// Null when the room has no fighter on that side.
Fighter* fighterIn(const Room& room, Side side);

}  // namespace skyclash
