// What fills the air: clouds, mist, shafts of light, stars and drifting specks.
#include "art/scenery/sky.h"

#include <cmath>
#include <optional>

#include "art/scenery/layout.h"
#include "art/scenery/texture.h"

namespace skyclash::art::scenery {
namespace {

/// Gathers balls on balls on balls, keeping the nearest at each texel. A small puff takes most of its
/// light from the larger ones that it grows on, so that the heap reads as one form and not as bubbles.
class Puffs {
public:
    // Keeps references to the sheet and the heap, so both must outlive it. The texels lie row by
    // row, and every index below relies on that. Call add() for all the lobes before paint(),
    // which turns the gathered tones into colours on the sheet.
    Puffs(Sheet& sheet, const Heap& heap)
        : sheet_(sheet), heap_(heap), texels_(static_cast<std::size_t>(sheet.columns()) * sheet.rows()) {}

    // Stamps 265 puffs for a lobe: the root, 24 branches on it and 10 twigs on each branch. The
    // dice are seeded from the lobe's centre, so a lobe that stays in place keeps its shape. The
    // root's nearness grows with y, which puts lobes lower in the picture in front of those above
    // them.
    void add(const Lobe& lobe) {
        Dice dice(static_cast<int>(lobe.centre.x * 31 + lobe.centre.y * 17));
        const Puff root{lobe.centre, lobe.centre.y * 0.7, lobe.radius * 0.78};
        stamp(root, root, root);
        for (int i = 0; i < 24; ++i) {
            const Puff branch = growOn(root, dice);
            stamp(branch, branch, root);
            for (int k = 0; k < 10; ++k) stamp(growOn(branch, dice), branch, root);
        }
    }

    void paint() {
        for (int row = 0; row < sheet_.rows(); ++row) {
            for (int column = 0; column < sheet_.columns(); ++column) {
                const Texel& texel = texels_[row * sheet_.columns() + column];
                // No puff touched this texel, so its tone means nothing and the sheet is left as
                // it was.
                if (texel.cover <= 0) continue;
                const Colour colour = heap_.colourOf(unit(texel.tone), sheet_.centreOf(column, row));
                sheet_.set(column, row, faded(colour, texel.cover));
            }
        }
    }

private:
    struct Puff {
        Vec2 centre;
        double nearness = 0;
        double radius = 0;
    };
    struct Texel {
        double nearness = -1e9;
        double tone = 0;
        double cover = 0;
        std::optional<Vec2> torn;  ///< Where the wind has moved it from.
    };

    // Picks a point on the half of the parent that faces the viewer; `forward` is not negative, so
    // nothing grows on the hidden back. With a parent of radius 10 and forward 0.6, the child sits
    // 0.8 * 10 * 0.85 = 6.8 out from the centre before squashing, 4.8 nearer, with a radius of 2.4
    // to 5.
    Puff growOn(const Puff& parent, Dice& dice) const {
        const double forward = dice.between(0, 0.9);
        const Vec2 out =
            heading(dice.between(0, 360)) * (std::sqrt(1 - forward * forward) * parent.radius * 0.85);
        return {parent.centre + Vec2{out.x, out.y * heap_.squash},
                parent.nearness + forward * parent.radius * 0.8, parent.radius * dice.between(0.24, 0.5)};
    }

    // Measures in radii with the squash undone, so a length of 1 is the puff's outline in every
    // direction. Both squash and radius divide here and must not be zero.
    Vec2 offsetIn(const Puff& puff, Vec2 at) const {
        return Vec2{at.x - puff.centre.x, (at.y - puff.centre.y) / heap_.squash} * (1 / puff.radius);
    }

