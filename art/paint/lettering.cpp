// HarfBuzz lays the letters out, kerning included, and traces them. Nothing is shared between threads.
#include "art/paint/lettering.h"

#include <hb.h>

#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/paint/path.h"

namespace skyclash::art {
namespace {

// Shapes a string with HarfBuzz and adds its glyph outlines to the current Cairo path. A Line
// opens its font, shapes the text and keeps every position in font units; lettering then maps them
// to the picture with one matrix, while letteringWidth only scales the total. Outlines reach Cairo
// through the callbacks of cairoPen. Each call opens the font anew, so measuring and drawing share
// no state.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Indexed by the value of Typeface, so the order must match that enum.
constexpr std::array fontFiles{"LeagueSpartan-Black.otf", "LeagueSpartan-Bold.otf", "Play-Bold.ttf",
                               "Play-Regular.ttf"};

// The font keeps a reference to its face and the face to its blob, so the local handles may be
// released on return. An unreadable file throws.
Owned<hb_font_t> openFont(Typeface typeface) {
    const std::string path = std::string(SKYCLASH_FONT_DIR "/") + fontFiles.at(static_cast<int>(typeface));
    const Owned<hb_blob_t> file(hb_blob_create_from_file_or_fail(path.c_str()), hb_blob_destroy);
    if (!file) throw std::runtime_error("cannot read " + path);
    const Owned<hb_face_t> face(hb_face_create(file.get(), 0), hb_face_destroy);
    return {hb_font_create(face.get()), hb_font_destroy};
}

/// A line of text laid out in the font's own units.
struct Line {
    struct Glyph {
        hb_codepoint_t id;
        double x;
    };

    // A new font's scale equals its units per em, so HarfBuzz answers in font units. With 1000
    // units per em, size 12 gives a scale of 0.012.
    Line(std::string_view text, const TextStyle& style)
        : font(openFont(style.face)), scale(style.size / hb_face_get_upem(hb_font_get_face(font.get()))) {
        const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
        hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(font.get(), buffer.get(), nullptr, 0);
        const unsigned count = hb_buffer_get_length(buffer.get());
        const std::span infos(hb_buffer_get_glyph_infos(buffer.get(), nullptr), count);
        const std::span places(hb_buffer_get_glyph_positions(buffer.get(), nullptr), count);
        for (unsigned i = 0; i < count; ++i) {
            // Tracking comes in picture units: 0.6 at a scale of 0.012 adds 50 font units. It goes
            // before each glyph but the first, so none trails the text.
            if (i > 0) width += style.tracking / scale;
            // After shaping, codepoint holds a glyph index, no longer a character.
            glyphs.push_back({infos[i].codepoint, width + places[i].x_offset});
            width += places[i].x_advance;
        }
    }

    // The top of a flat-headed H above the baseline, in font units.
    double capHeight() const {
        hb_codepoint_t capital = 0;
        hb_glyph_extents_t extents{};
        hb_font_get_nominal_glyph(font.get(), 'H', &capital);
        hb_font_get_glyph_extents(font.get(), capital, &extents);
        return extents.y_bearing;
    }

    // Must stay ahead of scale, whose initialiser reads the font.
    Owned<hb_font_t> font;
    double scale;
    double width = 0;
    std::vector<Glyph> glyphs;
};

/// Turns a Cairo path function into the callback that HarfBuzz expects.
template <auto Trace, typename... Coordinates>
void relay(hb_draw_funcs_t* /*pen*/, void* cr, hb_draw_state_t* /*state*/, Coordinates... coordinates,
           void* /*user*/) {
    Trace(static_cast<cairo_t*>(cr), coordinates...);
}

// No quadratic callback is set: HarfBuzz then turns such curves into cubics, which Cairo can draw.
Owned<hb_draw_funcs_t> cairoPen() {
    Owned<hb_draw_funcs_t> pen(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(pen.get(), relay<cairo_move_to, float, float>, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen.get(), relay<cairo_line_to, float, float>, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(
        pen.get(), relay<cairo_curve_to, float, float, float, float, float, float>, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(pen.get(), relay<cairo_close_path>, nullptr, nullptr);
    return pen;
}

}  // namespace

void lettering(cairo_t* cr, std::string_view text, Vec2 at, const TextStyle& style) {
    const Line line(text, style);
    const Owned<hb_draw_funcs_t> pen = cairoPen();
    // Left, Centre and Right count as 0, 1 and 2, so a width of 1000 starts at 0, -500 or -1000.
    const double start = -line.width * static_cast<int>(style.align) / 2;
    // Fonts have y upward, hence the negative scale. The slant moves points right in proportion to
    // their height.
    const cairo_matrix_t fontToPicture{line.scale, 0, style.slant * line.scale, -line.scale, at.x, at.y};
    for (const auto& [id, x] : line.glyphs) {
        // Restoring undoes the transform but keeps the path, so the outlines gather for one later
        // fill or stroke.
        const Saved saved(cr);
        cairo_transform(cr, &fontToPicture);
        // Centres the capitals on the origin before the slant applies, so the shear pivots halfway
        // up them.
        cairo_translate(cr, start + x, -line.capHeight() / 2);
#if HB_VERSION_ATLEAST(7, 0, 0)
        hb_font_draw_glyph(line.font.get(), id, pen.get(), cr);
#else
        hb_font_get_glyph_shape(line.font.get(), id, pen.get(), cr);
#endif
    }
}

// The sum of the advances and tracking, not the inked extent; slant does not count.
double letteringWidth(std::string_view text, const TextStyle& style) {
    const Line line(text, style);
    return line.width * line.scale;
}

}  // namespace skyclash::art
