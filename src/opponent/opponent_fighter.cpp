// The opponent's frame and its timers.
#include "opponent/opponent_fighter.h"

#include <algorithm>

#include "fight/fighter/movement.h"
#include "opponent/ai.h"
#include "opponent/keyboard_states.h"
#include "opponent/opponent_intake.h"
#include "opponent/opponent_states.h"

namespace skyclash {

OpponentFighter::OpponentFighter(Game& owner, const Character& character, Vec2 at)
    : CharacterFighter(owner, character, at, opponentStates, opponentIntake) {
    grav = 0.2;
    // A boss with several forms is met in one fight for each, and has its last in the level's last.
    const int lastForm = static_cast<int>(character.forms.size()) - 1;
    if (game.inRoom(RoomId::Fight_Story)) form = std::clamp(lastForm - global.enemies, 0, lastForm);
}

// Once the fight is over, no timer may bring it back into play.
void OpponentFighter::standDown() {
    for (int timer = 0; timer < timerCount; ++timer) stopTimer(timer);
}

// It takes the gamepad that player one does not. With only one there, it gets player one's key instead.
ButtonState OpponentFighter::blockControl() const {
    const Input& input = game.input();
    const auto pad = [&input](int slot) { return input.pad(slot, PadButton::Face2); };
    if (input.padConnected(1)) return pad(1);
    if (input.padConnected(0)) return input.padConnected(4) ? pad(4) : input.key(Key::T);
    if (input.padConnected(5)) return pad(5);
    return input.key(input.padConnected(4) ? Key::T : Key::K);
}

void OpponentFighter::onTimer(int timer) {
    switch (static_cast<Timer>(timer)) {
        case Timer::Stun:
            if (!inSpecial()) rest();
            break;
        case Timer::Decision: decide(*this); break;
        default: CharacterFighter::onTimer(timer);
    }
}

// Only the default opponent has these keys. They work in any state, and without the ki.
void OpponentFighter::onKeyPress(Key key) {
    if (!is(objIABase)) return;
    if (key == Key::K) enter(moves.form0special1);
    if (key == Key::L) enter(moves.form0special2);
}

void OpponentFighter::update() {
    findFoe();
    if (!hasFoe()) return;
    leaveWalls(*this);
    readKeys();
    reclaimFromKeyboard();
    tiltBody();
    updateHudRatios();
    ki = std::max(std::min(ki, kiMax), 0.0);
    if (xspeed != 0) lastSpeed = xspeed;
    grounded = standsOnGround(*this);
    fillSpecialSlots();
    move();
    act();
}

void OpponentFighter::rest() {
    state = states.normal;
    setTimer(Timer::Decision, framesOfThought);
}

void OpponentFighter::readKeys() {
    const Input& input = game.input();
    controls = {
        .input_jump = input.pressed(Key::Up),
        .input_attack = input.pressed(Key::J),
        .input_ki = input.pressed(Key::B),
        .input_block = input.pressed(Key::K),
        .input_charge = input.pressed(Key::L),
        .input_teleport = input.pressed(Key::N),
        .input_transform = input.pressed(Key::M),
        .input_special1 = input.pressed(Key::C),
        .input_special2 = input.pressed(Key::V),
        .input_pause = input.pressed(Key::Enter),
    };
}

// Hit 5 hands the fighter to the keyboard. If nobody takes it within a second, the AI has it back.
void OpponentFighter::reclaimFromKeyboard() {
    const bool unsteered = state == &EnemyState_Normal && controls == Controls{};
    framesUnsteered_ = unsteered ? framesUnsteered_ + 1 : 0;
    if (isIA && framesUnsteered_ > game.seconds(1)) rest();
}

void OpponentFighter::move() {
    moveSideways(*this);
    stopVerticallyAtFoe(*this);
    stopVerticallyAtWalls(*this);
    position.y += yspeed;
}

}  // namespace skyclash
