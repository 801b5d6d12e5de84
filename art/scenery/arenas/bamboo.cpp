// Bamboo: jointed canes that lean toward the clearing, with sprays of leaves.
#include "art/scenery/arenas/bamboo.h"

#include <cmath>

#include "art/scenery/ground.h"
#include "art/scenery/layout.h"

namespace skyclash::art::scenery {
namespace {

// Plants canes alternately right and left of the arena's middle, working outward from the
// clearing. Each cane climbs segment by segment, carrying its position and lean along, and may
// throw out a spray at a joint. One Dice runs through the whole rank, so an added or moved roll
// changes everything painted after it. Haze pulls the colours toward a pale green.
constexpr Colour hazyLeaf = rgb(0x80bca8);

void paintSpray(cairo_t* cr, Vec2 from, double degrees, double size, Colour leaf, Dice& dice) {
    const Vec2 reach = heading(degrees) * size * 2;
    // The twig arches a little, then droops at its tip: at 0 degrees and size 10 it runs through
    // (11,-1.5) to (20,2.5).
    const Points twig{from, from + reach * 0.55 - Vec2{0, size * 0.15}, from + reach + Vec2{0, size * 0.25}};
    spline(cr, twig);
    stroke(cr, leaf, size * 0.035);
    for (int i = 0; i < 9; ++i) {
        const Vec2 stalk = twig[1 + i % 2];
        // The added downward part makes the leaves hang, whichever way they fan out.
        const Vec2 way = heading(degrees + dice.spread(65)) + Vec2{0, 0.65};
        const Saved saved(cr, stalk, directionTo({}, way), Vec2{size, size} * dice.between(0.7, 1.2));
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 0.2, -0.14, 0.55, -0.1, 1, 0.03);
        cairo_curve_to(cr, 0.55, 0.08, 0.2, 0.1, 0, 0);
        // Cubing the roll keeps most leaves near the base colour: a roll of 0.5 adds only 5% of
        // the pale tint.
        fill(cr, mix(leaf, rgb(0xd0e880), 0.4 * std::pow(dice.roll(), 3)));
    }
}

void paintCane(cairo_t* cr, Vec2 foot, double girth, double haze, Dice& dice) {
    const Colour green = mix(mix(rgb(0x2f7a48), rgb(0x6a9c3c), dice.roll()), hazyLeaf, haze);
    const Colour dark = mix(rgb(0x123c38), rgb(0x68a8a0), haze);
    // Turns both the lean and the shading toward the middle: the lit edge of each cane faces the
    // clearing.
    const double inward = foot.x < middle ? -1 : 1;
    // Thin canes bend more: the factor is 1.7 at girth 1.7 but under 1 at 5.2.
    const double bend = inward * dice.between(0.2, 1.3) * 8 / (girth + 3);
    const int joints = static_cast<int>(dice.between(13, 19));
    double degrees = dice.spread(4);
    Vec2 at = foot;
    for (int joint = 0; joint < joints; ++joint) {
        const double tall = (14 + girth * 5) * dice.between(0.9, 1.1);
        // The taper is slow at first and quick near the top: with 16 joints, joint 8 still has 80%
        // of the girth.
        const double half = girth * (1 - 0.8 * joint * joint / (joints * joints));
        {
            const Saved saved(cr, at, degrees);
            // Reaches 0.3 below its start to cover the seam with the segment beneath.
            rectangle(cr, {-half, -tall, half, 0.3});
            fill(cr, Brush::linear({inward * -half, 0}, {inward * half, 0},
                                   {{0, mix(green, rgb(0xf0f8b0), 0.5)},
                                    {0.3, green},
                                    {0.6, green},
                                    {0.7, mix(green, dark, 0.6)},
                                    {1, dark}}));
            roundedBox(cr, {-half * 1.16, -0.9, half * 1.16, 0.9}, 0.8);
            fill(cr,
                 Brush::linear({0, -0.9}, {0, 0.9}, {{0, dark}, {0.5, dark}, {0.6, lighter(green, 0.4)}}));
        }
        at = at + heading(90 + degrees) * tall;
        // The turn grows with height, so the foot stays nearly straight and the top arches over.
        degrees += bend * joint / 6;
        // The lowest three joints stay bare. The chance rises from 0.45 to certainty at joint 14.
        if (joint > 2 && dice.chance(0.3 + 0.05 * joint)) {
            paintSpray(cr, at, (dice.chance(0.5) ? 20 : 160) + dice.spread(25), 11 + girth * 2,
                       mix(green, dark, dice.roll()), dice);
        }
    }
}

}  // namespace

void paintGrove(cairo_t* cr, const Grove& grove) {
    const auto [canes, clearing, y, girth, haze] = grove;
    // The count is also the seed, so changing it rearranges the whole rank.
    Dice dice(canes);
    for (int i = 0; i < canes; ++i) {
        const double out = mix(clearing, landscape.width() / 2, (i + dice.spread(1.5)) / canes);
        const Vec2 foot{middle + (i % 2 == 0 ? out : -out), y + dice.spread(3)};
        // Hazy ranks get no shadow on the ground.
        if (haze < 0.5) paintFootShadow(cr, foot, girth * 2.2);
        paintCane(cr, foot, girth * dice.between(0.7, 1.2), haze, dice);
        // Painted after the cane, so the grass covers its foot.
        paintTuft(cr, foot + Vec2{0, 2 + girth}, girth * 6.5, mix(rgb(0x24543c), hazyLeaf, haze),
                  mix(rgb(0x8cc050), hazyLeaf, haze));
    }
}

}  // namespace skyclash::art::scenery
