// The steps of a special's launch.
#include "fight/fighter/special_move.h"

#include <algorithm>

#include "common/sounds.h"
#include "fight/combat/special_effects.h"
#include "fight/fight_mode.h"
#include "fight/fighter/player/player_fighter.h"

namespace skyclash {

void SpecialMove::run(Fighter& self) const {
    self.standStill();
    if (row_.stopsApproach) self.speed = 0;
    self.clash = false;  // Left over from a clash that it won.
    // Player one's first wind-up keeps the way it faced. It starts turned to the foe, at which it fires.
    const bool entering = self.enterPose(row_.slot == Slot::First ? Pose::Special1 : Pose::Special2);
    if (entering && self.side == Side::Player1) self.turnToFoe();
    if (self.atFrame(0)) beginCinematic(self);
    // A debug key can swap the picture for a shorter one in mid-move.
    const int lastFrame = self.sprite != nullptr ? self.sprite->frames - 1 : row_.fireFrame;
    if (self.reachedFrame(std::min(row_.fireFrame, lastFrame))) launch(self);
}

void SpecialMove::beginCinematic(Fighter& self) const {
    Game& game = self.game;
    setFightMode(self.room(), cinematicOf(self.side));
    if (row_.ownBackdrop || !self.room().exists(objSpecialWall)) showCinematicBackdrop(game, self.position);

    const bool voiced = row_.windUp == WindUp::Voiced;
    if (voiced && (row_.shoutsUnmuted || game.global.volume)) game.playAlways(PlayerFighter::sspecial1);
    if (row_.windUp != WindUp::Silent) game.play(soundWavo);
    if (voiced) game.play(soundTeleport);
}

void SpecialMove::launch(Fighter& self) const {
    if (row_.percent) self.recordDamage(*row_.percent);
    if (row_.adjustDamage != nullptr) row_.adjustDamage(self);
    self.ki -= share(self.kiCap(), row_.cost) + row_.flatCost;

    if (row_.windUp == WindUp::Silent) {
        self.game.play(soundHalvex);
    } else {
        self.game.ports.audio.stop(soundWavo);
        self.game.play(soundWavoHold);
    }
    self.state = self.states.hold(row_.slot);
    fire(self, row_.slot, row_.shot);
}

}  // namespace skyclash
