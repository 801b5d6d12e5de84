// The named characters as opponents. Each has a file of tables.
#pragma once

#include "fight/fighter/special_move.h"
#include "opponent/default_character.h"

namespace skyclash {

extern const Character opponentBoss1, opponentBoss2, opponentTelay, opponentSting, opponentQuenthar,
    opponentRogue, opponentFinalBoss;

/// The final boss opens with these as well.
extern const OpponentMelee IAState_Boss1Attack, IAState_Boss1Attack2;
/// Spares that no slot holds and no path reaches. They belong to the game all the same: keep them.
extern const OpponentCharge IAState_Boss2Charge, IAState_TelayCharge;

/// A push-back and a launch share a picture.
inline PictureScheme opponentPictures() {
    return {{"Damage1", "Damage4", "Damage3", "Damage3"}, "Idle", noPicture};
}

}  // namespace skyclash
