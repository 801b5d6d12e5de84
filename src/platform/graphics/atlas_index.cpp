// Reads the JSON that the baker writes beside an atlas's pages.
#include "platform/graphics/atlas_index.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <tuple>

namespace skyclash {
namespace {

// A row holds nine numbers in the order tied here. With fewer, the conversion throws a JSON
// exception, which read reports as damage. The row 0, 16, 32, 8, 8, -4, -4, 4, 4 is an 8 by 8
// patch of page 0, centred on the origin.
AtlasIndex::Frame frameFrom(const nlohmann::json& row) {
    AtlasIndex::Frame frame;
    auto& [x, y, width, height] = frame.texels;
    auto& [left, top, right, bottom] = frame.quad;
    std::tie(frame.page, x, y, width, height, left, top, right, bottom) =
        row.get<std::tuple<std::size_t, int, int, int, int, double, double, double, double>>();
    return frame;
}

}  // namespace

AtlasIndex AtlasIndex::read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw PlatformError("cannot open the atlas " + file.string());
    try {
        const auto document = nlohmann::json::parse(stream);
        AtlasIndex index;
        document.at("pages").get_to(index.pages);
        for (const auto& sprite : document.at("sprites").items()) {
            // Made before its rows are read, so a sprite without frames still has an entry. The
            // order of the rows numbers the frames.
            std::vector<Frame>& frames = index.sprites[sprite.key()];
            for (const auto& row : sprite.value()) frames.push_back(frameFrom(row));
        }
        return index;
    } catch (const nlohmann::json::exception&) {
        throw PlatformError("the atlas " + file.string() + " is damaged");
    }
}

}  // namespace skyclash
