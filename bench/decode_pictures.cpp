// Decodes every shipped picture on one thread, as the game reads them, and says how long that took. Given a
// file, it also writes there each picture's format and texels, to compare with another build's: `cmp`.
// For the instructions: valgrind --tool=callgrind --toggle-collect='*decodeAll*' decode_pictures
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>
#include <vector>

#include "platform/graphics/pictures.h"

namespace skyclash {
namespace {

// The order in which a directory iterator visits files is unspecified, so the sort is what lets
// two builds write their pictures in the same order. The extension test is case-sensitive: a file
// ending in ".PNG" is passed over.
std::vector<std::filesystem::path> shippedPictures() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SKYCLASH_ASSET_DIR)) {
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

// Result number i is the picture of files[i], and write() relies on that pairing. Kept out of line
// so that callgrind finds a function of this name to toggle on.
[[gnu::noinline]] std::vector<Surface> decodeAll(const std::vector<std::filesystem::path>& files) {
    std::vector<Surface> pictures;
    for (const auto& file : files) pictures.push_back(loadPicture(file));
    return pictures;
}

void write(const std::filesystem::path& out, const std::vector<std::filesystem::path>& files,
           const std::vector<Surface>& pictures) {
    // Binary mode keeps texel bytes that look like line ends from being translated on some
    // platforms.
    std::ofstream stream(out, std::ios::binary);
    for (std::size_t index = 0; index < files.size(); ++index) {
        const SDL_Surface& picture = *pictures[index];
        stream << files[index].lexically_relative(SKYCLASH_ASSET_DIR).string() << " "
               << SDL_GetPixelFormatName(picture.format->format) << " " << picture.w << "x" << picture.h
               << "\n";
        const std::span bytes(static_cast<const char*>(picture.pixels),
                              static_cast<std::size_t>(picture.pitch) * picture.h);
        // Goes row by row because the pitch may exceed the texels' width. A row of 3 texels at 3
        // bytes each fills 9 bytes; with a pitch of 12, bytes 9 to 11 are padding, which could
        // differ between equal pictures, so only 9 are written and the next row starts at 12.
        for (int row = 0; row < picture.h; ++row) {
            stream.write(&bytes[static_cast<std::size_t>(row) * picture.pitch],
                         static_cast<std::streamsize>(picture.w) * picture.format->BytesPerPixel);
        }
    }
}

}  // namespace
}  // namespace skyclash

int main(int argc, char* argv[]) try {
    using namespace skyclash;
    const std::span arguments(argv, argc);
    // Made before the clock starts, so setting up the decoders is not timed, and held until main
    // ends.
    const PictureDecoders decoders;
    const std::vector<std::filesystem::path> files = shippedPictures();
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Surface> pictures = decodeAll(files);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::size_t texels = 0;
    // The cast comes before the product, so the multiplication is done in std::size_t and not in
    // int.
    for (const Surface& picture : pictures) texels += static_cast<std::size_t>(picture->w) * picture->h;
    std::printf("%zu pictures, %.1f M texels, decoded in %.3f s\n", files.size(), texels / 1e6, took.count());
    if (arguments.size() > 1) write(arguments[1], files, pictures);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
