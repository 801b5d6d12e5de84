// The named characters on player one's side. Each has a file of tables.
#pragma once

#include "fight/fighter/player/default_character.h"

namespace skyclash {

extern const Character playerBoss1, playerBoss2, playerTelay, playerSting, playerQuenthar, playerRogue,
    playerFinalBoss;

/// The final boss opens with these as well.
extern const PlayerMelee PlayerState_Boss1Attack, PlayerState_Boss1Attack2;
/// Spares that no slot holds and no path reaches. They belong to the game all the same: keep them.
extern const PlayerCharge PlayerState_Boss2Charge, PlayerState_TelayCharge;

inline PictureScheme playerPictures(std::string_view launched = "Damage3",
                                    std::string_view falling = "Damage4") {
    return {{"Damage1", "Damage2", launched, falling}, "AirIdle", noPicture};
}

}  // namespace skyclash
