// Frames a piece of a landscape, and gives it its walls and its finish.
#include "art/scenery/scenery.h"

#include <array>
#include <cmath>

#include "art/scenery/ground.h"
#include "art/scenery/layout.h"
#include "art/scenery/places.h"

namespace skyclash::art {
namespace scenery {
namespace {

constexpr double bloomStrength = 0.4;
/// Markers stand just behind the fighters, and far enough in for the centred view to show them.
constexpr Vec2 markerFoot{2, -8};

/// A veil of light that is sharp at the wall's face, and the line on the ground that it rises from.
void paintVeil(cairo_t* cr, Colour light) {
    const auto veil = [&](Vec2 at) {
        const double strands = 0.75 + 0.35 * swell(at.x / 3.5, at.y / 150);
        const double sheet = at.x < 0 ? 0.4 * std::exp(at.x / 22) : 0.24 * std::exp(-at.x / 8);
        return faded(light, (sheet * strands + 0.4 * bell(at.x, 0.8)) * smoothRamp(0, -30, at.y));
    };
    shining(cr, [&] {
        wash(cr, {-110, landscape.top - floorLine, 40, 0}, veil);
        glow(cr, {0, -4}, {70, 15}, faded(light, 0.18));
    });
}

void paintAir(cairo_t* cr, Colour air) {
    const auto veil = [&](Vec2 at) {
        const double inside = smoothRamp(wallDistance + 220, wallDistance - 80, std::abs(at.x - middle));
        return faded(air, inside * smoothRamp(250, 600, at.y) * smoothRamp(floorLine + 40, brink - 10, at.y));
    };
    wash(cr, landscape, veil, soft);
}

void paintWalls(cairo_t* cr, const Place& place) {
    for (const double inward : {1.0, -1.0}) {
        const Saved wall(cr, {middle - inward * wallDistance, floorLine}, 0, {inward, 1});
        paintVeil(cr, place.wallLight);
        const Saved marker(cr, markerFoot);
        paintFootShadow(cr, {-2, 1}, 20);
        place.paintMarker(cr);
    }
}

/// Paints `source`, a box of the landscape, on a canvas of its own and lays that over `target`.
/// Reflections and bloom read the canvas back, so it must hold nothing but the landscape.
void paintFramed(cairo_t* cr, const Box& source, const Box& target,
                 const std::function<void(cairo_t*)>& paint) {
    const auto texelsAlong = [&](Vec2 side) {
        cairo_user_to_device_distance(cr, &side.x, &side.y);
        return static_cast<int>(std::lround(length(side)));
    };
    const int width = texelsAlong({target.width(), 0});
    const int height = texelsAlong({0, target.height()});
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height),
                          cairo_surface_destroy);
    cairo_t* canvas = cairo_create(surface.get());
    cairo_scale(canvas, width / source.width(), height / source.height());
    cairo_translate(canvas, -source.left, -source.top);
    paint(canvas);
    cairo_destroy(canvas);

    const Saved saved(cr, {target.left, target.top}, 0, {target.width() / width, target.height() / height});
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    rectangle(cr, Box::at(0, 0, width, height));
    cairo_fill(cr);
}

}  // namespace

const Place& placeOf(int arena) {
    constexpr std::array places{&mesa, &bambooGorge, &glacier, &caldera, &skyRuins, &shatteredMoon};
    return *places.at(arena);
}

void paintArena(cairo_t* cr, int arena, const Box& target) {
    const Place& place = placeOf(arena);
    const auto onScreen = [](double y) { return floorLine + (y - floorLine) / fightSquash; };
    const Box source{target.left, onScreen(target.top), target.right, onScreen(target.bottom)};
    paintFramed(cr, source, target, [&](cairo_t* canvas) {
        place.paint(canvas);
        paintAir(canvas, place.air);
        paintWalls(canvas, place);
        bloom(canvas, place.bloomThreshold, bloomStrength);
    });
}

}  // namespace scenery

void paintLandscape(cairo_t* cr, int arena, const Box& target, const Shot& shot) {
    const scenery::Place& place = scenery::placeOf(arena);
    const double width = shot.height * target.width() / target.height();
    const Box source = Box::centred(width, shot.height).moved({shot.x, shot.y});
    scenery::paintFramed(cr, source, target, [&](cairo_t* canvas) {
        place.paint(canvas);
        scenery::bloom(canvas, place.bloomThreshold, scenery::bloomStrength);
    });
}

}  // namespace skyclash::art
