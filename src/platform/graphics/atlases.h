// The atlases that are in memory, and the cel of every frame in them.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <vector>

#include "platform/graphics/batch.h"
#include "runtime/ports.h"

namespace skyclash {

/// Whatever loads throws PlatformError for a file that is missing or damaged.
class Atlases {
public:
    Atlases(SDL_Renderer* renderer, std::filesystem::path folder, DebugLog& log);

    /// Frees every other atlas, then loads those of these that are not in memory.
    void keepOnly(std::span<const std::string_view> names);

    /// Loads the sprite's atlas if it has to, which costs a visible pause.
    const Cel& cel(const SpriteInfo& sprite, int frame);

    /// Goes up whenever time is spent on loading.
    int loads() const { return loads_; }

private:
    struct Atlas {
        std::vector<Page> pages;
        std::map<std::string, std::vector<Cel>> sprites;
    };

    void load(std::span<const std::string_view> names);
    const std::vector<Cel>& lookUp(const SpriteInfo& sprite);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    DebugLog& log_;
    bool premultiplied_;
    std::map<std::string, Atlas, std::less<>> loaded_;
    std::vector<const std::vector<Cel>*> bySprite_;  ///< Remembers look-ups, by catalog index.
    int loads_ = 0;
};

}  // namespace skyclash
