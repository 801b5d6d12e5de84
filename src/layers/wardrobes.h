// The pictures of the four look layers, by style and by form.
#pragma once

#include <vector>

#include "fight/fighter/picture_table.h"

namespace skyclash {

struct Style {
    std::vector<PictureTable> byForm;
    PictureTable inOtherForms;

    const PictureTable& inForm(int form) const {
        return form >= 0 && form < std::ssize(byForm) ? byForm[form] : inOtherForms;
    }
};

/// Style 0 of most layers: nothing, in any pose.
inline Style bareStyle(const PictureScheme& scheme) {
    return {{}, {noPicture, scheme, {{Pose::Teleport, noPicture}, {Pose::Transform, noPicture}}}};
}

/// By the number of the style.
using Wardrobe = std::vector<Style>;

const Wardrobe& player1Hair();
const Wardrobe& player2Hair();
const Wardrobe& player1Clothes();
const Wardrobe& player2Clothes();

}  // namespace skyclash
