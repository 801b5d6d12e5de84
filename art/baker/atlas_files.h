// Writes the atlases that the game loads.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

#include "art/baker/painting.h"

namespace skyclash::art {

/// Writes each atlas as pages `<atlas>-<n>.png` and an index `<atlas>.json`:
///
///     {"pages": [file, ...], "sprites": {name: [[page, x, y, w, h, left, top, right, bottom], ...]}}
///
/// A sprite has a row for each frame: its texels on the page, then its quad in world pixels.
/// Returns how many bytes each atlas takes once it is loaded.
std::map<std::string, std::size_t> writeAtlases(std::span<const Painting> paintings,
                                                const std::filesystem::path& folder);

}  // namespace skyclash::art
