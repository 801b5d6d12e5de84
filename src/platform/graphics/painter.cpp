// Maps the room and the GUI layer onto the letterboxed picture, and draws their commands in order.
#include "platform/graphics/painter.h"

#include <utility>

#include "runtime/view.h"

namespace skyclash {

// Turns one draw list into pixels: paint fits the room's view and the GUI onto the same
// letterboxed picture, paintLayer sends each command to the draw overload for its type, and those
// feed one shared batch, directly or through the typesetter. The batch must be built before the
// typesetter, whose constructor already flushes it.
Painter::Painter(Window& window, const std::filesystem::path& assets, Typefaces& faces, DebugLog& log,
                 AtlasDecoding early)
    : window_(window),
      batch_(window.renderer()),
      atlases_(window.renderer(), assets / "atlases", log, std::move(early)),
      typesetter_(window.renderer(), batch_, faces) {}

void Painter::paint(const DrawList& list) {
    // This comes before anything is queued, and the last paint ended with a flush, so no waiting
    // triangle uses a page that goes.
    if (std::exchange(roomsEntered_, list.roomsEntered) != list.roomsEntered) atlases_.keepOnly(list.atlases);

    const Box picture = letterbox(portSize, window_.sizeInPixels());
    const SDL_Rect clip = wholePixels(picture);
    window_.clear();
    SDL_RenderSetClipRect(window_.renderer(), &clip);
    paintLayer(list.room, Transform::fitting(list.view, picture, list.viewAngle));
    paintLayer(list.gui, Transform::fitting({0, 0, list.guiSize.x, list.guiSize.y}, picture));
    // Triangles still waiting must be drawn while the clip holds, or they could spill onto the
    // black bars.
    batch_.flush();
    SDL_RenderSetClipRect(window_.renderer(), nullptr);
}

void Painter::paintLayer(const Canvas& canvas, const Transform& layer) {
    for (const DrawCommand& command : canvas.commands()) {
        std::visit([&](const auto& each) { draw(each, canvas, layer); }, command);
    }
}

void Painter::draw(const SpriteDraw& command, const Canvas& /*canvas*/, const Transform& layer) {
    // A sprite without an atlas draws nothing, and atlases_ is not asked for it.
    if (command.sprite->atlas.empty()) return;
    batch_.cel(atlases_.cel(*command.sprite, command.frame),
               layer.after(Transform::placing(command.position, command.scale, command.angle)),
               {command.tint, command.alpha});
}

void Painter::draw(const RectangleDraw& command, const Canvas& /*canvas*/, const Transform& layer) {
    batch_.rectangle(command.area, layer, {command.colour, command.alpha});
}

void Painter::draw(const CircleDraw& command, const Canvas& /*canvas*/, const Transform& layer) {
    batch_.circle(command.centre, command.radius, layer, {command.colour, command.alpha});
}

void Painter::draw(const TextDraw& command, const Canvas& canvas, const Transform& layer) {
    typesetter_.write(canvas.textOf(command), command.position, command.style, layer);
}

}  // namespace skyclash
