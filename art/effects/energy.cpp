// Turns fields of heat into texels.
#include "art/effects/energy.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace skyclash::art::effects {
namespace {

/// The heats at which the rim, the body, the bright band and the core begin, and one past the last.
constexpr std::array contours{0.0, 0.11, 0.38, 0.62, 2.0};
/// How far a band has shifted toward the next one's tone by its inner edge.
constexpr double bandShading = 0.35;
/// The share of its alpha that light keeps. With premultiplied blending, the rest becomes addition.
constexpr double lightCoverage = 0.6;

/// `step` is how much the heat changes across the texel: each contour is smoothed over just that much.
Colour toneAt(const Energy& energy, double heat, double step) {
    const std::array tones{energy.rim, energy.body, energy.bright, energy.core, energy.core};
    Colour tone = faded(energy.rim, 0);
    for (std::size_t band = 0; band + 1 < contours.size(); ++band) {
        const double depth = ramp(contours.at(band), contours.at(band + 1), heat);
        const double coverage = ramp(-step / 2, step / 2, heat - contours.at(band));
        tone = mix(tone, mix(tones.at(band), tones.at(band + 1), depth * bandShading), coverage);
    }
    return tone;
}

std::uint32_t premultiplied(Colour colour) {
    const auto byte = [&](double value) {
        return static_cast<std::uint32_t>(std::lround(255 * value * colour.a));
    };
    return byte(1) << 24U | byte(colour.r) << 16U | byte(colour.g) << 8U | byte(colour.b);
}

/// Draws on a layer of its own, lets `retouch` change the layer's texels, and puts it on the picture.
void retouched(cairo_t* cr, const Drawing& draw,
               const std::function<void(std::span<std::uint32_t>, int width, Vec2 corner)>& retouch) {
    cairo_push_group(cr);
    draw();
    cairo_surface_t* layer = cairo_get_group_target(cr);
    cairo_surface_flush(layer);
    Vec2 offset;
    cairo_surface_get_device_offset(layer, &offset.x, &offset.y);
    const int width = cairo_image_surface_get_width(layer);
    auto* texels = static_cast<std::uint32_t*>(static_cast<void*>(cairo_image_surface_get_data(layer)));
    retouch({texels, std::size_t{1} * width * cairo_image_surface_get_height(layer)}, width, offset * -1);
    cairo_surface_mark_dirty(layer);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

}  // namespace

void paintHeat(cairo_t* cr, const Energy& energy, const Heat& heat) {
    const auto shade = [&](std::span<std::uint32_t> texels, int width, Vec2 corner) {
        if (width == 0) return;
        // One more column and row than the picture, so that every texel has neighbours to compare with.
        const int height = static_cast<int>(texels.size()) / width;
        std::vector<double> heats;
        for (int y = 0; y <= height; ++y) {
            for (int x = 0; x <= width; ++x) {
                Vec2 at = corner + Vec2{x + 0.5, y + 0.5};
                cairo_device_to_user(cr, &at.x, &at.y);
                heats.push_back(heat(at));
            }
        }
        for (std::size_t texel = 0; texel < texels.size(); ++texel) {
            const std::size_t i = texel + texel / width;
            const double step = length({heats[i + 1] - heats[i], heats[i + width + 1] - heats[i]});
            texels[texel] = premultiplied(toneAt(energy, heats[i], 1.2 * step + 1e-6));
        }
    };
    retouched(
        cr, [] {}, shade);
}

void shining(cairo_t* cr, const Drawing& draw) {
    retouched(cr, draw, [](std::span<std::uint32_t> texels, int /*width*/, Vec2 /*corner*/) {
        for (std::uint32_t& texel : texels) {
            const auto alpha = static_cast<std::uint32_t>(std::ceil((texel >> 24U) * lightCoverage));
            texel = alpha << 24U | (texel & 0xffffffU);
        }
    });
}

void radiant(cairo_t* cr, double radius, Colour colour, const Drawing& draw) {
    cairo_push_group(cr);
    draw();
    const std::unique_ptr<cairo_pattern_t, void (*)(cairo_pattern_t*)> drawing(cairo_pop_group(cr),
                                                                               cairo_pattern_destroy);
    const auto silhouette = [&] {
        Brush(colour).use(cr);
        cairo_mask(cr, drawing.get());
    };
    shining(cr, [&] {
        blurred(cr, radius, silhouette);
        blurred(cr, radius / 2.5, silhouette);
    });
    cairo_set_source(cr, drawing.get());
    cairo_paint(cr);
}

double flow(Vec2 at, Vec2 drift, double phase, int seed) {
    const double leaving = noise(at - drift * phase, seed);
    const double arriving = noise(at - drift * (phase - 1), seed);
    // An even blend of two noises is fainter than either; the division makes up for it.
    return mix(leaving, arriving, phase) / length({phase, 1 - phase});
}

double outflow(Vec2 at, double tongues, double phase, int seed) {
    const double distance = std::max(length(at), 1e-6);
    const Vec2 onCircle = at * (tongues / pi / distance);
    return flow(onCircle + Vec2{distance * 0.02, 0}, {1.3, 0}, phase, seed);
}

double ballHeat(Vec2 at, Vec2 radii) {
    return 1 - length({at.x / radii.x, at.y / radii.y});
}

double melt(double a, double b) {
    constexpr double softness = 0.3;
    const double closeness = std::max(softness - std::abs(a - b), 0.0);
    return std::max(a, b) + closeness * closeness / (4 * softness);
}

double zigzag(double x) {
    return 2 * std::abs(x - std::round(x));
}

double turnsOf(Vec2 at) {
    return std::atan2(at.y, at.x) / tau;
}

}  // namespace skyclash::art::effects
