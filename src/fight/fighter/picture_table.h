// Which picture shows which pose, for one body or one family of hair or clothes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/pose.h"
#include "common/progress.h"
#include "runtime/instance.h"

namespace skyclash {

/// Which entry of the first and of the second special table a fighter uses.
struct SpecialChoices {
    int first = 0;
    int second = 0;
};

/// The suffixes that are not the same for everybody.
struct PictureScheme {
    struct Special {
        std::string_view windUp;
        std::string_view hold;
    };

    std::array<std::string_view, 4> hurt;
    std::string_view airIdle;
    std::string_view transform;  ///< A whole name.
    std::vector<Special> firstSpecials{{"Special1", "Special1Hold"}};
    std::vector<Special> secondSpecials{{"Special2", "Special2Hold"}};
};

/// In place of a name: the pose is shown with no picture at all.
inline constexpr std::string_view noPicture{};
/// In place of a name: whatever was shown before stays.
inline constexpr std::string_view unchanged{"-"};

/// A pose that is shown by something other than the prefix and its suffix.
struct Substitute {
    Pose pose;
    std::string_view name;
    std::optional<int> onlyForSpecial;
};

class PictureTable {
public:
    /// Poses that are taken from another table as they stand there.
    struct Loan {
        const PictureTable* lender;
        std::vector<Pose> poses;
    };

    /// With `noPicture` or `unchanged` for the prefix, that goes for every pose with a suffix.
    PictureTable(std::string_view prefix, const PictureScheme& scheme,
                 const std::vector<Substitute>& substitutes = {}, const Loan& loan = {});

    /// Sets the instance's sprite. A special outside the scheme leaves it as it was.
    void show(Instance& instance, Pose pose, SpecialChoices specials) const;
    void listAtlases(AtlasSet& atlases) const;

    static constexpr int mostSpecials = lastSpecial1 + 1;

private:
    // By pose, then by special. Poses that do not depend on the special use the first entry.
    std::array<std::array<std::optional<Sprite>, mostSpecials>, poseCount> cells_;
};

}  // namespace skyclash