    void stamp(const Puff& puff, const Puff& branch, const Puff& root) {
        // The search goes beyond the outline because tearing can pull a point from outside the
        // puff into it. Without the extra reach, ragged edges would be cut off straight.
        const Vec2 reach{puff.radius + 2 * heap_.raggedness,
                         puff.radius * heap_.squash + 2 * heap_.raggedness};
        const Vec2 first = sheet_.placeOf(puff.centre - reach);
        const Vec2 last = sheet_.placeOf(puff.centre + reach);
        for (int row = std::max(0, static_cast<int>(first.y)); row < std::min<double>(sheet_.rows(), last.y);
             ++row) {
            for (int column = std::max(0, static_cast<int>(first.x));
                 column < std::min<double>(sheet_.columns(), last.x); ++column) {
                Texel& texel = texels_[row * sheet_.columns() + column];
                // The tear depends on the texel's position alone, so it is worked out at the first
                // visit and shared by all later puffs. Root, branch and twig are thus torn
                // together and stay joined.
                if (!texel.torn) texel.torn = tear(sheet_.centreOf(column, row));
                stampTexel(texel, puff, branch, root);
            }
        }
    }

    // The shift of 40 gives the sideways and the vertical movement different noise. Dividing by
    // the raggedness makes larger tears broader as well as longer; it must be above zero.
    Vec2 tear(Vec2 at) const {
        const Vec2 in = at * (0.13 / heap_.raggedness);
        return at + Vec2{fractal(in.x, in.y, 2), fractal(in.x + 40, in.y, 2)} * heap_.raggedness;
    }

    void stampTexel(Texel& texel, const Puff& puff, const Puff& branch, const Puff& root) const {
        const Vec2 offset = offsetIn(puff, *texel.torn);
        const double squared = dot(offset, offset);
        if (squared >= 1) return;
        // Softens the rim. For a radius of 10 texels this is 4 * (1 - squared), which is full
        // until squared reaches 0.75 and fades over the outer 13% of the radius.
        const double cover = unit((1 - squared) * puff.radius / (2.5 * sheet_.texelSize()));
        const double nearness = puff.nearness + puff.radius * std::sqrt(1 - squared);
        // The weights add up to 0.48. On the root itself all three offsets are equal, so with a
        // light direction of length 1 the tone runs from 0.42 - 0.48 to 0.42 + 0.48, and paint()
        // has to clamp it.
        const Vec2 facing =
            offset * 0.08 + offsetIn(branch, *texel.torn) * 0.13 + offsetIn(root, *texel.torn) * 0.27;
        // Blends by depth where puffs meet, to avoid a hard seam: one that is 0.6 or more behind
        // changes nothing, and one at equal depth counts for half its cover. The first puff takes
        // the texel whole, since there is no tone yet to mix with.
        const double share = texel.cover > 0 ? cover * ramp(-0.6, 0.6, nearness - texel.nearness) : 1;
        texel.tone = mix(texel.tone, 0.42 + dot(facing, heap_.towardLight), share);
        texel.nearness = std::max(texel.nearness, nearness);
        texel.cover = std::max(texel.cover, cover);
    }

