// Turns cels, rectangles and circles into coloured triangles.
#include "platform/graphics/batch.h"

#include <algorithm>
#include <cmath>

namespace skyclash {
namespace {

// More than any run of one texture needs, so that drawing never allocates.
constexpr std::size_t roomForVertices = 4096;

// The error of a polygon grows with the radius and falls with the square of its sides. These keep it
// under a quarter of a pixel.
constexpr double sidesPerRootOfRadius = 4.5;
// A radius of 100 pixels gives 4.5 * 10 = 45 sides. The lower limit takes over below a radius of
// about 3.2 pixels, the upper one above about 3236.
constexpr double fewestSides = 8;
constexpr double mostSides = 256;
constexpr double fullTurn = 360;

// A red of 200 at alpha 0.5 becomes 100 when premultiplied and stays 200 when straight; the alpha
// byte is 128 in both.
SDL_Color vertexColour(Ink ink, Alpha kind) {
    const double alpha = std::clamp(ink.alpha, 0.0, 1.0);
    const double weight = kind == Alpha::Premultiplied ? alpha : 1;
    const auto byte = [](double value) { return static_cast<Uint8>(std::lround(value)); };
    return {byte(ink.colour.red * weight), byte(ink.colour.green * weight), byte(ink.colour.blue * weight),
            byte(SDL_ALPHA_OPAQUE * alpha)};
}

// SDL's software renderer copies any upright rectangle as it lies on the page, losing a quarter turn. A slant
// far too small to see sends it down the general path.
Transform neverSideways(Transform transform) {
    constexpr double slant = 0.001;
    // A quarter turn has an x of about 0 here. Raised to 0.001, it shifts the far edge of a quad
    // 100 wide by a tenth of a pixel.
    if (std::abs(transform.xAxis.x) < slant) transform.xAxis.x = slant;
    return transform;
}

SDL_FPoint narrowed(Vec2 point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace

Batch::Batch(SDL_Renderer* renderer) : renderer_(renderer) {
    vertices_.reserve(roomForVertices);
    indices_.reserve(4 * roomForVertices);
}

void Batch::cel(const Cel& cel, const Transform& transform, Ink tint) {
    if (cel.page == nullptr || tint.alpha <= 0) return;
    const double width = cel.page->size.x;
    const double height = cel.page->size.y;
    const auto [x, y, w, h] = cel.texels;
    use(cel.page, tint);
    // Texture coordinates are fractions of the page: texels from 64 to 96 on a page 256 wide
    // become 0.25 to 0.375.
    quad(cel.quad, neverSideways(transform), vertexColour(tint, cel.page->alpha),
         {x / width, y / height, (x + w) / width, (y + h) / height});
}

void Batch::rectangle(const Box& area, const Transform& transform, Ink ink) {
    use(nullptr, ink);
    quad(area, transform, vertexColour(ink, Alpha::Straight), {});
}

void Batch::circle(Vec2 centre, double radius, const Transform& transform, Ink ink) {
    if (radius <= 0) return;
    use(nullptr, ink);
    const SDL_Color solid = vertexColour(ink, Alpha::Straight);
    // Keeps the colour at alpha 0, so that the rim fades out without turning dark.
    const SDL_Color clear = vertexColour({ink.colour, 0}, Alpha::Straight);
    const Vec2 scale = transform.scale();
    const double inPixels = radius * std::max(scale.x, scale.y);
    const int sides =
        static_cast<int>(std::clamp(sidesPerRootOfRadius * std::sqrt(inPixels), fewestSides, mostSides));

    const int hub = nextIndex();
    const Vec2 middle = transform(centre);
    vertex(middle, solid);
    for (int side = 0; side < sides; ++side) {
        const Vec2 spoke = transform.step(heading(fullTurn * side / sides) * radius);
        // Measured after the transform, so the edge softens over one pixel whatever the scale: a
        // spoke of 50 is solid up to 49.5 and clear at 50.5. In a circle under half a pixel the
        // solid part shrinks to nothing.
        const double halfPixel = 0.5 / length(spoke);
        vertex(middle + spoke * std::max(0.0, 1 - halfPixel), solid);
        vertex(middle + spoke * (1 + halfPixel), clear);

        const int inner = hub + 1 + 2 * side;
        // Each side adds an inner and an outer vertex after the hub. The remainder closes the
        // ring: the last of 8 sides, from hub + 15, joins up with hub + 1.
        const int next = hub + 1 + 2 * ((side + 1) % sides);
        indices_.insert(indices_.end(),
                        {hub, inner, next, inner, inner + 1, next, next, inner + 1, next + 1});
    }
}

// Nothing gathered is drawn until this runs, so it has to come after the last shape and before the
// page's texture is freed.
void Batch::flush() {
    if (!indices_.empty()) {
        if (page_ != nullptr) setBlending(*page_, faded_);
        SDL_RenderGeometry(renderer_, page_ != nullptr ? page_->texture.get() : nullptr, vertices_.data(),
                           nextIndex(), indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
    page_ = nullptr;
    faded_ = false;
}

void Batch::use(const Page* page, Ink ink) {
    // Shapes of another page are drawn first, which keeps the painting order. This must come
    // before faded_ is set, as flush clears it. One see-through shape marks the whole run as
    // faded.
    if (page != page_) flush();
    page_ = page;
    faded_ = faded_ || ink.alpha < 1;
}

void Batch::quad(const Box& area, const Transform& transform, SDL_Color colour, const Box& onPage) {
    const int first = nextIndex();
    vertex(transform({area.left, area.top}), colour, {onPage.left, onPage.top});
    vertex(transform({area.right, area.top}), colour, {onPage.right, onPage.top});
    vertex(transform({area.right, area.bottom}), colour, {onPage.right, onPage.bottom});
    vertex(transform({area.left, area.bottom}), colour, {onPage.left, onPage.bottom});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Batch::vertex(Vec2 position, SDL_Color colour, Vec2 onPage) {
    vertices_.push_back({narrowed(position), colour, narrowed(onPage)});
}

}  // namespace skyclash
