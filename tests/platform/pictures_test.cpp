// The PNG decoder, on a picture of every kind that a player's ad may be: each written here by libpng with a
// different value in every channel of every texel, and read back to the values written, as SDL_image reads
// them too.
#include <SDL_image.h>
#include <png.h>

#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/graphics/pictures.h"
#include "tests/harness/scratch_folder.h"

namespace skyclash::test {
namespace {

struct Kind {
    const char* name;
    int type;  // PNG_COLOR_TYPE_...
    int depth;
    int width;
    int height;
    bool interlaced = false;
    double gamma = 0;  // Of the file's gAMA note, if it is not 0.
    bool transparentEntries = false;
};

constexpr int palette = PNG_COLOR_TYPE_PALETTE;
constexpr int grey = PNG_COLOR_TYPE_GRAY;
constexpr int rgb = PNG_COLOR_TYPE_RGB;
constexpr int rgba = PNG_COLOR_TYPE_RGBA;

// Every row of a picture 3 or 5 wide is a number of bytes that is not a multiple of 4.
constexpr std::array kinds{
    Kind{"grey", grey, 8, 5, 4},
    Kind{"grey of 2 bits", grey, 2, 7, 3},
    Kind{"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, 5, 4},
    Kind{"palette", palette, 8, 5, 4},
    Kind{"palette of 4 bits with transparent entries", palette, 4, 5, 4, false, 0, true},
    Kind{"RGB", rgb, 8, 3, 4},
    Kind{"RGBA", rgba, 8, 5, 4},
    Kind{"RGBA of 16 bits", rgba, 16, 5, 4},
    Kind{"RGB of 16 bits, interlaced", rgb, 16, 13, 11, true},
    Kind{"RGBA, interlaced", rgba, 8, 13, 11, true},
    Kind{"RGB with gamma 1", rgb, 8, 5, 4, false, 1},
    Kind{"RGB with gamma 0.45", rgb, 8, 5, 4, false, 0.45455},
};

int channels(const Kind& kind) {
    switch (kind.type) {
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case rgb: return 3;
        case rgba: return 4;
        default: return 1;
    }
}

/// The value written in a channel of a texel: for 16 bits, one whose bytes differ, and so whose cut to 8 bits
/// differs from the low byte's; a palette's entry is a channel of its own.
unsigned sampleAt(const Kind& kind, int x, int y, int channel) {
    if (kind.type == palette) return (x + (y * kind.width)) % (1U << kind.depth);
    if (kind.depth < 8) return (x + (2 * y) + channel) % (1U << kind.depth);
    const unsigned high = ((x * 37) + (y * 101) + (channel * 59) + 13) % 256;
    if (kind.depth == 8) return high;
    return (high << 8U) | ((high * 7) + 90 + x) % 256;
}

SDL_Color entry(unsigned index) {
    return {static_cast<Uint8>((index * 16) + 1), static_cast<Uint8>(255 - (index * 13)),
            static_cast<Uint8>((index * 29) % 256), SDL_ALPHA_OPAQUE};
}

constexpr std::array<png_byte, 3> transparencies{0, 100, 201};

/// What a texel should read as, in 8 bits a channel.
SDL_Color expected(const Kind& kind, int x, int y) {
    const auto eight = [&](int channel) {
        const unsigned value = sampleAt(kind, x, y, channel);
        const unsigned top = (1U << kind.depth) - 1;
        return static_cast<Uint8>(((value * 255) + (top / 2)) / top);
    };
    switch (kind.type) {
        case palette: {
            const unsigned index = sampleAt(kind, x, y, 0);
            SDL_Color colour = entry(index);
            if (kind.transparentEntries && index < transparencies.size()) colour.a = transparencies.at(index);
            return colour;
        }
        case grey: return {eight(0), eight(0), eight(0), SDL_ALPHA_OPAQUE};
        case PNG_COLOR_TYPE_GRAY_ALPHA: return {eight(0), eight(0), eight(0), eight(1)};
        case rgb: return {eight(0), eight(1), eight(2), SDL_ALPHA_OPAQUE};
        default: return {eight(0), eight(1), eight(2), eight(3)};
    }
}

void write(const std::filesystem::path& file, const Kind& kind) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "wb"),
                                                                    std::fclose);
    ASSERT_TRUE(stream);
    // libpng's own handlers, which stop the test outright at an error: none is expected.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, stream.get());
    png_set_IHDR(png, info, kind.width, kind.height, kind.depth, kind.type,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> entries;
    for (unsigned index = 0; index < (1U << kind.depth) && kind.type == palette; ++index) {
        const SDL_Color colour = entry(index);
        entries.push_back({colour.r, colour.g, colour.b});
    }
    if (!entries.empty()) png_set_PLTE(png, info, entries.data(), static_cast<int>(entries.size()));
    if (kind.transparentEntries) {
        png_set_tRNS(png, info, transparencies.data(), transparencies.size(), nullptr);
    }
    if (kind.gamma != 0) png_set_gAMA(png, info, kind.gamma);
    png_write_info(png, info);
    if (kind.depth < 8) png_set_packing(png);

    const int bytes = kind.depth / 8 + (kind.depth < 8 ? 1 : 0);
    std::vector<png_byte> samples;
    for (int y = 0; y < kind.height; ++y) {
        for (int x = 0; x < kind.width; ++x) {
            for (int channel = 0; channel < channels(kind); ++channel) {
                const unsigned value = sampleAt(kind, x, y, channel);
                if (bytes == 2) samples.push_back(static_cast<png_byte>(value >> 8U));
                samples.push_back(static_cast<png_byte>(value));
            }
        }
    }
    std::vector<png_bytep> rows;
    const std::size_t rowBytes = samples.size() / kind.height;
    for (int y = 0; y < kind.height; ++y) rows.push_back(&samples.at(y * rowBytes));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

/// The texels of a picture in RGBA, row after row.
std::vector<SDL_Color> texels(SDL_Surface* picture) {
    const Surface converted(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0));
    std::vector<SDL_Color> all(static_cast<std::size_t>(converted->w) * converted->h);
    for (int y = 0; y < converted->h; ++y) {
        std::memcpy(&all.at(static_cast<std::size_t>(y) * converted->w),
                    static_cast<const Uint8*>(converted->pixels) + (y * converted->pitch),
                    converted->w * sizeof(SDL_Color));
    }
    return all;
}

/// How many of the channels read are off by more than `tolerance`, and the first of them; empty if none is.
std::string misread(const Kind& kind, SDL_Surface* picture, int tolerance) {
    if (picture->w != kind.width || picture->h != kind.height) return "the size is wrong";
    const std::vector<SDL_Color> read = texels(picture);
    std::ostringstream first;
    int wrong = 0;
    for (int y = 0; y < kind.height; ++y) {
        for (int x = 0; x < kind.width; ++x) {
            const SDL_Color got = read.at((y * kind.width) + x);
            const SDL_Color want = expected(kind, x, y);
            const std::array<std::array<int, 2>, 4> values{
                {{got.r, want.r}, {got.g, want.g}, {got.b, want.b}, {got.a, want.a}}};
            const auto off = std::ranges::count_if(values, [&](const std::array<int, 2>& pair) {
                return std::abs(pair[0] - pair[1]) > tolerance;
            });
            if (off > 0 && wrong == 0) {
                first << "; first at (" << x << ", " << y << "): read";
                for (const auto& pair : values) first << " " << pair[0];
                first << ", written";
                for (const auto& pair : values) first << " " << pair[1];
            }
            wrong += static_cast<int>(off);
        }
    }
    if (wrong == 0) return "";
    return std::to_string(wrong) + " of " + std::to_string(read.size() * 4) + " channels off" + first.str();
}

TEST(Pictures, EveryKindOfPngReadsToTheValuesWrittenAsSdlImageReadsIt) {
    const PictureDecoders decoders;
    const ScratchFolder folder;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::filesystem::path file = folder / (std::string(kind.name) + ".png");
        write(file, kind);
        const int tolerance = kind.depth == 16 ? 1 : 0;
        EXPECT_EQ(misread(kind, Surface(IMG_Load(file.c_str())).get(), tolerance), "") << "by SDL_image";
        try {
            EXPECT_EQ(misread(kind, loadPicture(file).get(), tolerance), "");
            const bool opaque =
                kind.type != rgba && kind.type != PNG_COLOR_TYPE_GRAY_ALPHA && !kind.transparentEntries;
            EXPECT_EQ(loadPremultiplied(file, true).alpha == Alpha::Opaque, opaque);
        } catch (const PlatformError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
}  // namespace skyclash::test
