// Layers are Cairo groups; three box blurs in a row stand in for a Gaussian one.
#include "art/paint/layer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "art/paint/brush.h"
#include "art/paint/path.h"

namespace skyclash::art {
namespace {

using Layer = std::unique_ptr<cairo_pattern_t, void (*)(cairo_pattern_t*)>;

// Records drawings as layers and puts them back faded, blurred or with a halo. Each effect starts
// with record and ends with put, and blur works on the recorded pixels in between. It splits its
// reach over these passes, each averaging along the rows and then down the columns.
constexpr int boxPasses = 3;
constexpr std::ptrdiff_t channels = 4;

/// Averages each of `count` runs of `width` bytes with its neighbours; the end runs repeat outward.
void boxBlur(std::span<std::uint8_t> bytes, int count, std::ptrdiff_t width, int reach) {
    // The sums still need the old bytes of runs already overwritten.
    const std::vector<std::uint8_t> source(bytes.begin(), bytes.end());
    const auto run = [&](int i) { return std::span(source).subspan(std::clamp(i, 0, count - 1) * width); };
    const float weight = 1.0F / static_cast<float>(2 * reach + 1);
    std::vector<int> sums(width, reach);  // Starting from half the box makes the division round.
    for (int i = -reach; i <= reach; ++i) {
        for (std::ptrdiff_t byte = 0; byte < width; ++byte) sums[byte] += run(i)[byte];
    }
    for (int i = 0; i < count; ++i) {
        // The box slides by one run: once run i is written, run i + reach + 1 comes in and run i -
        // reach drops out, so the cost of a step doesn't grow with the reach.
        const auto entering = run(i + reach + 1);
        const auto leaving = run(i - reach);
        for (std::ptrdiff_t byte = 0; byte < width; ++byte) {
            bytes[i * width + byte] = static_cast<std::uint8_t>(static_cast<float>(sums[byte]) * weight);
            sums[byte] += entering[byte] - leaving[byte];
        }
    }
}

void blur(cairo_t* cr, const Layer& layer, double radius) {
    // Only the x direction is measured, so the blur takes its reach from the horizontal scale.
    Vec2 inTexels{radius, 0};
    cairo_user_to_device_distance(cr, &inTexels.x, &inTexels.y);
    const int reach = static_cast<int>(std::lround(length(inTexels)));
    cairo_surface_t* surface = nullptr;
    cairo_pattern_get_surface(layer.get(), &surface);
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    if (width == 0 || height == 0) return;
    const std::ptrdiff_t stride = width * channels;
    const std::span bytes(cairo_image_surface_get_data(surface), stride * height);
    for (int pass = 0; pass < boxPasses; ++pass) {
        // The shares add up to the reach: 7 gives 2, 2 and 3, while 1 gives 0, 0 and 1.
        const int share = (reach + pass) / boxPasses;
        if (share == 0) continue;
        // Here a run is one pixel of a row; in the next call it is a whole row.
        for (int y = 0; y < height; ++y) boxBlur(bytes.subspan(y * stride, stride), width, channels, share);
        boxBlur(bytes, height, stride, share);
    }
    cairo_surface_mark_dirty(surface);
}

Layer record(cairo_t* cr, const Drawing& draw) {
    cairo_push_group(cr);
    draw();
    return {cairo_pop_group(cr), cairo_pattern_destroy};
}

void put(cairo_t* cr, const Layer& layer, double opacity = 1) {
    const Saved saved(cr);
    cairo_set_source(cr, layer.get());
    cairo_paint_with_alpha(cr, opacity);
}

}  // namespace

// Fading the finished layer as one keeps overlapping shapes from showing through one another.
void withOpacity(cairo_t* cr, double opacity, const Drawing& draw) {
    put(cr, record(cr, draw), opacity);
}

void blurred(cairo_t* cr, double radius, const Drawing& draw) {
    const Layer layer = record(cr, draw);
    blur(cr, layer, radius);
    put(cr, layer);
}

void haloed(cairo_t* cr, double radius, Colour colour, const Drawing& draw) {
    const Layer layer = record(cr, draw);
    blurred(cr, radius, [&] {
        Brush(colour).use(cr);
        // Only the layer's alpha counts here, so the halo is one colour whatever was drawn.
        cairo_mask(cr, layer.get());
    });
    put(cr, layer);
}

}  // namespace skyclash::art
