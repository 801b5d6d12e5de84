// The numbers by which the select screen and the story table name fighter objects, and the build-time
// checks that keep every table by character whole.
#pragma once

#include <algorithm>
#include <utility>

namespace skyclash {

/// Player one's characters, then their twins on the opponent's side in the same order: a twin's number is
/// its character's plus `characterCount`. A character is added on both lines, at the same place in each.
enum class FighterNumber {
    // clang-format off
    objBase, objBoss1, objBoss2, objTelay, objSting, objQuenthar, objRogue, objFinalBoss,
    objIABase, objIABoss1, objIABoss2, objIATelay, objIASting, objIAQuenthar, objIARogue, objIAFinalBoss,
    // clang-format on
};

/// The opponent's default fighter opens the second line, so its number is the count of the first.
inline constexpr int characterCount = static_cast<int>(FighterNumber::objIABase);

constexpr bool onOpponentSide(FighterNumber number) {
    return number >= FighterNumber::objIABase;
}

/// The same character on the opponent's side.
constexpr FighterNumber twinOf(FighterNumber character) {
    return static_cast<FighterNumber>(static_cast<int>(character) + characterCount);
}

namespace detail {

// Each check is a template of the character, so that the compiler's message names the one at fault.

template <FighterNumber character, bool once>
struct TableRowFor {
    static_assert(once,
                  "this table needs one row, and only one, for the character in 'TableRowFor<...>' above");
    static constexpr bool value = once;
};

template <FighterNumber character, bool inOrder>
struct TwinOf {
    static_assert(inOrder,
                  "the character in 'TwinOf<...>' above and its twin stand at different places in "
                  "FighterNumber: add a character on both of its lines, at the same place");
    static constexpr bool value = inOrder;
};

template <const auto& rows, auto number, int... character>
consteval bool holdsEach(std::integer_sequence<int, character...> /*characters*/) {
    return (
        TableRowFor<static_cast<FighterNumber>(character),
                    std::ranges::count(rows, static_cast<FighterNumber>(character), number) == 1>::value &&
        ...);
}

template <const auto& rows, auto player, auto opponent, std::size_t... row>
consteval bool pairsEach(std::index_sequence<row...> /*rows*/) {
    return (TwinOf<rows[row].*player, rows[row].*opponent == twinOf(rows[row].*player)>::value && ...);
}

}  // namespace detail

/// Holds when each character of player one's side has exactly one row in `rows`, found by the member
/// `number`: a table that lacks a row, or has one twice, fails to build with the character's name.
template <const auto& rows, auto number>
consteval bool holdsEveryCharacter() {
    return detail::holdsEach<rows, number>(std::make_integer_sequence<int, characterCount>{});
}

/// Holds when every row of `rows` pairs a character (the member `player`) with its own twin (`opponent`).
template <const auto& rows, auto player, auto opponent>
consteval bool pairsEveryTwin() {
    return detail::pairsEach<rows, player, opponent>(std::make_index_sequence<rows.size()>{});
}

}  // namespace skyclash
