// Player one's frame: keys, forms, movement, and then the state.
#include "fight/fighter/player/player_fighter.h"

#include <algorithm>

#include "fight/combat/auras.h"
#include "fight/director/screen_shake.h"
#include "fight/fight_mode.h"
#include "fight/fighter/movement.h"
#include "fight/fighter/player/player_intake.h"
#include "fight/fighter/player/player_states.h"

namespace skyclash {
namespace {

// Shares of the ki cap, so the ki needed grows as a form raises `maxPL`.
constexpr double kiPercentForSpecial1 = 40;
constexpr double kiPercentForSpecial2 = 70;
constexpr int secondsOfBurst = 2;
constexpr double approachLookAhead = 5;  // Frames.

}  // namespace

// Both lists of specials need at least one entry, because `front` is taken of each. Life and ki
// are not filled here; a derived class sets its caps first and then calls `startFresh`.
PlayerFighter::PlayerFighter(Game& owner, const Character& character, Vec2 at)
    : CharacterFighter(owner, character, at, playerStates, playerIntake) {
    grav = 0.4;
    moves.form0special1 = character.firstSpecials.front();
    moves.form0special2 = character.secondSpecials.front();
    // A fight that was left in mid-push took with it the timer that would have ended the push.
    global.attack = false;
}

// Ends what the timers stand for: the stun, the transformation's burst and the push in a clash.
// Timers not handled here go on to the base class.
void PlayerFighter::onTimer(int timer) {
    switch (static_cast<Timer>(timer)) {
        case Timer::Stun: state = states.normal; break;
        case Timer::Burst: auraExtra = false; break;
        case Timer::ClashPush: global.attack = false; break;
        default: CharacterFighter::onTimer(timer);
    }
}

// Debug keys: they step the saved specials, unlocked or not.
void PlayerFighter::onKeyPress(Key key) {
    switch (key) {
        case Key::Digit9: game.save.step(special1Choice, -1); break;
        case Key::Digit0: game.save.step(special1Choice, +1); break;
        case Key::Digit7: game.save.step(special2Choice, -1); break;
        case Key::Digit8: game.save.step(special2Choice, +1); break;
        default: break;
    }
}

// The order matters. Walls are left before anything is measured, and keys are read before
// `updateForm` and `move` use them. Power is worked out after the form has changed ki. The state
// acts last, on the new position, and not at all without a foe.
void PlayerFighter::update() {
    findFoe();
    leaveWalls(*this);
    readKeys();
    if (!measuresGapAtTheWall()) measureGap();
    tiltBody();
    // The cap is applied before `updateForm`, so a new form multiplies ki that is already within
    // its limit.
    ki = std::min(ki, maxPL);
    updateForm();
    updateHudRatios();
    actualPL = powerLevel();
    // Upkeep may have taken more than was left: 0.5 less a drain of 1 gives -0.5, which becomes 0
    // here.
    ki = std::max(ki, 0.0);
    fillSpecialSlots();
    grounded = standsOnGround(*this);
    if (controls.input_pause) pause();
    move();
    if (hasFoe()) act();
}

// With a cap of 200 the first slot needs 80 ki and the second 140.
bool PlayerFighter::hasKiFor(Slot slot) const {
    return atLeast(ki, share(maxPL, slot == Slot::First ? kiPercentForSpecial1 : kiPercentForSpecial2));
}

ButtonState PlayerFighter::control(PadButton button, Key key) const {
    const Input& input = game.input();
    // The first connected pad decides alone, even if its button is up.
    for (const int slot : {0, 4}) {
        if (input.padConnected(slot)) return input.pad(slot, button);
    }
    return input.key(key);
}

// Reads `maxHP` and `maxPL`, so both must be final before the call.
void PlayerFighter::startFresh() {
    hp = maxHP;
    ki = maxPL / 2;
    actualPL = ki;
    hpGUI = percentage(hp, maxHP);
    kiGUI = percentage(ki, maxPL);
}

// Raises `form` by one step at most, and refuses during the intro or at `formMax`. When it returns
// true, `form` is already the new one. The burst it starts is ended by `Timer::Burst` in
// `onTimer`.
bool PlayerFighter::transform(double shake) {
    if (!controls.input_transform || fightMode(room()) == FightMode::Intro || form >= formMax) return false;
    ++form;
    shakeFightView(game, shake);
    auraExtra = true;
    setTimer(Timer::Burst, game.seconds(secondsOfBurst));
    keepBurst(*this);
    return true;
}

void PlayerFighter::readKeys() {
    const Input& input = game.input();
    // Directions count for as long as they are held, the other keys on the press. The whole struct
    // is replaced, so nothing carries over from the frame before.
    controls = {
        .input_left = input.held(Key::A),
        .input_right = input.held(Key::D),
        .input_up = input.held(Key::W),
        .input_down = input.held(Key::S),
        .input_attack = input.pressed(Key::R),
        .input_ki = input.pressed(Key::F),
        .input_block = input.pressed(Key::T),
        .input_charge = input.pressed(Key::Y),
        .input_transform = input.pressed(Key::H),
        .input_special1 = input.pressed(Key::Z),
        .input_special2 = input.pressed(Key::X),
        .input_pause = input.pressed(Key::Escape),
    };
}

void PlayerFighter::measureGap() {
    // Without a foe the last gap stays in `size`.
    if (hasFoe()) size = gapToFoe();
}

void PlayerFighter::pause() {
    // A fight that has ended in this very frame would be kept with nothing left to end it again.
    if (game.leavingRoom()) return;
    global.Rpersistent = true;
    room().persistent = true;
    game.ports.audio.pause(music2);
    game.goTo(RoomId::PauseMenu);
}

// Sideways motion is applied inside `moveSideways`, but `yspeed` is added at the very end, after
// the foe and then the walls have had the chance to zero it. A fighter that does not move freely
// skips the foe checks and its sideways step, yet still rises or falls.
void PlayerFighter::move() {
    if (measuresGapAtTheWall()) {
        stopSidewaysAtWalls(*this);
        measureGap();
    }
    if (hasFoe() && movesFreely()) {
        // Meeting the foe also clears `speed`; being stopped by a wall does not.
        if (moveSideways(*this)) speed = 0;
        stopApproachNearFoe();
        if (stopVerticallyAtFoe(*this)) speed = 0;
    }
    stopVerticallyAtWalls(*this);
    position.y += yspeed;
}

void PlayerFighter::stopApproachNearFoe() {
    if (speed == 0) return;
    // Fixed before the loop, so clearing `speed` does not shrink the offsets still to be tried. A
    // speed of 8 looks 40 pixels to each of the four sides, whichever way the fighter is heading.
    const double reach = approachLookAhead * speed;
    for (const Vec2 offset : {Vec2{reach, 0}, Vec2{-reach, 0}, Vec2{0, reach}, Vec2{0, -reach}}) {
        if (meetsFoe(*this, offset)) speed = 0;
    }
}

}  // namespace skyclash
