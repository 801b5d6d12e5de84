// Gathers triangles, and hands all those in a row that share a texture to SDL in one call.
#pragma once

#include <vector>

#include "platform/graphics/pictures.h"
#include "platform/graphics/transform.h"
#include "runtime/colour.h"

namespace skyclash {

/// A part of a page, and the quad around an origin that it covers.
struct Cel {
    const Page* page = nullptr;  ///< Null for a blank.
    SDL_Rect texels{};
    Box quad;
};

struct Ink {
    Colour colour;
    double alpha = 1;
};

/// Every transform here leads to the window's pixels.
class Batch {
public:
    explicit Batch(SDL_Renderer* renderer);

    void cel(const Cel& cel, const Transform& transform, Ink tint);
    void rectangle(const Box& area, const Transform& transform, Ink ink);
    /// A filled circle whose edge fades over one pixel.
    void circle(Vec2 centre, double radius, const Transform& transform, Ink ink);

    /// Must be called before a page in use changes or goes, and at the end of a picture.
    void flush();

private:
    void use(const Page* page, Ink ink);
    void quad(const Box& area, const Transform& transform, SDL_Color colour, const Box& onPage);
    void vertex(Vec2 position, SDL_Color colour, Vec2 onPage = {});
    int nextIndex() const { return static_cast<int>(vertices_.size()); }

    SDL_Renderer* renderer_;
    const Page* page_ = nullptr;
    bool faded_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace skyclash
