// Each hit area has a path that the limb sweeps, and each fighter leaves its own kind of wake along it.
#include "art/fighters/smears.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "art/fighters/characters.h"
#include "art/paint/paint.h"

namespace skyclash::art {
namespace {

struct Sweep {
    PathData path;  ///< It ends where the blow lands.
    bool thrust = false;
};

constexpr auto sweeps = std::to_array<Sweep>({
    {"M -8 -11 L -37 -12", true},
    {"M -8 -7 L -37 -6", true},
    {"M -8 5 C -34 6 -44 -16 -27 -33"},
    {"M -8 -27 C -34 -27 -42 -4 -29 16"},
    {"M -6 12 C -34 13 -42 -12 -25 -33"},
    {"M -7 -8 L -37 -9", true},
    {"M -8 -13 C -40 -14 -42 6 -18 9"},
    {"M -6 0 L -37 0", true},
    {"M -8 1 L -31 26", true},
});

constexpr Sweep rush{"M -6 -4 L -42 -4", true};

struct Wake {
    std::string_view prefix;  ///< Of the hitboxes' names.
    std::string_view set;
    double width;
    int strands;
    PathData fleck;  ///< Scattered along the sweep, which runs toward positive x.
};

// A character whose blows have hit areas of its own needs a row here; one that borrows them does not.
constexpr auto wakes = std::to_array<Wake>({
    {"Fighter1", "Base", 2.8, 1, "M -3 0 L 0 -0.4 2 0 0 0.4 Z"},
    {"Ildra", "Boss1", 3.8, 1, "M -1.2 -0.6 L 0.2 -1.3 1.3 0 0.4 1.2 -1 0.9 Z"},
    {"Sting", "Sting", 1.5, 2, "M -4 0.8 L -0.4 -0.9 -0.2 0 4 -0.8 0.4 0.9 0.2 0 Z"},
    {"Quenthar", "Quenthar", 3.2, 1, "M -2.4 0 L -0.5 -0.5 0 -2.2 0.5 -0.5 2.4 0 0.5 0.5 0 2.2 -0.5 0.5 Z"},
    {"Rogue", "Rogue", 1.1, 3, "M -4 0 L 1 -0.3 3 0 1 0.3 Z"},
    {"FinalBoss", "FinalBoss", 3.6, 1, "M -3.6 -0.8 Q 0 -0.4 1 -1 Q 2.4 0 1 1 Q -1 1.4 -3.6 -0.8 Z"},
});

/// What is left of the path once its tail has faded, moved sideways.
Points remnant(const Points& path, double age, double aside) {
    const auto first = static_cast<std::size_t>(age * 0.7 * static_cast<double>(path.size()));
    Points points;
    for (std::size_t i = first; i + 1 < path.size(); ++i)
        points.push_back(path[i] + heading(directionTo(path[i], path[i + 1]) + 90) * aside);
    return points;
}

void paintStrand(cairo_t* cr, const Points& spine, double width, Colour colour) {
    const auto band = [&](double scale, Colour tone) {
        ribbon(cr, spine, {0, 0.55 * width * scale, 0.95 * width * scale, width * scale, 0});
        fill(cr, Brush::linear(spine.front(), spine.back(), {{0, faded(tone, 0.35)}, {0.6, tone}}));
    };
    band(1.5, faded(colour, 0.25));
    band(1, faded(colour, 0.8));
    band(0.45, lighter(colour, 0.9));
}

/// A thrust leaves the limb itself in view: it is a bow wave round the fist, with a streak on either side.
void paintThrust(cairo_t* cr, const Points& path, const Wake& wake, double age, Colour colour) {
    for (const double side : {-1.0, 1.0}) {
        paintStrand(cr, remnant(path, age, side * (4 + age * 3)), (0.5 + wake.width * 0.2) * (1 - age * 0.6),
                    colour);
    }
    const Saved saved(cr, path.back(), directionTo(path.front(), path.back()));
    for (int wave = 0; wave < std::max(2, wake.strands); ++wave) {
        const double span = 7 + wave * 2 + age * 3;
        const double tip = age * 2 - wave * 6.5;
        const Points bow{
            {tip - 6, -span}, {tip - 1.6, -span / 2}, {tip, 0}, {tip - 1.6, span / 2}, {tip - 6, span}};
        const double width = (0.9 + wake.width * 0.35) * (1 - age * 0.6) / (1 + wave * 1.4);
        ribbon(cr, bow, {0, width, 0});
        fill(cr, colour);
        ribbon(cr, bow, {0, width * 0.5, 0});
        fill(cr, lighter(colour, 0.9));
    }
}

void paintSwing(cairo_t* cr, const Points& path, const Wake& wake, double age, Colour colour) {
    // The fan that the limb itself sweeps, fading toward the body.
    constexpr Vec2 pivot{-6, -8};
    Points fan = remnant(path, age, 0);
    fan.push_back(mix(fan[fan.size() / 2], pivot, 0.5));
    polygon(cr, fan);
    fill(cr, Brush::radial(pivot, 30, {{0.5, faded(colour, 0)}, {1, faded(lighter(colour, 0.4), 0.6)}}));

    for (int strand = 0; strand < wake.strands; ++strand) {
        paintStrand(cr, remnant(path, age, (strand - (wake.strands - 1) / 2.0) * 3.2),
                    wake.width * (1 - age * 0.6), colour);
    }
}

void paintFlecks(cairo_t* cr, const Points& path, const Wake& wake, double age, Colour colour) {
    constexpr int flecks = 6;
    Dice dice(static_cast<int>(path.size()));
    for (int fleck = 0; fleck < flecks; ++fleck) {
        const Points lane =
            remnant(path, 0.4, (fleck % 2 == 0 ? 1 : -1) * dice.between(4, 7) * (1 + age * 0.5));
        const std::size_t at = (lane.size() - 1) * fleck / flecks;
        const double size = dice.between(0.6, 1.1);
        const Saved saved(cr, lane[at], directionTo(lane[at], lane[at + 1]), {size, size});
        trace(cr, flatten(wake.fleck));
        fill(cr, lighter(colour, 0.5));
    }
}

const Wake& wakeOf(const SpriteInfo& sprite) {
    const auto found =
        std::ranges::find_if(wakes, [&](const Wake& each) { return sprite.name.starts_with(each.prefix); });
    if (found == wakes.end()) {
        throw std::out_of_range("the hit area " + sprite.name +
                                " has no row in the smears' table of wakes (art/fighters/smears.cpp)");
    }
    return *found;
}

/// A hit area's name ends in the number of its sweep, or in "Hitbox" for the rush.
const Sweep& sweepOf(const SpriteInfo& sprite) {
    if (sprite.name.ends_with("Hitbox")) return rush;
    const int number = sprite.name.back() - '0';
    if (number < 1 || number > std::ssize(sweeps)) {
        throw std::out_of_range("the hit area " + sprite.name + " ends in no sweep's number, 1 to " +
                                std::to_string(sweeps.size()) + " (art/fighters/smears.cpp)");
    }
    return sweeps.at(number - 1);
}

}  // namespace

void paintSmear(cairo_t* cr, const SpriteInfo& sprite, int frame) {
    const Wake& wake = wakeOf(sprite);
    const Sweep& sweep = sweepOf(sprite);
    const Points path = flatten(sweep.path).front();
    const Colour colour = characterOf(wake.set).accent;
    const double age = static_cast<double>(frame) / sprite.frames;
    withOpacity(cr, 1 - easeIn(age) * 1.2, [&] {
        (sweep.thrust ? paintThrust : paintSwing)(cr, path, wake, age, colour);
        paintFlecks(cr, path, wake, age, colour);
    });
}

}  // namespace skyclash::art
