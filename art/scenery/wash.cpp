// Painting texel by texel, for what shapes and gradients cannot do: skies, mist, ground and reflections.
#include "art/scenery/wash.h"

#include <array>
#include <cmath>

#include "art/scenery/texture.h"

namespace skyclash::art::scenery {
namespace {

/// A regular pattern rather than noise, so that the pictures still pack small and unpack fast.
constexpr std::array<std::array<double, 2>, 2> ditherPattern{{{0.125, 0.625}, {0.875, 0.375}}};

// The bounding box of the clip in the context's current units, so it shifts and scales with the
// transform and can be larger than the clip itself.
Box visibleArea(cairo_t* cr) {
    Box area;
    cairo_clip_extents(cr, &area.left, &area.top, &area.right, &area.bottom);
    return area;
}

}  // namespace

Palette Palette::of(std::initializer_list<std::uint32_t> colours) {
    Palette palette{};
    // Needs at least two colours, since the positions are divided by this. Five colours land on 0,
    // 0.25, 0.5, 0.75 and 1.
    const auto last = static_cast<double>(colours.size() - 1);
    for (const std::uint32_t colour : colours) {
        palette.stops_.push_back({static_cast<double>(palette.stops_.size()) / last, rgb(colour)});
    }
    return palette;
}

Colour Palette::operator()(double at) const {
    std::size_t next = 1;
    while (next + 1 < stops_.size() && stops_[next].at < at) ++next;
    const Stop& from = stops_[next - 1];
    return mix(from.colour, stops_[next].colour, ramp(from.at, stops_[next].at, at));
}

Sheet::Sheet(cairo_t* cr, const Box& area, double fineness) {
    Vec2 canvasTexel{1, 1};
    cairo_device_to_user_distance(cr, &canvasTexel.x, &canvasTexel.y);
    // A mirrored context gives negative distances, hence the absolute values. A fineness of 1/3
    // makes each texel three canvas pixels wide.
    texel_ = Vec2{std::abs(canvasTexel.x), std::abs(canvasTexel.y)} * (1 / fineness);

    // The clip's corner is on the context's grid, and so the sheet is: it is laid down without resampling.
    const Box visible = visibleArea(cr);
    // The corner moves in whole canvas pixels, or in whole texels when those are larger, and goes
    // at most one step outside the clip. `placeOf` reads both `texel_` and `corner_`, so they are
    // set before the size is worked out.
    const Vec2 step = texel_ * std::max(1.0, fineness);
    corner_ = {visible.left + step.x * std::max(-1.0, std::floor((area.left - visible.left) / step.x)),
               visible.top + step.y * std::max(-1.0, std::floor((area.top - visible.top) / step.y))};
    const Vec2 size = placeOf(
        {std::min(area.right, visible.right + step.x), std::min(area.bottom, visible.bottom + step.y)});
    // An area that misses the clip leaves the sheet with no texels, which `at` and `paintOn` check
    // for.
    if (size.x > 0 && size.y > 0) {
        columns_ = static_cast<int>(std::ceil(size.x));
        rows_ = static_cast<int>(std::ceil(size.y));
    }
    texels_.resize(static_cast<std::size_t>(columns_) * rows_);
}

// The surface borrows the texels without copying them, so it must not outlive the sheet or a
// resize of the vector.
Surface Sheet::surface() const {
    // NOLINTNEXTLINE(*-reinterpret-cast, *-const-cast): Cairo takes even a source's texels as writable bytes.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(texels_.data()));
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, columns_);
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, columns_, rows_, stride),
            cairo_surface_destroy};
}

void Sheet::set(int column, int row, Colour colour) {
    // The pattern decides which texels round up. A channel worth 100.5 becomes 100 in two texels
    // of each square of four and 101 in the other two. Alpha gets the same offset as the colours,
    // so no premultiplied colour can exceed it.
    const double dither = ditherPattern[row % 2][column % 2];
    const double alpha = unit(colour.a) * 255;
    const auto byte = [&](double channel) {
        return static_cast<std::uint32_t>(unit(channel) * alpha + dither);
    };
    texels_[row * columns_ + column] =
        byte(1) << 24U | byte(colour.r) << 16U | byte(colour.g) << 8U | byte(colour.b);
}

