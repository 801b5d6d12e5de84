// How each fighter moves: its stance, its blows, its specials and its showing off.
#pragma once

#include <array>
#include <vector>

#include "art/fighters/moves/specials.h"
#include "art/fighters/moves/strikes.h"

namespace skyclash::art {

enum class Reel { Stagger, KnockedBack, Folded, Launched, Tumbling, Falling };

struct Style {
    Pose stance;
    Pose hover;
    Pose arrival;   ///< The entrance begins here,
    Pose flourish;  ///< passes through this, as the win does, and ends in the stance.
    Pose victory;
    Pose portrait;
    std::array<Strike, 9>
        strikes;  ///< In the order of the hit areas: five on the ground, three in the air, one down.
    std::vector<WindUp> specials;
    /// What Damage1 to Damage5 mean for this fighter.
    std::array<Reel, 5> reels{Reel::Stagger, Reel::KnockedBack, Reel::Launched, Reel::Falling, Reel::Falling};
    /// The strikes in which the head keeps the place that it has in Idle. Some hair has no picture for the
    /// down attack and borrows one of the others', which must then sit on the same head.
    std::vector<std::size_t> steadyHeaded;
    int chargeLeadIn = 2;  ///< The frames of Charge before the two that loop.
    bool glides = false;   ///< Never stands on the floor.
};

Style martialArtistStyle();
Style bruteStyle();
Style duellistStyle();
Style monkStyle();
Style waspStyle();
Style knightStyle();
Style thiefStyle();
Style monarchStyle();

}  // namespace skyclash::art
