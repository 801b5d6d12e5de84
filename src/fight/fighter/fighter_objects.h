// The fighter objects, two for each character. Everybody else finds them as `objPlayer1` and `objPlayer2`.
#pragma once

#include "common/fighter.h"

namespace skyclash {

// Names the fighter objects and links each one to the side it belongs to. The link lets code ask
// for a side without knowing the character: CharacterFighter picks its draw layer by testing the
// object against objPlayer1.
inline constexpr ObjectType objBase{"objBase", &objPlayer1};
inline constexpr ObjectType objBoss1{"objBoss1", &objPlayer1};
inline constexpr ObjectType objBoss2{"objBoss2", &objPlayer1};
inline constexpr ObjectType objTelay{"objTelay", &objPlayer1};
inline constexpr ObjectType objSting{"objSting", &objPlayer1};
inline constexpr ObjectType objQuenthar{"objQuenthar", &objPlayer1};
inline constexpr ObjectType objRogue{"objRogue", &objPlayer1};
inline constexpr ObjectType objFinalBoss{"objFinalBoss", &objPlayer1};

// These link to objPlayer2, so that test fails and they are drawn on player two's layer. An entry
// linked to the wrong side would land among the other side's layers.
inline constexpr ObjectType objIABase{"objIABase", &objPlayer2};
inline constexpr ObjectType objIABoss1{"objIABoss1", &objPlayer2};
inline constexpr ObjectType objIABoss2{"objIABoss2", &objPlayer2};
inline constexpr ObjectType objIATelay{"objIATelay", &objPlayer2};
inline constexpr ObjectType objIASting{"objIASting", &objPlayer2};
inline constexpr ObjectType objIAQuenthar{"objIAQuenthar", &objPlayer2};
inline constexpr ObjectType objIARogue{"objIARogue", &objPlayer2};
inline constexpr ObjectType objIAFinalBoss{"objIAFinalBoss", &objPlayer2};

}  // namespace skyclash
