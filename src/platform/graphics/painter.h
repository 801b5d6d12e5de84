// Paints a draw list in the window.
#pragma once

#include <filesystem>

#include "platform/graphics/atlases.h"
#include "platform/graphics/typesetter.h"
#include "platform/window.h"
#include "runtime/draw_list.h"

namespace skyclash {

/// Throws PlatformError when an asset turns out to be missing or damaged.
class Painter {
public:
    /// The first atlases that are asked for may be decoding already in `early`.
    Painter(Window& window, const std::filesystem::path& assets, Typefaces& faces, DebugLog& log,
            AtlasDecoding early = {});

    /// Paints the whole window, black bars included. Presenting it is the caller's business.
    void paint(const DrawList& list);

    /// Goes up whenever a `paint` has spent time on loading.
    int loads() const { return atlases_.loads(); }

private:
    void paintLayer(const Canvas& canvas, const Transform& layer);
    void draw(const SpriteDraw& command, const Canvas& canvas, const Transform& layer);
    void draw(const RectangleDraw& command, const Canvas& canvas, const Transform& layer);
    void draw(const CircleDraw& command, const Canvas& canvas, const Transform& layer);
    void draw(const TextDraw& command, const Canvas& canvas, const Transform& layer);

    Window& window_;
    Batch batch_;
    Atlases atlases_;
    Typesetter typesetter_;
    int roomsEntered_ = 0;
};

}  // namespace skyclash
