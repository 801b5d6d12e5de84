// `global`: the values that outlive a room. The start-up room gives them the defaults written here.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/damage.h"
#include "common/fighter_number.h"
#include "common/progress.h"
#include "common/rooms.h"
#include "common/sprites.h"

namespace skyclash {

struct Globals : Progress {
    // Sound
    bool volume = true;  ///< Most effects play only while this is on.
    bool music = true;

    // Ads
    std::string interID;
    bool interCargado = false;  ///< A load is waiting for its answer.

    // Pause and return
    bool Rpersistent = false;  ///< A fight was left for the pause menu and has not been resumed.
    RoomId room_behind_pause2 = RoomId::Global_Variables;

    // Fight
    double hp = 100;  ///< Player one's life as the tournament counts it.
    double hpGUI = 0;
    bool round1 = true;
    bool round2 = false;
    bool round3 = false;
    DamageRecord damage1;  ///< Player one's.
    DamageRecord damage2;  ///< The opponent's.
    bool attack = false;   ///< Player one is pushing in a beam clash.

    // Story run
    int stage = 0;
    int enemies = 0;  ///< Fights left in the level after this one.

    // The opponent's look and specials
    int player2Special1 = 0;
    int player2Special2 = 0;
    int hair2Number = 0;
    int ropa2Number = 0;

    // Tournament run
    double tournamentHP = 100;  ///< The next opponent's life.
    double tournamentPL = 80;   ///< The next opponent's power.
    int tournamentEnemie = 0;   ///< Wins so far.
    int tournamentPower = 0;    ///< The reward so far.

    // Match set-up
    std::optional<FighterNumber> player1Character;
    std::optional<FighterNumber> player2Character;
    int imapa = 0;  ///< The arena chosen on the versus select.
    int randomBackground = 0;
    int randomMusic = 0;  ///< Fight track 1 to 4; any other value plays none.
    std::array<Sprite, arenaCount> mapas{};
    std::array<Sprite, arenaCount> miniMapas{};
};

}  // namespace skyclash
