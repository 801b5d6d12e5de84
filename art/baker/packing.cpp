// Finds the distinct images, lets stb_rect_pack arrange them and copies them onto pages.
#include "art/baker/packing.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace skyclash::art {
namespace {

constexpr int padding = 1;
/// Pages are kept about this small: the game decodes several at once.
constexpr int usualPageSide = 2048;
constexpr int widthStep = 32;

using Slots = std::vector<stbrp_rect>;

/// For each image, the index of the first one that is identical to it.
std::vector<int> findOriginals(std::span<const Image* const> images) {
    const auto byContent = [](const Image* a, const Image* b) {
        return std::tie(a->width, a->texels) < std::tie(b->width, b->texels);
    };
    std::map<const Image*, int, decltype(byContent)> firsts(byContent);
    std::vector<int> originals;
    for (const Image* image : images) {
        originals.push_back(firsts.emplace(image, static_cast<int>(originals.size())).first->second);
    }
    return originals;
}

Slots slotsFor(std::span<const Image* const> images, const std::vector<int>& originals) {
    Slots slots;
    for (int i = 0; i < std::ssize(images); ++i) {
        if (originals[i] != i || images[i]->texels.empty()) continue;
        slots.push_back({.id = i, .w = images[i]->width + 2 * padding, .h = images[i]->height + 2 * padding});
        if (std::max(slots.back().w, slots.back().h) > longestPageSide) {
            throw std::runtime_error("a frame of " + std::to_string(images[i]->width) + " x " +
                                     std::to_string(images[i]->height) + " texels does not fit on a page");
        }
    }
    return slots;
}

struct Size {
    int width = 0;
    int height = 0;
};

/// How far the slots that have been given a place reach.
Size reachOf(const Slots& slots) {
    Size reach;
    for (const stbrp_rect& slot : slots) {
        if (slot.was_packed == 0) continue;
        reach = {std::max(reach.width, slot.x + slot.w), std::max(reach.height, slot.y + slot.h)};
    }
    return reach;
}

/// The share of the page that the placed slots cover.
double coverageOf(const Slots& slots) {
    double covered = 0;
    for (const stbrp_rect& slot : slots) covered += slot.was_packed == 0 ? 0 : slot.w * slot.h;
    const Size reach = reachOf(slots);
    return covered / reach.width / reach.height;
}

Slots arranged(Slots slots, Size page) {
    stbrp_context packer{};
    std::vector<stbrp_node> nodes(page.width);
    stbrp_init_target(&packer, page.width, page.height, nodes.data(), page.width);
    stbrp_pack_rects(&packer, slots.data(), static_cast<int>(slots.size()));
    return slots;
}

/// Arranges as many of the waiting slots as one page holds, and takes those off the list.
/// Frames come in runs of one size, so the page's width decides how much is wasted: several are tried.
Slots fillPage(Slots& waiting) {
    Size page{usualPageSide / 2, usualPageSide};
    for (const stbrp_rect& slot : waiting)
        page = {std::max(page.width, slot.w), std::max(page.height, slot.h)};
    Slots best = arranged(waiting, page);
    for (page.width += widthStep; page.width <= usualPageSide; page.width += widthStep) {
        Slots attempt = arranged(waiting, page);
        if (coverageOf(attempt) > coverageOf(best)) best = std::move(attempt);
    }
    Slots placed;
    waiting.clear();
    for (const stbrp_rect& slot : best) (slot.was_packed == 0 ? waiting : placed).push_back(slot);
    return placed;
}

Image drawPage(const Slots& slots, std::span<const Image* const> images) {
    const Size reach = reachOf(slots);
    Image page(reach.width, reach.height);
    for (const stbrp_rect& slot : slots) {
        const Image& image = *images[slot.id];
        for (int y = 0; y < slot.h; ++y) {
            const int row = std::clamp(y - padding, 0, image.height - 1);
            for (int x = 0; x < slot.w; ++x) {
                page.at(slot.x + x, slot.y + y) = image.at(std::clamp(x - padding, 0, image.width - 1), row);
            }
        }
    }
    return page;
}

}  // namespace

Packing pack(std::span<const Image* const> images) {
    const std::vector<int> originals = findOriginals(images);
    Packing packing{.places = std::vector<Place>(images.size())};
    for (Slots waiting = slotsFor(images, originals); !waiting.empty();) {
        const Slots slots = fillPage(waiting);
        for (const stbrp_rect& slot : slots) {
            packing.places[slot.id] = {static_cast<int>(packing.pages.size()), slot.x + padding,
                                       slot.y + padding};
        }
        packing.pages.push_back(drawPage(slots, images));
    }
    for (std::size_t i = 0; i < images.size(); ++i) packing.places[i] = packing.places[originals[i]];
    return packing;
}

}  // namespace skyclash::art
