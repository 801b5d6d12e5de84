// Loads atlases, decoding all their pages at once, and frees those that are done with.
#include "platform/graphics/atlases.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/background.h"

namespace skyclash {
namespace {

// More than the catalog holds, so that drawing never allocates.
constexpr std::size_t roomForSprites = 4096;

// Subtracting from the page's size cannot overflow once x and y are known not to be negative, as
// adding a damaged index's huge width could. On a page 256 wide, an x of 240 allows a width of up
// to 16.
bool liesOn(const Page& page, const SDL_Rect& texels) {
    return texels.x >= 0 && texels.y >= 0 && texels.w <= page.size.x - texels.x &&
           texels.h <= page.size.y - texels.y;
}

Cel celOf(const AtlasIndex::Frame& frame, std::span<const Page> pages, std::string_view atlas) {
    // A blank frame gets no page, and Batch::cel skips it. This is asked first, so that its page
    // number need not be valid.
    if (SDL_RectEmpty(&frame.texels) == SDL_TRUE) return {};
    if (frame.page >= pages.size() || !liesOn(pages[frame.page], frame.texels)) {
        throw PlatformError("the atlas " + std::string(atlas) + " does not match its pages");
    }
    return {&pages[frame.page], frame.texels, frame.quad};
}

}  // namespace

AtlasDecoding::AtlasDecoding(const std::filesystem::path& folder, std::span<const std::string_view> names,
                             bool straightAlpha) {
    for (const std::string_view name : names) {
        try {
            add(folder, std::string(name), straightAlpha);
        } catch (const PlatformError&) {
            // Left out: it is read again where it is first needed, and its fault is named there, as ever.
        }
    }
}

void AtlasDecoding::add(const std::filesystem::path& folder, const std::string& atlas, bool straightAlpha) {
    if (atlas.empty() || has(atlas)) return;
    // The file is read before the map's entry is made, so a throw leaves no entry and the atlas
    // still counts as absent. The reference holds because a map does not move its elements.
    const AtlasIndex& index = indices_[atlas] = AtlasIndex::read(folder / (atlas + ".json"));
    for (std::size_t number = 0; number < index.pages.size(); ++number) {
        const std::filesystem::path file = folder / index.pages[number];
        std::error_code leftToTheDecoder;
        // A size that cannot be read comes back as the largest number there is, which sorts the
        // page last. The work copies its path and flag, as it may outlast this turn of the loop.
        pages_.push_back(
            {atlas, number, std::filesystem::file_size(file, leftToTheDecoder),
             inBackground([file, straightAlpha] { return loadPremultiplied(file, !straightAlpha); })});
    }
}

void AtlasDecoding::take(const std::string& atlas, AtlasDecoding& from) {
    auto index = from.indices_.extract(atlas);
    if (index.empty()) return;
    indices_.insert(std::move(index));
    // Pages a0, b0, a1 become b0, a0, a1 when a is taken, and the tail from a0 on moves over with
    // its decoding still under way.
    const auto taken = std::stable_partition(from.pages_.begin(), from.pages_.end(),
                                             [&](const Page& page) { return page.atlas != atlas; });
    std::move(taken, from.pages_.end(), std::back_inserter(pages_));
    from.pages_.erase(taken, from.pages_.end());
}

Atlases::Atlases(SDL_Renderer* renderer, std::filesystem::path folder, DebugLog& log, AtlasDecoding early)
    : renderer_(renderer),
      folder_(std::move(folder)),
      log_(log),
      premultiplied_(blendsPremultiplied(renderer)),
      early_(std::move(early)),
      bySprite_(roomForSprites) {}

void Atlases::keepOnly(std::span<const std::string_view> names) {
    // These point into loaded_, so they must be cleared before any atlas in it is freed.
    std::ranges::fill(bySprite_, nullptr);
    std::erase_if(
        loaded_, [names](const auto& atlas) { return std::ranges::find(names, atlas.first) == names.end(); });
    load(names);
    early_ = {};  // What the first screen did not ask for is not worth keeping.
}

const Cel& Atlases::cel(const SpriteInfo& sprite, int frame) {
    const auto index = static_cast<std::size_t>(sprite.index);
    if (index >= bySprite_.size()) bySprite_.resize(index + 1);
    // Only a sprite's first use since keepOnly searches by name; later ones follow the pointer.
    if (bySprite_[index] == nullptr) bySprite_[index] = &lookUp(sprite);
    return bySprite_[index]->at(frame);
}

void Atlases::load(std::span<const std::string_view> names) {
    AtlasDecoding work;
    for (const std::string_view wanted : names) {
        const std::string name(wanted);
        if (name.empty() || loaded_.contains(name) || work.has(name)) continue;
        if (early_.has(name)) {
            work.take(name, early_);
        } else {
            work.add(folder_, name, !premultiplied_);
        }
    }

    decltype(loaded_) fresh;
    // Pages arrive in order of file size, so each needs its place beforehand. The cels will point
    // into these vectors, which must not grow afterwards.
    for (const auto& [name, index] : work.indices()) fresh[name].pages.resize(index.pages.size());
    // Only this thread may make textures. It starts on the small pages while the large ones still decode.
    std::ranges::sort(work.pages(), {}, &AtlasDecoding::Page::fileSize);
    // Getting a picture waits for its thread and throws its error here. As loaded_ gains the new
    // atlases only at the end, it then stays as it was.
    for (AtlasDecoding::Page& page : work.pages()) {
        fresh[page.atlas].pages[page.number] =
            upload(renderer_, suitedTo(page.picture.get(), premultiplied_));
    }

    for (auto& [name, atlas] : fresh) {
        for (const auto& [sprite, frames] : work.indices().at(name).sprites) {
            std::vector<Cel>& cels = atlas.sprites[sprite];
            for (const auto& frame : frames) cels.push_back(celOf(frame, atlas.pages, name));
        }
        ++loads_;
    }
    // Merging hands over the map's nodes without moving their contents, so the cels' pointers to
    // their pages stay good, which a copy would break.
    loaded_.merge(fresh);
}

const std::vector<Cel>& Atlases::lookUp(const SpriteInfo& sprite) {
    if (!loaded_.contains(sprite.atlas)) {
        log_.write("Loading the unlisted atlas " + sprite.atlas + " for " + sprite.name);
        load(std::array<std::string_view, 1>{sprite.atlas});
    }
    const auto& sprites = loaded_.at(sprite.atlas).sprites;
    const auto found = sprites.find(sprite.name);
    // The count must match exactly, so that each frame the catalog promises is there when cel asks
    // for it.
    if (found == sprites.end() || std::ssize(found->second) != sprite.frames) {
        throw PlatformError("the atlas " + sprite.atlas + " lacks the picture " + sprite.name);
    }
    return found->second;
}

}  // namespace skyclash
