// The numbers by which the select screen and the story table name fighter objects.
#pragma once

namespace skyclash {

/// Player one's eight characters, then their twins on the opponent's side in the same order.
enum class FighterNumber {
    // clang-format off
    objBase, objBoss1, objBoss2, objTelay, objSting, objQuenthar, objRogue, objFinalBoss,
    objIABase, objIABoss1, objIABoss2, objIATelay, objIASting, objIAQuenthar, objIARogue, objIAFinalBoss,
    // clang-format on
};
inline constexpr int characterCount = 8;

}  // namespace skyclash
