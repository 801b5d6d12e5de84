// Loads atlases, decoding all their pages at once, and frees those that are done with.
#include "platform/graphics/atlases.h"

#include <algorithm>
#include <array>

#include "platform/background.h"
#include "platform/console.h"
#include "platform/graphics/atlas_index.h"

namespace skyclash {
namespace {

// More than the catalog holds, so that drawing never allocates.
constexpr std::size_t roomForSprites = 4096;

/// A page that is being decoded on a thread of its own.
struct Decoding {
    Page* page;
    std::uintmax_t fileSize;
    std::future<Picture> picture;
};

Decoding startDecoding(const std::filesystem::path& file, Page& page, bool premultiplied) {
    std::error_code leftToTheDecoder;
    return {&page, std::filesystem::file_size(file, leftToTheDecoder),
            inBackground([file, premultiplied] { return loadPremultiplied(file, premultiplied); })};
}

bool liesOn(const Page& page, const SDL_Rect& texels) {
    return texels.x >= 0 && texels.y >= 0 && texels.w <= page.size.x - texels.x &&
           texels.h <= page.size.y - texels.y;
}

Cel celOf(const AtlasIndex::Frame& frame, std::span<const Page> pages, std::string_view atlas) {
    if (SDL_RectEmpty(&frame.texels) == SDL_TRUE) return {};
    if (frame.page >= pages.size() || !liesOn(pages[frame.page], frame.texels)) {
        throw PlatformError("the atlas " + std::string(atlas) + " does not match its pages");
    }
    return {&pages[frame.page], frame.texels, frame.quad};
}

}  // namespace

Atlases::Atlases(SDL_Renderer* renderer, std::filesystem::path folder, DebugLog& log)
    : renderer_(renderer),
      folder_(std::move(folder)),
      log_(log),
      premultiplied_(blendsPremultiplied(renderer)),
      bySprite_(roomForSprites) {}

void Atlases::keepOnly(std::span<const std::string_view> names) {
    std::ranges::fill(bySprite_, nullptr);
    std::erase_if(
        loaded_, [names](const auto& atlas) { return std::ranges::find(names, atlas.first) == names.end(); });
    load(names);
}

const Cel& Atlases::cel(const SpriteInfo& sprite, int frame) {
    const auto index = static_cast<std::size_t>(sprite.index);
    if (index >= bySprite_.size()) bySprite_.resize(index + 1);
    if (bySprite_[index] == nullptr) bySprite_[index] = &lookUp(sprite);
    return bySprite_[index]->at(frame);
}

void Atlases::load(std::span<const std::string_view> names) {
    const QuietLibraries quiet;
    std::map<std::string, AtlasIndex> indices;
    decltype(loaded_) fresh;
    std::vector<Decoding> work;
    for (const std::string_view wanted : names) {
        const std::string name(wanted);
        if (name.empty() || loaded_.contains(name) || fresh.contains(name)) continue;
        const AtlasIndex& index = indices[name] = AtlasIndex::read(folder_ / (name + ".json"));
        std::vector<Page>& pages = fresh[name].pages;
        pages.resize(index.pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            work.push_back(startDecoding(folder_ / index.pages[i], pages[i], premultiplied_));
        }
    }

    // Only this thread may make textures. It starts on the small pages while the large ones still decode.
    std::ranges::sort(work, {}, &Decoding::fileSize);
    for (Decoding& each : work) *each.page = upload(renderer_, each.picture.get());

    for (auto& [name, atlas] : fresh) {
        for (const auto& [sprite, frames] : indices.at(name).sprites) {
            std::vector<Cel>& cels = atlas.sprites[sprite];
            for (const auto& frame : frames) cels.push_back(celOf(frame, atlas.pages, name));
        }
        ++loads_;
    }
    loaded_.merge(fresh);
}

const std::vector<Cel>& Atlases::lookUp(const SpriteInfo& sprite) {
    if (!loaded_.contains(sprite.atlas)) {
        log_.write("Loading the unlisted atlas " + sprite.atlas + " for " + sprite.name);
        load(std::array<std::string_view, 1>{sprite.atlas});
    }
    const auto& sprites = loaded_.at(sprite.atlas).sprites;
    const auto found = sprites.find(sprite.name);
    if (found == sprites.end() || std::ssize(found->second) != sprite.frames) {
        throw PlatformError("the atlas " + sprite.atlas + " lacks the picture " + sprite.name);
    }
    return found->second;
}

}  // namespace skyclash
