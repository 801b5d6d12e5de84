// An atlas's index file: its pages, and where on them every frame of its sprites lies.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl.h"
#include "runtime/geometry.h"

namespace skyclash {

struct AtlasIndex {
    struct Frame {
        std::size_t page = 0;
        SDL_Rect texels{};  ///< Empty for a blank frame.
        Box quad;           ///< Around the sprite's origin, in world pixels.
    };

    /// Throws PlatformError if the file is missing or damaged.
    static AtlasIndex read(const std::filesystem::path& file);

    std::vector<std::string> pages;
    std::map<std::string, std::vector<Frame>> sprites;
};

}  // namespace skyclash
