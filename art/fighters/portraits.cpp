// Frames a fighter's showpiece pose as a tile, as a portrait, or from head to foot.
#include "art/fighters/portraits.h"

#include "art/fighters/characters.h"
#include "art/paint/paint.h"
#include "common/sprites.h"

namespace skyclash::art {
namespace {

// The gallery stores a density beside each painter: 3 for the face tiles, 2 for the portraits and
// the customisation's figure.
constexpr double menuDensity = 2;
constexpr double tileDensity = 3;
/// The fighters are drawn for the fight's stretched view; the menus give them most of that height too.
constexpr Vec2 stature{1, 1.07};
constexpr Colour lockedTone = rgb(0x0e0a1e);
constexpr Colour lockedEdge = rgb(0xb4a4f4);

/// Paints the fighter enlarged, with the centre of its head at `where`.
void paintCloseUp(cairo_t* cr, const FigureLook& look, Vec2 where, double zoom) {
    // The head is measured on a skeleton in the portrait pose, which must be the pose that
    // paintFigure draws under the name "Portrait", or the face would miss its mark.
    const Character& character = characterOf(look.set);
    const Vec2 head = Skeleton(character.style.portrait, character.build).head.place({});
    const Saved saved(cr, where, 0, stature * zoom);
    // This comes after the scaling, so it counts in the figure's own units and brings the head to
    // the origin, which Saved has put at `where`. At a zoom of 2.7, a point 10 units below the
    // head lands 10 * 2.7 * 1.07, or about 28.9, below `where`.
    cairo_translate(cr, -head.x, -head.y);
    paintFigure(cr, look, "Portrait");
}

// Erases what is already painted, from nothing at `from` to everything at `to`. Only the alpha of
// the brush counts under this operator, not its black.
void fadeOut(cairo_t* cr, Vec2 from, Vec2 to) {
    const Saved saved(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    Brush::linear(from, to, {{0, faded(black, 0)}, {1, black}}).use(cr);
    cairo_paint(cr);
}

// Colours only what is already painted and leaves its alpha alone, so empty ground around the
// figure stays empty. Saved puts the operator back.
void tint(cairo_t* cr, const Brush& brush) {
    const Saved saved(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    brush.use(cr);
    cairo_paint(cr);
}

// Where the centre of the head goes in the portrait, and how far the figure is enlarged. These
// defaults serve the sets that have no row below.
struct Framing {
    Vec2 head{-6, -28};
    double zoom = 4.3;
};

/// Whoever wears more on the head or the back stands further off. A set without a row gets the default.
constexpr auto framings = std::to_array<std::pair<std::string_view, Framing>>({
    {"Base", {{-10, -24}, 4.3}},
    {"Boss1", {{-18, -20}, 3.9}},
    {"Boss2", {{-10, -14}, 4.1}},
    {"Quenthar", {{-10, -12}, 3.9}},
    {"Rogue", {{-14, -36}, 4.3}},
    {"FinalBoss", {{-2, -36}, 3.7}},
    {"Telay", {{4, -34}, 4.1}},
});

// Compares each row with those after it, at compile time. framingOf stops at the first match, so a
// second row for a set would be silently ignored.
consteval bool framesEachSetOnce() {
    for (std::size_t row = 0; row < framings.size(); ++row) {
        for (std::size_t later = row + 1; later < framings.size(); ++later) {
            if (framings.at(row).first == framings.at(later).first) return false;
        }
    }
    return true;
}
static_assert(framesEachSetOnce(), "a figure set has two rows in the portraits' framings: keep one");

// The name must match exactly. "Boss2" gives a head at {-10, -14} and a zoom of 4.1; an unknown
// set gives {-6, -28} and 4.3.
Framing framingOf(std::string_view set) {
    const auto found = std::ranges::find(framings, set, &std::pair<std::string_view, Framing>::first);
    return found == framings.end() ? Framing{} : found->second;
}

Painter portrait(const FigureLook& look, bool locked) {
    // The look is captured by value, because the painter is kept in the gallery and runs after the
    // caller's look is gone.
    return [=](cairo_t* cr, const SpriteInfo& sprite, int) {
        const Box& frame = sprite.bounds;
        const Framing framing = framingOf(look.set);
        const Colour accent = locked ? lockedEdge : characterOf(look.set).accent;
        // A locked fighter gets a thinner halo, but at full strength, to set the dark silhouette
        // off.
        haloed(cr, locked ? 3 : 6, faded(accent, locked ? 1 : 0.8), [&] {
            paintCloseUp(cr, look, framing.head, framing.zoom);
            // The light falls on the face, and the rest sinks into shadow.
            tint(cr, Brush::radial(framing.head + Vec2{-30, -10}, 190,
                                   {{0.35, faded(deepViolet, 0)}, {1, faded(deepViolet, 0.45)}}));
            // Both colours are opaque, so this covers the face and the shading beneath it and
            // leaves a silhouette. It has to come after them.
            if (locked)
                tint(cr, Brush::linear({0, frame.top}, {0, frame.bottom},
                                       {{0, mix(lockedTone, lockedEdge, 0.2)}, {1, lockedTone}}));
        });
        // The fades follow the halo so that they take it away too. At the bottom the picture thins
        // out over 24 units and is gone 2 units before the edge; the right side takes 10 units and
        // the top 8. The left side is not faded.
        fadeOut(cr, {0, frame.bottom - 26}, {0, frame.bottom - 2});
        fadeOut(cr, {frame.right - 12, 0}, {frame.right - 2, 0});
        fadeOut(cr, {0, frame.top + 10}, {0, frame.top + 2});
    };
}

void paintTile(cairo_t* cr, const Box& bounds, Colour accent, const Drawing& drawSubject) {
    constexpr double corner = 7;
    // The inset of 3 on each side leaves room for the frame, whose widest stroke reaches 2.1
    // beyond the window. The window is centred on the origin, so the bounds must be too.
    const Box window = Box::centred(bounds.width() - 6, bounds.height() - 6);
    {
        // The scope ends the clip before the frame is drawn, or the outer half of its strokes
        // would be cut off.
        const Saved saved(cr);
        roundedBox(cr, window, corner);
        // Preserving the path lets the fill below use the same rounded box.
        cairo_clip_preserve(cr);
        fill(cr, Brush::radial({-8, -10}, 52, {{0, shadowOf(accent, 0.15)}, {1, shadowOf(accent, 0.9)}}));
        // Two parallel bands of light, 14 units tall and 3 units tall with a gap of 5, share one
        // fill behind the subject.
        polygon(cr, {{-30, 14}, {30, -22}, {30, -8}, {-30, 28}});
        polygon(cr, {{-30, 6}, {30, -30}, {30, -27}, {-30, 9}});
        fill(cr, faded(white, 0.13));
        drawSubject();
    }
    roundedBox(cr, window, corner);
    stroke(cr, ink, 4.2);
    // The narrower stroke lies over the ink and leaves 1.2 units of it showing on either side.
    roundedBox(cr, window, corner);
    stroke(cr, Brush::linear({0, window.top}, {0, window.bottom}, {{0, lighter(accent, 0.8)}, {1, accent}}),
           1.8);
}

// The tiles bypass framings: each head is centred at {0, 1} with one zoom, so the faces line up in
// the menu.
Painter tile(const FigureLook& look) {
    return [=](cairo_t* cr, const SpriteInfo& sprite, int) {
        paintTile(cr, sprite.bounds, characterOf(look.set).accent, [&] {
            paintCloseUp(cr, look, {0, 1}, 2.7);
        });
    };
}

void paintLockedTile(cairo_t* cr, const SpriteInfo& sprite, int /*frame*/) {
    constexpr Colour steel = rgb(0xb4aed4);
    paintTile(cr, sprite.bounds, rgb(0x585078), [cr, steel] {
        // The shackle comes first so that the lock's body, whose top is at -3, hides its ends at
        // -2. Thickening turns the line into a shape that can be filled and outlined.
        trace(cr, thickened(flatten("M -7 -2 L -7 -8 C -7 -18 7 -18 7 -8 L 7 -2"), 3.4, Nib::Even));
        fillOutlined(cr, shadowOf(steel, 0.2), 1.3);
        roundedBox(cr, {-12, -3, 12, 16}, 3.5);
        fillOutlined(cr, Brush::linear({-8, -3}, {8, 16}, {{0, lighter(steel, 0.4)}, {1, shadowOf(steel)}}),
                     1.3);
        trace(cr, flatten(oval({0, 4}, {2.8, 2.8}) + "M -1 5 L 1 5 2 12 -2 12 Z"));
        fill(cr, ink);
    });
}

// Paints one layer by itself. Body, hair and clothes are separate pictures that fit together only
// because they share this place, zoom and Idle frame.
Painter showcase(const FigureLook& look, Layer layer) {
    return [=](cairo_t* cr, const SpriteInfo&, int) {
        constexpr double zoom = 2.65;
        const Saved saved(cr, {-8, 22}, 0, stature * zoom);
        paintCharacter(cr, look, "Idle", 0, layer);
    };
}

// Drops the painter without a word when the sprite catalogue lacks the name, so callers may offer
// every combination.
void addIfListed(Gallery& gallery, const std::string& name, Painter painter, double density) {
    const auto catalog = spriteCatalog();
    if (std::ranges::find(catalog, name, &SpriteInfo::name) != catalog.end())
        gallery[name] = {std::move(painter), density};
}

void addDefaultFighter(Gallery& gallery) {
    constexpr int hairStyles = 4;
    constexpr int outfits = 3;
    // Both loops run one step past the wardrobe, which makes 5 by 4 tiles. In the extra step the
    // remainder wraps to 0 and the quotient adds 1 to the form: hair 4 with clothes 1 gives hair
    // 0, clothes 1, form 1, and hair 4 with clothes 3 gives form 2.
    for (int hair = 0; hair <= hairStyles; ++hair) {
        for (int clothes = 0; clothes <= outfits; ++clothes) {
            // The tiles go one further than the wardrobe does; those show him transformed.
            const FigureLook look{.hair = hair % hairStyles,
                                  .clothes = clothes % outfits,
                                  .form = hair / hairStyles + clothes / outfits};
            const std::string name = "Hair" + std::to_string(hair) + "Ropa" + std::to_string(clothes);
            gallery[name + "Face"] = {tile(look), tileDensity};
            addIfListed(gallery, name + "Portrait", portrait(look, false), menuDensity);
        }
    }
    gallery["EstoBody"] = {showcase({}, Layer::Body), menuDensity};
    // Numbering starts at 1 here and for the clothes below: the pieces numbered 0 get no picture
    // of their own.
    for (int hair = 1; hair < hairStyles; ++hair)
        gallery["EstoHair" + std::to_string(hair)] = {showcase({.hair = hair}, Layer::Hair), menuDensity};
    for (int clothes = 1; clothes < outfits; ++clothes) {
        gallery["EstoRopa" + std::to_string(clothes)] = {showcase({.clothes = clothes}, Layer::Clothes),
                                                         menuDensity};
    }
}

}  // namespace

void addPortraitArt(Gallery& gallery) {
    for (const Character& character : characters()) {
        // Only a character's first set gets menu pictures. Each character needs at least one,
        // since front on an empty list is undefined.
        const FigureLook look{.set = std::string(character.sets.front())};
        addIfListed(gallery, look.set + "Face", tile(look), tileDensity);
        addIfListed(gallery, look.set + "Portrait", portrait(look, false), menuDensity);
        addIfListed(gallery, look.set + "PortraitLocked", portrait(look, true), menuDensity);
    }
    gallery["LockedFace"] = {paintLockedTile, tileDensity};
    addDefaultFighter(gallery);
}

}  // namespace skyclash::art
