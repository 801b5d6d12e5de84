// Lays frames out in rows, like words on a page, and draws them under their names.
#include "art/baker/contact_sheet.h"

#include <cmath>

#include "art/paint/paint.h"

namespace skyclash::art {
namespace {

constexpr double gap = 6;
// The gap and the caption are measured in sheet pixels and do not grow with the zoom.
constexpr double captionHeight = 16;
constexpr TextStyle captionStyle{.face = Typeface::PlayBold, .size = 12, .align = Align::Left};

// One frame of a group of layers. The corner is the top left of the whole cell, caption included,
// and the origin is where the sprites' own origin lands; both are in sheet pixels.
struct Cell {
    std::span<const Painting> layers;
    int frame = 0;
    Vec2 corner;
    Vec2 origin;
};

struct Layout {
    std::vector<Cell> cells;
    Vec2 size;
};

/// The box around the origin and every frame of every layer.
Box reachOf(std::span<const Painting> layers) {
    Box reach;
    for (const Painting& layer : layers) {
        for (const auto& [image, quad] : layer.cels) {
            reach = {std::min(reach.left, quad.left), std::min(reach.top, quad.top),
                     std::max(reach.right, quad.right), std::max(reach.bottom, quad.bottom)};
        }
    }
    return reach;
}

// Fills rows from left to right. The first layer's frame count decides how many cells a group
// gets, and all cells of a group have the same size, so an animation does not jump between them.
Layout layOut(std::span<const Painting> paintings, const SheetOptions& options) {
    Layout layout;
    Vec2 corner{gap, gap};
    // Stacking makes one group of all the paintings. Without paintings the step would be 0, but
    // then the loop does not run.
    const std::size_t depth = options.stacked ? paintings.size() : 1;
    for (std::size_t first = 0; first < paintings.size(); first += depth) {
        const auto layers = paintings.subspan(first, depth);
        const Box reach = reachOf(layers);
        // A reach of 40 x 30 at zoom 2 gives a cell of 86 x 82: 80 + 6 across, and 60 + 6 + 16
        // down.
        const Vec2 size = Vec2{reach.width(), reach.height()} * options.zoom + Vec2{gap, gap + captionHeight};
        for (int frame = 0; frame < layers[0].sprite->frames; frame += options.every) {
            // The first cell of a row never wraps, so one that is wider than the sheet still finds
            // a place. The height so far includes the tallest cell above, so the new row starts
            // clear of it.
            if (corner.x > gap && corner.x + size.x > options.width) corner = {gap, layout.size.y};
            // The reach includes the origin, so its left and top are at most 0, and subtracting
            // them moves the origin into the cell: a left of -20 at zoom 2 puts it 40 pixels from
            // the corner.
            const Vec2 origin = corner + Vec2{0, captionHeight} - Vec2{reach.left, reach.top} * options.zoom;
            layout.cells.push_back({layers, frame, corner, {std::round(origin.x), std::round(origin.y)}});
            corner.x += size.x;
            layout.size = {std::max(layout.size.x, corner.x), std::max(layout.size.y, corner.y + size.y)};
        }
    }
    return layout;
}

// The cel is a copy because surface() needs an image that is not const.
void drawCel(cairo_t* cr, Cel cel, bool silhouette) {
    // A blank cel has no width or height to divide by below.
    if (cel.image.texels.empty()) return;
    // World pixels per texel. Used as the scale, it makes the image fill its quad: 80 texels
    // across a quad of 40 give 0.5.
    const Vec2 texel{cel.quad.width() / cel.image.width, cel.quad.height() / cel.image.height};
    const Saved saved(cr, {cel.quad.left, cel.quad.top}, 0, texel);
    if (silhouette) {
        Brush(black).use(cr);
        // Only the alpha of the surface counts here, and the colour comes from the brush.
        cairo_mask_surface(cr, cel.image.surface().get(), 0, 0);
        return;
    }
    cairo_set_source_surface(cr, cel.image.surface().get(), 0, 0);
    cairo_paint(cr);
}

void markOrigin(cairo_t* cr, const Mask& mask, double lineWidth) {
    circle(cr, {}, 2 * lineWidth);
    if (mask.shape == Mask::Shape::Box) rectangle(cr, mask.extent);
    if (mask.shape == Mask::Shape::Circle) circle(cr, {}, mask.extent.right);
    stroke(cr, rgb(0xff00ff), lineWidth);
}

void drawCell(cairo_t* cr, const Cell& cell, const SheetOptions& options) {
    // Layouts start each group at frame 0, so every group is named once, after its first layer.
    // The name is drawn before the zoom applies.
    if (cell.frame == 0) {
        lettering(cr, cell.layers[0].sprite->name, cell.corner + Vec2{0, captionHeight / 2}, captionStyle);
        fillOutlined(cr, white, 1);
    }
    const Saved saved(cr, cell.origin, 0, {options.zoom, options.zoom});
    for (const auto& [sprite, cels] : cell.layers) {
        // A layer with fewer frames than the first starts over: in a layer of 4, frame 5 shows its
        // frame 1.
        drawCel(cr, cels[cell.frame % cels.size()], options.silhouettes);
        // Dividing by the zoom keeps the line one sheet pixel wide.
        if (options.origins) markOrigin(cr, sprite->mask, 1 / options.zoom);
    }
}

}  // namespace

Image contactSheet(std::span<const Painting> paintings, const SheetOptions& options) {
    const Layout layout = layOut(paintings, options);
    Image sheet(static_cast<int>(layout.size.x), static_cast<int>(layout.size.y));
    const Context cr = sheet.context();
    Brush(options.ground).use(cr.get());
    cairo_paint(cr.get());
    for (const Cell& cell : layout.cells) drawCell(cr.get(), cell, options);
    return sheet;
}

}  // namespace skyclash::art
