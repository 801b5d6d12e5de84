// The soak: random keys, clicks, touches and gamepads through the whole game, under the watchdog.
#pragma once

#include <bitset>
#include <string>

#include "common/fighter_number.h"
#include "common/rooms.h"

namespace skyclash::test {

inline constexpr int pairingCount = characterCount * characterCount;

struct SoakResult {
    std::string fault;  ///< With the seed that repeats it. Empty when all went well.
    std::bitset<roomCount> roomsSeen;
    int knockOuts = 0;
};

/// The seed decides everything. Any 128 in a row open with each pairing, at 30 and at 60 frames a second.
SoakResult soak(std::uint64_t seed, int frames);

}  // namespace skyclash::test
