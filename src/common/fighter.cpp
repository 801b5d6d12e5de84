// The small steps that states are made of.
#include "common/fighter.h"

#include <algorithm>

namespace skyclash {

Fighter::Fighter(Game& owner, const ObjectType& objectType, Vec2 at, int drawLayer,
                 const SideStates& sideStates)
    : GameObject(owner, objectType, at, drawLayer),
      side(objectType.is(objPlayer1) ? Side::Player1 : Side::Player2),
      states(sideStates),
      isIA(side == Side::Player2),
      state(sideStates.normal) {
    // Static, because `mask` keeps only the address; all fighters share this one box.
    static constexpr Mask body = Mask::box(fighterBox);
    mask = &body;
    maskTurns = false;
}

bool Fighter::inSpecial(Slot slot) const {
    return state == (slot == Slot::First ? moves.form0special1 : moves.form0special2) ||
           state == states.hold(slot);
}

bool Fighter::enterPose(Pose pose) {
    // A state can ask for its pose in every frame: a repeated call neither restarts the picture
    // nor returns true.
    if (action == pose) return false;
    action = pose;
    imageIndex = 0;
    return true;
}

void Fighter::playOnce(Pace pace) {
    // With 8 pictures and the index at 6.9, 0.1 is left, so the speed drops to 0.1 and the index
    // lands on 7, not past it. The next call then gives 0, so a state must keep calling this.
    const double framesLeft = sprite == nullptr ? 0 : sprite->frames - 1 - imageIndex;
    imageSpeed = std::clamp(framesLeft, 0.0, pace.atFrameRate(game.frameRate));
}

void Fighter::faceFoe() {
    // `facing` is mirrored between the sides: for player one, a foe 50 to the right gives -50 and
    // so -1, which facingDirection() turns into +1. A foe at the same x also gives -1.
    facing = above(facingSign() * (foe_->position.x - position.x), 0) ? 1 : -1;
}

void Fighter::faceAway() {
    facing = above(facingSign() * (position.x - foe_->position.x), 0) ? 1 : -1;
}

void Fighter::recordDamage(double percent) const {
    record() = damageRule(percent, power(), foe_->power(), foe_->maxLife());
}

void Fighter::findFoe() {
    // Looks again at each call until the other side's fighter exists.
    if (foe_ == nullptr) foe_ = fighterIn(room(), side == Side::Player1 ? Side::Player2 : Side::Player1);
}

Fighter* fighterIn(const Room& room, Side side) {
    return room.first<Fighter>(side == Side::Player1 ? objPlayer1 : objPlayer2);
}

}  // namespace skyclash
