// Painting texel by texel, for what shapes and gradients cannot do: skies, mist, ground and reflections.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "art/paint/paint.h"

namespace skyclash::art::scenery {

/// Colours along a scale of any kind: a tone, a height, a distance.
class Palette {
public:
    Palette(std::initializer_list<Stop> stops) : stops_(stops) {}
    /// Evenly spaced from 0 to 1.
    static Palette of(std::initializer_list<std::uint32_t> colours);

    Colour operator()(double at) const;

private:
    std::vector<Stop> stops_;
};

/// `colour` with some of a light shining on it.
constexpr Colour lit(Colour colour, Colour light, double strength) {
    return {colour.r + light.r * strength, colour.g + light.g * strength, colour.b + light.b * strength,
            colour.a};
}

inline constexpr Colour nothing{0, 0, 0, 0};

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

/// A transparent grid of texels over as much of an area as the context can show.
class Sheet {
public:
    /// `fineness` is the number of its texels to one of the context's.
    Sheet(cairo_t* cr, const Box& area, double fineness = 1);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    double texelSize() const { return texel_.x; }
    Vec2 centreOf(int column, int row) const {
        return corner_ + Vec2{(column + 0.5) * texel_.x, (row + 0.5) * texel_.y};
    }
    /// In texels from the corner.
    Vec2 placeOf(Vec2 point) const {
        return {(point.x - corner_.x) / texel_.x, (point.y - corner_.y) / texel_.y};
    }

    /// Dithers, so that slow gradients show no bands.
    void set(int column, int row, Colour colour);
    /// The texel nearest to a point, premultiplied.
    Colour at(Vec2 point) const;

    /// Fills the sheet with what has been painted on the context so far.
    void copyFrom(cairo_t* cr);
    void paintOn(cairo_t* cr) const;

private:
    /// A surface over the texels. Each use has its own, so that threads can share a finished sheet.
    Surface surface() const;

    Vec2 corner_;
    Vec2 texel_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint32_t> texels_;
};

using Wash = std::function<Colour(Vec2)>;

/// The fineness for a wash with no sharp edges, which then costs a ninth.
inline constexpr double soft = 1.0 / 3;

void wash(cairo_t* cr, const Box& area, const Wash& colourAt, double fineness = 1);

/// Fills the current path, and leaves it in place.
void washPath(cairo_t* cr, const Wash& colourAt);

/// Whatever is drawn brightens the picture and hides nothing.
void shining(cairo_t* cr, const Drawing& draw);

/// Lets everything brighter than `threshold` spill its light on its surroundings.
void bloom(cairo_t* cr, double threshold, double strength);

}  // namespace skyclash::art::scenery
