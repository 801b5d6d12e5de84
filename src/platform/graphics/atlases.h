// The atlases that are in memory, and the cel of every frame in them.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <span>
#include <vector>

#include "platform/graphics/atlas_index.h"
#include "platform/graphics/batch.h"
#include "platform/graphics/pictures.h"
#include "runtime/ports.h"

namespace skyclash {

/// Atlases whose indices are read and whose pages decode, each on a thread of its own. It needs no
/// renderer, so the first screen's atlases can decode while the window opens.
class AtlasDecoding {
public:
    AtlasDecoding() = default;
    /// Keeps the pages as they are stored, premultiplied, unless `straightAlpha`. An atlas whose index is
    /// missing or damaged is left out, and its pages' faults wait in them until they are taken.
    AtlasDecoding(const std::filesystem::path& folder, std::span<const std::string_view> names,
                  bool straightAlpha = false);

    bool has(std::string_view atlas) const { return indices_.contains(atlas); }
    void add(const std::filesystem::path& folder, const std::string& atlas, bool straightAlpha);
    /// Takes an atlas over from another decoding.
    void take(const std::string& atlas, AtlasDecoding& from);

    struct Page {
        std::string atlas;
        std::size_t number;
        std::uintmax_t fileSize;
        std::future<Picture> picture;
    };
    const std::map<std::string, AtlasIndex, std::less<>>& indices() const { return indices_; }
    std::vector<Page>& pages() { return pages_; }

private:
    std::map<std::string, AtlasIndex, std::less<>> indices_;
    std::vector<Page> pages_;
};

/// Whatever loads throws PlatformError for a file that is missing or damaged.
class Atlases {
public:
    /// The first atlases that are asked for may be decoding already in `early`.
    Atlases(SDL_Renderer* renderer, std::filesystem::path folder, DebugLog& log, AtlasDecoding early = {});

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
    AtlasDecoding early_;
    std::map<std::string, Atlas, std::less<>> loaded_;
    std::vector<const std::vector<Cel>*> bySprite_;  ///< Remembers look-ups, by catalog index.
    int loads_ = 0;
};

}  // namespace skyclash
