// Paints frames on all cores, trims them and looks for the mistakes that a machine can see.
#include "art/baker/painting.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "art/baker/parallel.h"

namespace skyclash::art {
namespace {

/// The tail of a glow may reach the frame's edge: nobody can see where so little alpha ends.
constexpr int unseenAlpha = 6;

/// The texels from (left, top) up to, but without, (right, bottom).
struct Extent {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Comparing left and right is enough, because extentAbove sets all four sides as soon as it
    // finds one texel.
    bool empty() const { return left >= right; }
};

// The extent starts inside out, so the first texel found sets every side: one at (3, 5) gives {3,
// 5, 4, 6}. Rows are read downward, so the latest hit gives the bottom. A texel whose alpha equals
// the limit does not count.
Extent extentAbove(const Image& image, int alpha) {
    Extent extent{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.alphaAt(x, y) <= alpha) continue;
            extent = {std::min(extent.left, x), std::min(extent.top, y), std::max(extent.right, x + 1),
                      y + 1};
        }
    }
    return extent;
}

Cel trim(const Image& image, const Box& bounds) {
    // The limit is 0 here, not unseenAlpha, so the faint tail of a glow stays in the picture
    // although inspect ignores it.
    const Extent seen = extentAbove(image, 0);
    if (seen.empty()) return {};
    // One clear texel stays on every side, so that filtering fades the edge instead of the quad cutting it.
    const Extent kept{std::max(seen.left - 1, 0), std::max(seen.top - 1, 0),
                      std::min(seen.right + 1, image.width), std::min(seen.bottom + 1, image.height)};
    // Maps a texel's edge, not its centre, to world pixels. With bounds from -20 to 20 and an
    // image 60 texels wide, edge 15 lands at -10 and edge 60 at 20. The quad thus matches the kept
    // texels exactly.
    const auto worldX = [&](int x) { return bounds.left + bounds.width() * x / image.width; };
    const auto worldY = [&](int y) { return bounds.top + bounds.height() * y / image.height; };
    Cel cel{Image(kept.right - kept.left, kept.bottom - kept.top),
            {worldX(kept.left), worldY(kept.top), worldX(kept.right), worldY(kept.bottom)}};
    for (int y = 0; y < cel.image.height; ++y) {
        for (int x = 0; x < cel.image.width; ++x) cel.image.at(x, y) = image.at(kept.left + x, kept.top + y);
    }
    return cel;
}

/// Whether a texel that can be seen lies outside all of the sprite's opaque parts, which tell the game what
/// the picture hides.
bool showsOutsideItsParts(const Image& image, const SpriteInfo& sprite) {
    // A sprite that declares no opaque parts promises nothing, so there is nothing to check.
    if (sprite.opaque.empty()) return false;
    const Box& frame = sprite.bounds;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.alphaAt(x, y) <= unseenAlpha) continue;
            const Box texel = Box::at(frame.left + frame.width() * x / image.width,
                                      frame.top + frame.height() * y / image.height,
                                      frame.width() / image.width, frame.height() / image.height);
            // Overlapping one part is enough, so a texel that straddles a part's border passes.
            if (std::ranges::none_of(sprite.opaque, [&](const Box& part) { return part.overlaps(texel); })) {
                return true;
            }
        }
    }
    return false;
}

/// What is wrong with the frame, or nothing.
std::string inspect(const Image& image, const SpriteInfo& sprite, const Artwork& artwork) {
    const Extent seen = extentAbove(image, unseenAlpha);
    // This has to come before the edge checks: the inside-out extent of a blank frame touches no
    // edge and would pass them all.
    if (seen.empty()) return artwork.mayBeBlank ? "" : "is blank";
    if (showsOutsideItsParts(image, sprite)) return "shows outside its opaque parts";
    // Art that fills its frame may touch the edges, but it still has to keep to its opaque parts.
    if (artwork.fillsFrame) return "";
    if (seen.left == 0) return "is cut off on the left";
    if (seen.top == 0) return "is cut off at the top";
    if (seen.right == image.width) return "is cut off on the right";
    if (seen.bottom == image.height) return "is cut off at the bottom";
    return "";
}

