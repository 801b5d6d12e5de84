// A frame's picture as a list of commands, back to front. The simulation fills it; the platform paints it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/assets.h"
#include "runtime/colour.h"

namespace skyclash {

/// Scaled, then turned about its origin, then placed.
struct SpriteDraw {
    Sprite sprite = nullptr;
    Vec2 position;
    int frame = 0;
    Vec2 scale{1, 1};
    double angle = 0;
    Colour tint = colours::white;
    double alpha = 1;
};

struct RectangleDraw {
    Box area;
    Colour colour;
    double alpha = 1;
};

struct CircleDraw {
    Vec2 centre;
    double radius = 0;
    Colour colour;
    double alpha = 1;
};

enum class Align { Left, Centre, Right };

struct TextStyle {
    const Font* font = nullptr;
    Colour colour = colours::white;
    Align align = Align::Left;
};

/// One line. `position` is on its top edge; `Canvas::textOf` gives its characters (UTF-8).
struct TextDraw {
    Vec2 position;
    TextStyle style;
    std::size_t start = 0;
    std::size_t length = 0;
};

using DrawCommand = std::variant<SpriteDraw, RectangleDraw, CircleDraw, TextDraw>;

/// A bar that fills from `from.x` toward `to.x`, whichever way that is.
struct HealthBar {
    Vec2 from;
    Vec2 to;
    Colour empty;
    Colour full;
    bool background = true;
    bool border = false;
};

/// One layer of the picture. It keeps its memory from frame to frame.
class Canvas {
public:
    Canvas();

    /// Draws nothing for a null sprite. A frame past the last one wraps around.
    void sprite(SpriteDraw draw);
    void rectangle(const RectangleDraw& draw) { commands_.emplace_back(draw); }
    void circle(const CircleDraw& draw) { commands_.emplace_back(draw); }
    void healthBar(const HealthBar& bar, double percent);

    /// Writes one line made of texts and numbers. A number that is not whole gets two decimals.
    template <typename... Pieces>
    void text(Vec2 position, const TextStyle& style, const Pieces&... pieces) {
        const std::size_t start = characters_.size();
        (append(pieces), ...);
        commands_.emplace_back(TextDraw{position, style, start, characters_.size() - start});
    }

    void clear();
    std::span<const DrawCommand> commands() const { return commands_; }
    std::string_view textOf(const TextDraw& draw) const {
        return std::string_view(characters_).substr(draw.start, draw.length);
    }

private:
    void append(std::string_view piece) { characters_ += piece; }
    void append(double number);

    std::vector<DrawCommand> commands_;
    std::string characters_;
};

struct DrawList {
    Canvas room;           ///< In room coordinates, seen through the view.
    Box view;              ///< Stretched to fill the picture.
    double viewAngle = 0;  ///< The room turns by this about the view's centre.
    Canvas gui;            ///< Over the room; (0, 0) to `guiSize` fills the picture.
    Vec2 guiSize;

    /// The atlases that this room, and any room kept for later, will draw from. The others can go.
    std::vector<std::string_view> atlases;
    /// Counts the rooms entered. `atlases` changes only when this does.
    int roomsEntered = 0;
};

}  // namespace skyclash