Colour Sheet::at(Vec2 point) const {
    if (texels_.empty()) return nothing;
    const Vec2 place = placeOf(point);
    const int column = std::clamp(static_cast<int>(place.x), 0, columns_ - 1);
    const int row = std::clamp(static_cast<int>(place.y), 0, rows_ - 1);
    const std::uint32_t texel = texels_[row * columns_ + column];
    return rgb(texel, (texel >> 24U) / 255.0);
}

void Sheet::copyFrom(cairo_t* cr) {
    cairo_matrix_t toTexels;
    cairo_get_matrix(cr, &toTexels);
    // The temporary `Surface` is gone after this line; the copier's own reference keeps the
    // surface alive until `cairo_destroy`.
    cairo_t* copier = cairo_create(surface().get());
    cairo_scale(copier, 1 / texel_.x, 1 / texel_.y);
    cairo_translate(copier, -corner_.x, -corner_.y);
    cairo_set_source_surface(copier, cairo_get_target(cr), 0, 0);
    // A pattern's matrix leads from user space to the source. The copier now shares the user space
    // of `cr`, so the matrix of `cr` finds the right canvas pixel.
    cairo_pattern_set_matrix(cairo_get_source(copier), &toTexels);
    cairo_pattern_set_filter(cairo_get_source(copier), CAIRO_FILTER_BILINEAR);
    // Texels that overhang the canvas repeat its border instead of turning transparent.
    cairo_pattern_set_extend(cairo_get_source(copier), CAIRO_EXTEND_PAD);
    cairo_paint(copier);
    cairo_destroy(copier);
}

void Sheet::paintOn(cairo_t* cr) const {
    if (texels_.empty()) return;
    const Saved saved(cr, corner_, 0, texel_);
    cairo_set_source_surface(cr, surface().get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
}

void wash(cairo_t* cr, const Box& area, const Wash& colourAt, double fineness) {
    Sheet sheet(cr, area, fineness);
    for (int row = 0; row < sheet.rows(); ++row) {
        for (int column = 0; column < sheet.columns(); ++column) {
            sheet.set(column, row, colourAt(sheet.centreOf(column, row)));
        }
    }
    sheet.paintOn(cr);
}

void washPath(cairo_t* cr, const Wash& colourAt) {
    const Saved saved(cr);
    // Clipping first shrinks the visible area to the path's bounding box, so only texels near the
    // shape are computed. `Saved` lifts the clip again, but the path is not part of Cairo's saved
    // state and remains.
    cairo_clip_preserve(cr);
    wash(cr, visibleArea(cr), colourAt);
}

void shining(cairo_t* cr, const Drawing& draw) {
    const Saved saved(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    draw();
}

void bloom(cairo_t* cr, double threshold, double strength) {
    constexpr double reach = 20;
    const Box area = visibleArea(cr);
    Sheet picture(cr, area, soft);
    // The copy is taken before any light is added, so the glow does not feed on itself.
    picture.copyFrom(cr);
    const auto highlights = [&](Vec2 at) {
        const Colour colour = picture.at(at);
        // Green counts extra: white and pure yellow score 1, but pure red or blue only 0.5, so
        // strong blues hardly bloom.
        const double brightness = (std::max({colour.r, colour.g, colour.b}) + colour.g) / 2;
        return faded(colour, strength * smoothRamp(threshold, 1, brightness));
    };
    shining(cr, [&] {
        blurred(cr, reach, [&] {
            // SCREEN is meant for laying the blurred result on the picture; the highlights
            // themselves are painted plainly.
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            wash(cr, area, highlights, soft);
        });
    });
}

}  // namespace skyclash::art::scenery
