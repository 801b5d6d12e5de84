// The sprite catalog: the frame count, frame and collision shape of every picture. The game and the
// baker both read it, so the game runs and is tested without a single pixel.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "runtime/assets.h"

namespace skyclash {

/// A fighter's collision box: the same in every pose, and never rotated.
inline constexpr Box fighterBox = Box::centred(28, 56);

inline constexpr int arenaCount = 6;

std::span<const SpriteInfo> spriteCatalog();

/// Looks a sprite up, for tables that are built once. Throws std::out_of_range for an unknown name.
Sprite spriteNamed(std::string_view name);

namespace detail {

template <std::size_t Size>
struct SpriteName {
    // NOLINTNEXTLINE(*-explicit-*, *-avoid-c-arrays): this is how a literal becomes a template argument.
    constexpr SpriteName(const char (&literal)[Size]) { std::copy_n(literal, Size, text.begin()); }
    std::array<char, Size> text{};
};

template <SpriteName Name>
Sprite resolveOnce() {
    static const Sprite sprite = spriteNamed(Name.text.data());
    return sprite;
}

template <SpriteName Name>
inline const Sprite resolvedAtStartUp = resolveOnce<Name>();

}  // namespace detail

/// `"sAura"_sprite` costs no look-up in the frame loop, and a misspelt name stops the program (and every
/// test) as it starts, not when the line is first reached.
template <detail::SpriteName Name>
Sprite operator""_sprite() {
    static_cast<void>(&detail::resolvedAtStartUp<Name>);
    return detail::resolveOnce<Name>();
}

}  // namespace skyclash
