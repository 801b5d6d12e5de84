// What the simulation knows about a picture, a sound and a font: everything but the pixels and samples.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"

namespace skyclash {

/// A collision shape around an instance's origin.
struct Mask {
    enum class Shape { None, Box, Circle };

    Shape shape = Shape::None;
    Box extent;

    static constexpr Mask box(const Box& extent) { return {Shape::Box, extent}; }
    static constexpr Mask circle(double radius) {
        return {Shape::Circle, Box::centred(2 * radius, 2 * radius)};
    }
};

struct SpriteInfo {
    std::string name;
    std::string atlas;  ///< Sprites of one atlas are loaded together. Empty for a mask without a picture.
    int frames = 1;
    Box bounds;  ///< The picture's frame around its origin, in world pixels.
    Mask mask;
    std::string pose;  ///< For bodies, hair and clothes: the pose of the rig that the picture shows.
    int index = 0;     ///< The place in the catalog, for tables kept by sprite.
    /// Where the picture is opaque, when that is only parts of its frame: what it hides of the scene under
    /// it. The baker refuses paint outside them. None means the whole frame.
    std::vector<Box> opaque;
};

/// An entry of the sprite catalog, or null for no picture.
using Sprite = const SpriteInfo*;

struct Sound {
    enum class Kind {
        Effect,
        Loop,  ///< An effect that plays on until it is stopped.
        Announcer,
        Music,
    };

    std::string_view name;  ///< The file is this name with ".ogg".
    Kind kind = Kind::Effect;

    friend constexpr bool operator==(const Sound&, const Sound&) = default;
};

struct Font {
    std::string_view file;
    double size = 0;        ///< The em, in pixels of the layer that the text is drawn on.
    double lineHeight = 0;  ///< From one line's top to the next, in the same pixels.
};

}  // namespace skyclash