int texelsAcross(double worldPixels, const Artwork& artwork) {
    return static_cast<int>(std::ceil(worldPixels * artwork.density));
}

}  // namespace

Faults findUnmatched(std::span<const SpriteInfo> catalog, const Gallery& gallery) {
    Faults faults;
    std::set<std::string> pictured;
    for (const SpriteInfo& sprite : catalog) {
        // Such a sprite needs no painter. If it has one all the same, the second loop reports it,
        // since its name is not in the set.
        if (sprite.atlas.empty()) continue;
        pictured.insert(sprite.name);
        if (!gallery.contains(sprite.name)) faults.push_back(sprite.name + " has no art");
    }
    for (const auto& [name, artwork] : gallery) {
        if (!pictured.contains(name)) faults.push_back(name + " has art but no picture in the catalog");
    }
    return faults;
}

Image paintFrame(const SpriteInfo& sprite, const Artwork& artwork, int frame, int width, int height) {
    Image image(width, height);
    const Context cr = image.context();
    // Cairo applies the latest transformation first, so points are moved by the bounds' corner and
    // then scaled. With bounds from -20 to 20 and a width of 60, -20 lands at 0 and 20 at 60.
    // Swapping the calls would leave the offset unscaled.
    cairo_scale(cr.get(), width / sprite.bounds.width(), height / sprite.bounds.height());
    cairo_translate(cr.get(), -sprite.bounds.left, -sprite.bounds.top);
    artwork.paint(cr.get(), sprite, frame);
    // A Cairo context keeps its first error and ignores later drawing, so one check after the
    // painter covers all of its calls.
    if (const cairo_status_t status = cairo_status(cr.get()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(sprite.name + ": " + cairo_status_to_string(status));
    }
    return image;
}

std::vector<Painting> paintAll(std::span<const Sprite> sprites, const Gallery& gallery, Faults& faults) {
    struct Job {
        // An index, because the list of paintings still grows while jobs are added and a pointer
        // into it could dangle.
        std::size_t painting;
        int frame;
        std::string fault;
    };
    std::vector<Painting> paintings;
    std::vector<Job> jobs;
    for (const Sprite sprite : sprites) {
        // Sprites without a painter are skipped without a fault, so the result can be shorter than
        // the input; findUnmatched is what names them.
        if (!gallery.contains(sprite->name)) continue;
        // The current size is the index of the painting that the next line adds, so the jobs must
        // be listed before it.
        for (int frame = 0; frame < sprite->frames; ++frame) jobs.push_back({paintings.size(), frame});
        // The cels get their full number here, so each job can later assign its own element
        // without a lock. Neither vector may grow once the jobs run.
        paintings.push_back({sprite, std::vector<Cel>(sprite->frames)});
    }
    inParallel(jobs.size(), [&](std::size_t i) {
        Job& job = jobs[i];
        auto& [sprite, cels] = paintings[job.painting];
        const Artwork& artwork = gallery.at(sprite->name);
        const Image image =
            paintFrame(*sprite, artwork, job.frame, texelsAcross(sprite->bounds.width(), artwork),
                       texelsAcross(sprite->bounds.height(), artwork));
        // The inspection needs the whole frame: after trimming, it could no longer tell whether
        // the art touches the frame's edge.
        job.fault = inspect(image, *sprite, artwork);
        cels[job.frame] = trim(image, sprite->bounds);
    });
    // Faults are gathered only after all jobs are done, so they come in sprite and frame order
    // however the threads ran. Frames with faults stay in the result.
    for (const auto& [painting, frame, fault] : jobs) {
        if (fault.empty()) continue;
        faults.push_back(paintings[painting].sprite->name + " frame " + std::to_string(frame) + " " + fault);
    }
    return paintings;
}

}  // namespace skyclash::art
