// Groups paintings by atlas, packs each group and saves its pages and index.
#include "art/baker/atlas_files.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "art/baker/packing.h"
#include "art/baker/parallel.h"

namespace skyclash::art {
namespace {

using Members = std::vector<const Painting*>;

// Flattens the cels painting by painting and frame by frame, and pack answers with one place for
// each image in that same order. The images are passed as pointers into the paintings, so nothing
// may move the cels before pack returns.
Packing packCels(const Members& members) {
    std::vector<const Image*> images;
    for (const Painting* painting : members) {
        for (const Cel& cel : painting->cels) images.push_back(&cel.image);
    }
    return pack(images);
}

nlohmann::json indexSprites(const Members& members, const Packing& packing) {
    nlohmann::json sprites;
    // A single iterator walks the places while the loops below repeat the order of packCels.
    // Skipping or reordering cels in only one of the two would shift the rows of the frames that
    // follow.
    auto place = packing.places.begin();
    for (const Painting* painting : members) {
        for (const auto& [image, quad] : painting->cels) {
            const auto [page, x, y] = *place++;
            // The row's position is the frame number, so a blank frame still gets a row, with zero
            // width and height.
            sprites[painting->sprite->name].push_back(
                {page, x, y, image.width, image.height, quad.left, quad.top, quad.right, quad.bottom});
        }
    }
    return sprites;
}

std::size_t writeAtlas(const std::string& name, const Members& members, const std::filesystem::path& folder) {
    const Packing packing = packCels(members);
    std::vector<std::string> files;
    std::size_t bytes = 0;
    for (const Image& page : packing.pages) {
        // The name uses the count before this page is added, so the first page ends in "-0".
        files.push_back(name + "-" + std::to_string(files.size()) + ".png");
        savePremultiplied(page, folder / files.back());
        // Counts four bytes a texel, whatever the size of the PNG: a page of 1024 x 2048 adds
        // 8388608.
        bytes += std::span(page.texels).size_bytes();
    }
    std::ofstream index(folder / (name + ".json"));
    // The flush makes a failed write show in the stream before the check below.
    index << nlohmann::json{{"pages", files}, {"sprites", indexSprites(members, packing)}} << std::endl;
    if (!index) throw std::runtime_error("cannot write the index of " + name);
    return bytes;
}

}  // namespace

std::map<std::string, std::size_t> writeAtlases(std::span<const Painting> paintings,
                                                const std::filesystem::path& folder) {
    std::map<std::string, Members> atlases;
    std::map<std::string, std::size_t> sizes;
    for (const Painting& painting : paintings) {
        atlases[painting.sprite->atlas].push_back(&painting);
        // Each key exists before the jobs start, so a job only assigns to its own entry. Inserting
        // from several threads would be a data race.
        sizes[painting.sprite->atlas] = 0;
    }
    std::filesystem::create_directories(folder);
    inParallel(atlases.size(), [&](std::size_t i) {
        const auto& [name, members] = *std::next(atlases.cbegin(), static_cast<std::ptrdiff_t>(i));
        sizes.at(name) = writeAtlas(name, members, folder);
    });
    return sizes;
}

}  // namespace skyclash::art
