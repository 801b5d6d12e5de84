// The table of the cast.
#include "art/fighters/characters.h"

#include <algorithm>
#include <stdexcept>

namespace skyclash::art {
namespace {

// Ties sprite set names to a costume, fighting style, proportions and colours in one constant
// table, and finds a row by set name. The table is built on the first call of characters() and
// lives until the program ends, so references to its rows stay good. Painters look a row up by
// set, pose it with its style, dress it, and pick the energy's colour by the number of the
// special.
constexpr Energy teal{rgb(0x20e8d8)};
constexpr Energy red{rgb(0xff3048)};
constexpr Energy orange{rgb(0xff8a20)};
constexpr Energy golden{rgb(0xffcc30)};
constexpr Energy magenta{rgb(0xff3cc8)};
constexpr Energy blue{rgb(0x3c84ff)};
constexpr Energy frost{rgb(0x8cd0ff)};
constexpr Energy violet{rgb(0xa050ff)};
constexpr Energy pollen{rgb(0xc8f040)};
// The second colour is the ball's core. The energies above leave it out and get white, while the
// two below have nearly black cores.
constexpr Energy lava{rgb(0xff5414), rgb(0xffe890)};
constexpr Energy shadow{rgb(0xa040f0), rgb(0x140824)};
constexpr Energy eclipse{rgb(0xff9428), rgb(0x180818)};

/// The closest camera's pixels a world pixel, across.
constexpr double largeDensity = 8.0 / 3;

}  // namespace

const std::vector<Character>& characters() {
    // Rows are filled in by position, and one that stops before the density gets 3. Order matters
    // inside two lists: a special's number indexes the energies, so Special2 of Boss1 takes the
    // second, and where a row has several sets, a set's position becomes its form, 2 for
    // FinalBoss2.
    static const std::vector<Character> cast{
        {{"Base"},
         dressMartialArtist,
         martialArtistStyle(),
         {.torso = {1.05, 1}, .hand = 1.06},
         teal.glow,
         {teal, red, orange, golden, magenta, blue, frost, violet, golden}},
        {{"Boss1"},
         dressBrute,
         bruteStyle(),
         {.torso = {1.7, 1.16}, .arm = {1.5, 1}, .leg = 1.35, .hand = 1.75, .head = 1.08, .neck = 0.75},
         lava.glow,
         {lava, lava}},
        {{"Boss2", "Boss2Form1"},
         dressDuellist,
         duellistStyle(),
         {.torso = {0.84, 0.97}, .arm = {0.8, 1}, .leg = 0.88, .hand = 0.9, .head = 0.95},
         violet.glow,
         {pollen, violet},
         largeDensity},
        {{"Telay"},
         dressMonk,
         monkStyle(),
         {.torso = {0.96, 1}, .arm = {0.95, 1}},
         rgb(0x48e090),
         {orange, red}},
        {{"Sting"},
         dressWasp,
         waspStyle(),
         {.torso = {0.92, 0.97}, .arm = {0.86, 1}, .leg = 0.92, .head = 0.95},
         golden.glow,
         {magenta, golden}},
        {{"Quenthar"},
         dressKnight,
         knightStyle(),
         {.torso = {1.15, 1.06}, .arm = {1.1, 1}, .leg = 1.06, .hand = 1.15, .head = 0.95},
         frost.glow,
         {golden, frost},
         largeDensity},
        {{"Rogue"},
         dressThief,
         thiefStyle(),
         {.torso = {0.88, 0.96}, .arm = {0.84, 1}, .leg = 0.95, .hand = 0.92},
         red.glow,
         {shadow, red}},
        {{"FinalBoss", "FinalBoss1", "FinalBoss2"},
         dressMonarch,
         monarchStyle(),
         {.torso = {1.1, 1.08}, .arm = {1, 1.04}, .hand = 1.08, .head = 0.93},
         orange.glow,
         {eclipse, lava},
         largeDensity},
    };
    return cast;
}

const Character& characterOf(std::string_view set) {
    for (const Character& character : characters()) {
        if (std::ranges::count(character.sets, set) != 0) return character;
    }
    throw std::out_of_range("no fighter has the sprite set " + std::string(set));
}

}  // namespace skyclash::art
