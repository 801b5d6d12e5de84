// The sound catalog: every effect, announcement and track that the game plays.
#pragma once

#include <array>

#include "runtime/assets.h"

namespace skyclash {

// Defines each sound as a compile-time constant made of its name and, where the default does not
// fit, a kind: loop, announcer or music. The arrays further down then copy these constants into
// groups: the charge sounds of each player, the fight tracks, and a catalog of them all. Nothing
// ties a constant to the catalog by itself, so a new sound takes two edits: its definition and its
// entry in soundCatalog. Being inline, the constants can sit in a header that many sources include
// and still be one object each.
inline constexpr Sound soundHit1{"soundHit1"};
inline constexpr Sound soundHit2{"soundHit2"};
inline constexpr Sound soundHit3{"soundHit3"};
inline constexpr Sound soundHit4{"soundHit4"};
inline constexpr Sound soundMiss1{"soundMiss1"};
inline constexpr Sound soundMiss2{"soundMiss2"};
inline constexpr Sound soundMiss3{"soundMiss3"};
inline constexpr Sound soundBlock{"soundBlock"};
inline constexpr Sound soundKi{"soundKi"};
inline constexpr Sound soundKiExplotion{"soundKiExplotion"};
inline constexpr Sound soundTeleport{"soundTeleport"};
inline constexpr Sound soundWavo{"soundWavo"};
inline constexpr Sound soundWavoHold{"soundWavoHold"};
inline constexpr Sound soundHalvex{"soundHalvex"};
inline constexpr Sound soundSpecialVoice{"soundSpecialVoice"};
inline constexpr Sound soundHitToGround{"soundHitToGround"};
inline constexpr Sound soundDead{"soundDead"};
inline constexpr Sound soundCombo{"soundCombo"};
inline constexpr Sound soundJump{"soundJump"};
inline constexpr Sound soundGrounded{"soundGrounded"};
inline constexpr Sound soundSelect{"soundSelect"};

// The charge sounds that loop name their kind, while the Prell one leaves it out and so takes the
// default, like the effects above.
inline constexpr Sound soundChargeVyr{"soundChargeVyr", Sound::Kind::Loop};
inline constexpr Sound soundChargeVyr2{"soundChargeVyr2", Sound::Kind::Loop};
inline constexpr Sound soundChargeGod{"soundChargeGod", Sound::Kind::Loop};
inline constexpr Sound soundChargeBlue{"soundChargeBlue", Sound::Kind::Loop};
inline constexpr Sound soundChargeBluePrell{"soundChargeBluePrell"};
// The second player's set mirrors the first, kind for kind, under names of its own. A change of
// kind in one set belongs in the other as well.
inline constexpr Sound Player2soundChargeVyr{"Player2soundChargeVyr", Sound::Kind::Loop};
inline constexpr Sound Player2soundChargeVyr2{"Player2soundChargeVyr2", Sound::Kind::Loop};
inline constexpr Sound Player2soundChargeGod{"Player2soundChargeGod", Sound::Kind::Loop};
inline constexpr Sound Player2soundChargeBlue{"Player2soundChargeBlue", Sound::Kind::Loop};
inline constexpr Sound Player2soundChargeBluePrell{"Player2soundChargeBluePrell"};

inline constexpr Sound soundRoundOne{"soundRoundOne", Sound::Kind::Announcer};
inline constexpr Sound soundRoundTwo{"soundRoundTwo", Sound::Kind::Announcer};
inline constexpr Sound soundFinalRound{"soundFinalRound", Sound::Kind::Announcer};
inline constexpr Sound soundFight{"soundFight", Sound::Kind::Announcer};
inline constexpr Sound soundPlayer1Wins{"soundPlayer1Wins", Sound::Kind::Announcer};
inline constexpr Sound soundPlayer2Wins{"soundPlayer2Wins", Sound::Kind::Announcer};
inline constexpr Sound soundFlawlessVictory{"soundFlawlessVictory", Sound::Kind::Announcer};

// The array fightTracks keeps this order, so music3 is at index 2: a number that counts from 1
// needs one taken off before it indexes the array.
inline constexpr Sound music1{"music1", Sound::Kind::Music};
inline constexpr Sound music2{"music2", Sound::Kind::Music};
inline constexpr Sound music3{"music3", Sound::Kind::Music};
inline constexpr Sound music4{"music4", Sound::Kind::Music};

// The order matches player2ChargeSounds entry for entry: index 2 is soundChargeGod here and
// Player2soundChargeGod there. Reordering one array alone would break that pairing.
inline constexpr std::array player1ChargeSounds{soundChargeVyr, soundChargeVyr2, soundChargeGod,
                                                soundChargeBlue, soundChargeBluePrell};
inline constexpr std::array player2ChargeSounds{Player2soundChargeVyr, Player2soundChargeVyr2,
                                                Player2soundChargeGod, Player2soundChargeBlue,
                                                Player2soundChargeBluePrell};

/// `global.randomMusic` 1 to 4 chooses among these.
inline constexpr std::array fightTracks{music1, music2, music3, music4};

// The array's size follows from the entries, so no count needs changing when one is added. A sound
// left out here still compiles, but code that walks the catalog does not come across it.
inline constexpr std::array soundCatalog{
    // clang-format off
    soundHit1, soundHit2, soundHit3, soundHit4, soundMiss1, soundMiss2, soundMiss3, soundBlock, soundKi,
    soundKiExplotion, soundTeleport, soundWavo, soundWavoHold, soundHalvex, soundSpecialVoice,
    soundHitToGround, soundDead, soundCombo, soundJump, soundGrounded, soundSelect,
    soundChargeVyr, soundChargeVyr2, soundChargeGod, soundChargeBlue, soundChargeBluePrell,
    Player2soundChargeVyr, Player2soundChargeVyr2, Player2soundChargeGod, Player2soundChargeBlue,
    Player2soundChargeBluePrell,
    soundRoundOne, soundRoundTwo, soundFinalRound, soundFight, soundPlayer1Wins, soundPlayer2Wins,
    soundFlawlessVictory,
    music1, music2, music3, music4,
    // clang-format on
};

}  // namespace skyclash