    Sheet& sheet_;
    const Heap& heap_;
    std::vector<Texel> texels_;
};

}  // namespace

void paintHeap(cairo_t* cr, const std::vector<Lobe>& lobes, const Heap& heap) {
    // Starts inside out, so that lobes within the landscape pull each side to where it belongs.
    Box area{landscape.right, landscape.bottom, landscape.left, landscape.top};
    for (const auto& [centre, radius] : lobes) {
        // Twigs reach furthest: 0.78 * (0.85 + 0.5 * 0.85 + 0.25) is about 1.19 radii from the
        // lobe's centre, which 1.3 covers. The raggedness term matches the one in stamp().
        const double reach = radius * 1.3 + 2 * heap.raggedness;
        area = {std::min(area.left, centre.x - reach), std::min(area.top, centre.y - reach),
                std::max(area.right, centre.x + reach), std::max(area.bottom, centre.y + reach)};
    }
    Sheet sheet(cr, area);
    Puffs puffs(sheet, heap);
    for (const Lobe& lobe : lobes) puffs.add(lobe);
    puffs.paint();
    sheet.paintOn(cr);
}

// Builds columns of lobes that are tallest near the middle. A box of 300 by 100 gives size 40 and
// 11 steps, hence 12 columns. Width and height must be above zero, because size divides.
std::vector<Lobe> cumulus(const Box& box, int seed) {
    Dice dice(seed);
    std::vector<Lobe> lobes;
    const double size = std::min(box.height() * 0.4, box.width() * 0.15);
    const int steps = static_cast<int>(box.width() / size * 1.5);
    for (int step = 0; step <= steps; ++step) {
        const double across = static_cast<double>(step) / steps;
        const double rise = bell(across - 0.5, 0.26) * dice.between(0.7, 1);
        const double radius = size * (0.45 + 0.6 * rise);
        double y = box.bottom - box.height() * rise + radius * 0.7;
        // Runs at least once, so low columns at the ends, whose first centre may already lie below
        // the box, still get a lobe. Taller ones are filled down to the bottom, with steps of at
        // most one radius so that no gaps open.
        do {
            lobes.push_back({{mix(box.left, box.right, across) + dice.spread(size * 0.3), y},
                             radius * dice.between(0.85, 1.2)});
            y += radius * dice.between(0.6, 1);
        } while (y < box.bottom);
    }
    return lobes;
}

void paintOvercast(cairo_t* cr, const Overcast& overcast) {
    const auto thickness = [&](Vec2 at) {
        // Lays the clouds out in perspective: distance is 1 at y 480 and 2 at y 630, so they crowd
        // together lower down. The area must end above y 780, where this divides by zero and the
        // logarithm below fails.
        const double distance = 300 / (horizon + 90 - at.y);
        const double x = (at.x - middle) * (0.6 + 0.4 * distance) / 260 + overcast.seed;
        const double y = std::log(distance) * 9 + at.x / 700;
        // Thins the clouds near the top and bottom of the area, so they break up before its edge.
        // The constant part of the sum goes from -1.2 there to -0.5 at 60 units inside.
        const double margin =
            smoothRamp(0, 60, std::min(at.y - overcast.area.top, overcast.area.bottom - at.y));
        return fractal(x, y, 3) + 0.22 * (billows(x * 6, y * 3.6, 2) - 0.4) + overcast.cover - 1.2 +
               0.7 * margin;
    };
    wash(cr, overcast.area, [&](Vec2 at) {
        const double here = thickness(at);
        if (here <= 0) return nothing;
        // Compares the thickness with that 4 units further down: cloud that thins out downwards is
        // lit, as if from below, and thick cloud is darker. With 0.2 here and 0.1 below, the tone
        // is 0.42 + 0.15 - 0.1 = 0.47.
        const double tone = 0.42 + 1.5 * (here - thickness(at + Vec2{0, 4})) - 0.5 * here;
        return faded(overcast.colourOf(banded(unit(tone), 3, 0.6), at),
                     0.35 * ramp(0, 0.07, here) + 0.6 * ramp(0, 0.35, here));
    });
}

void paintMist(cairo_t* cr, double y, double thickness, Colour colour) {
    const auto mist = [&](Vec2 at) {
        // Noise is stretched six times as far across as down, which makes the wisps lie flat.
        // Adding y keeps layers at different heights from repeating each other.
        const double wisp = fractal(at.x / (thickness * 6) + y, at.y / thickness, 4);
        return faded(colour, bell(at.y - y + wisp * thickness * 0.7, thickness) * (0.8 + 0.35 * wisp));
    };
    wash(cr, band(y - 3 * thickness, y + 3 * thickness), mist, soft);
}

void paintShafts(cairo_t* cr, Vec2 source, double reach, Colour colour) {
    const auto shafts = [&](Vec2 at) {
        // The floor of 1 avoids dividing by zero at the source itself.
        const double away = std::max(length(at - source), 1.0);
        const Vec2 way = (at - source) * (1 / away);
        // The noise is read by direction and not by position, so brightness holds along each ray
        // and forms shafts: broad ones from the first term, fine ones from the second.
        const double beam = swell(way.x * 7 + 3, way.y * 7) + 0.45 * swell(way.x * 23, way.y * 23);
        return faded(colour, smoothRamp(-0.05, 0.7, beam) * smoothRamp(reach, 0, away) * ramp(0, 60, away));
    };
    shining(cr, [&] { wash(cr, landscape, shafts, soft); });
}

void paintStars(cairo_t* cr, int count, double lowest) {
    Dice dice(count);
    for (int i = 0; i < count; ++i) {
        const Vec2 at = dice.within(band(landscape.top, lowest));
        // The seventh power keeps most stars tiny: a roll of 0.5 gives 0.008, and it takes about
        // 0.97 to pass the 0.8 below and earn a glow and points.
        const double size = std::pow(dice.roll(), 7);
        const Colour tint = mix(rgb(0xb8d4ff), rgb(0xffe8d8), dice.roll());
        const Colour colour =
            faded(tint, smoothRamp(lowest, lowest - 220, at.y) * dice.between(0.3 + 0.6 * size, 1));
        circle(cr, at, 0.42 + 0.6 * size);
        fill(cr, colour);
        if (size < 0.8) continue;
        glow(cr, at, 6, faded(colour, 0.3));
        star(cr, at, 4, 4.5 * size, 0.55);
        fill(cr, colour);
    }
}

void paintMotes(cairo_t* cr, const Box& area, int count, Vec2 drift, Colour colour) {
    Dice dice(count);
    for (int i = 0; i < count; ++i) {
        const Vec2 at = dice.within(area);
        const double size = 0.4 + std::pow(dice.roll(), 4);
        const Colour speck = faded(colour, dice.between(0.3, 1));
        glow(cr, at, size * 4, faded(speck, 0.25));
        // Specks stretch along the drift: with none they are round, and at length 1 they are 1.7
        // to 0.7.
        ellipse(cr, at, {size * (0.7 + length(drift)), size * 0.7}, directionTo({}, drift) + dice.spread(25));
        fill(cr, speck);
    }
}

void paintWaterfall(cairo_t* cr, const Box& box, Colour body, Colour foam) {
    wash(cr, {box.left - box.width(), box.top, box.right + box.width(), box.bottom}, [&](Vec2 at) {
        const double fallen = ramp(box.top, box.bottom, at.y);
        // The water spreads as it falls. In a box 20 wide, across reaches 1 at 6 units from the
        // centre at the top and at 17 at the foot, beyond the box, which is why the wash is three
        // widths wide.
        const double across = (at.x - box.centre().x) / (box.width() * (0.3 + 0.55 * std::sqrt(fallen)));
        const double strands = fractal(across * 3 + box.left, at.y / 34, 3);
        const double cover = smoothRamp(1, 0.85 - 0.5 * fallen, std::abs(across) + 0.22 * strands);
        const Colour colour = mix(body, foam, banded(unit(0.55 + strands), 2, 0.5));
        // Fades in over the first 3% to hide the cut at the lip, and out over the last 30%, where
        // the glow of foam takes over.
        return faded(colour, cover * smoothRamp(1, 0.7, fallen) * ramp(0, 0.03, fallen));
    });
    glow(cr, {box.centre().x, box.bottom - box.width()}, {box.width() * 3, box.width() * 1.8},
         faded(foam, 0.45));
}

void paintFlock(cairo_t* cr, const Box& area, int count, Colour colour) {
    Dice dice(count);
    for (int i = 0; i < count; ++i) {
        const double size = dice.between(0.5, 1);
        // Drawn once per bird so that both wings match; negative values lift the tips, since y
        // runs down.
        const double beat = dice.between(-3, 0.6);
        const Saved saved(cr, dice.within(area), dice.spread(16), {size, size});
        for (const double side : {-1.0, 1.0}) {
            ribbon(cr, {{0, 0.4}, {side * 2.2, beat * 0.4 - 1.2}, {side * 5.5, beat}}, {0.7, 0.6, 0});
            fill(cr, colour);
        }
    }
}

}  // namespace skyclash::art::scenery
