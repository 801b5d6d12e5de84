// The canvas's composite commands: health bars and numbers.
#include "runtime/draw_list.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace skyclash {
namespace {

// More than any frame uses, so that drawing never allocates.
constexpr std::size_t roomForCommands = 128;
constexpr std::size_t roomForCharacters = 2048;

constexpr double borderWidth = 0.5;

// Sorts the corners, so a bar that runs from right to left still yields a box with left below
// right.
Box spanning(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

Canvas::Canvas() {
    commands_.reserve(roomForCommands);
    characters_.reserve(roomForCharacters);
}

void Canvas::sprite(SpriteDraw draw) {
    if (draw.sprite == nullptr) return;
    draw.frame %= draw.sprite->frames;
    commands_.emplace_back(draw);
}

void Canvas::healthBar(const HealthBar& bar, double percent) {
    const Box area = spanning(bar.from, bar.to);
    // The border is an enlargement of the black background, so it appears only together with it.
    const Vec2 rim = bar.border ? Vec2{borderWidth, borderWidth} : Vec2{};
    if (bar.background) {
        rectangle(
            {{area.left - rim.x, area.top - rim.y, area.right + rim.x, area.bottom + rim.y}, colours::black});
    }
    const double filled = std::clamp(percent / 100, 0.0, 1.0);
    // A bar from x 200 to 100 at 25 percent ends at 175. Its colour moves along too, a quarter of
    // the way from empty to full.
    const Vec2 end{bar.from.x + (bar.to.x - bar.from.x) * filled, bar.to.y};
    rectangle({spanning(bar.from, end), mix(bar.empty, bar.full, filled)});
}

// Both must be emptied together, because text commands refer to positions in characters_.
void Canvas::clear() {
    commands_.clear();
    characters_.clear();
}

void Canvas::append(double number) {
    const double whole = std::round(number) + 0.0;  // Adding zero turns -0 into 0.
    const bool isWhole = equal(number, whole);
    // The longest result has 309 digits, a sign, a point and two decimals, 313 characters in all;
    // this array holds 316.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 8> digits;  // NOLINT(*-member-init)
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), isWhole ? whole : number,
                                       std::chars_format::fixed, isWhole ? 0 : 2);
    characters_.append(digits.data(), written.ptr);
}

}  // namespace skyclash
