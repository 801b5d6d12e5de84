// Reading path data, and giving lines a width.
#include "art/fighters/rig/shape.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "art/paint/curves.h"

namespace skyclash::art {
namespace {

class PathReader {
public:
    explicit PathReader(PathData data) : rest_(data) {}

    // Call this before `command`: it skips the gaps and confirms that there is a character left
    // for `command` to look at.
    bool done() {
        skipGaps();
        return rest_.empty();
    }

    /// A command that is left out repeats the one before; after a move, it is a line.
    char command() {
        // Digits, signs and the decimal point sort below 'A', so they mean that the letter was
        // left out. Any letter passes here, and `flatten` rejects the unknown ones, lowercase
        // included.
        if (rest_.front() >= 'A') {
            command_ = rest_.front();
            rest_.remove_prefix(1);
        } else if (command_ == 'M') {
            command_ = 'L';
        } else if (command_ == 'Z') {
            // Z takes no numbers, so there is nothing to repeat. As `command_` starts out as 'Z',
            // data that begins with a number fails here too.
            fail();
        }
        return command_;
    }

    // The braces matter: they guarantee that x is read before y, which the arguments of a function
    // call would not.
    Vec2 point() { return {number(), number()}; }

    [[noreturn]] void fail() const { throw std::invalid_argument("bad path data at: " + std::string(rest_)); }

private:
    // When only gaps are left, the search returns `npos`, and the minimum turns that into removing
    // all of the rest.
    void skipGaps() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,"), rest_.size())); }

    // Reading stops at the first character that can't belong to the number, so "3-2" gives 3 and
    // then -2 without a gap between them.
    double number() {
        skipGaps();
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
        if (error != std::errc{}) fail();
        rest_.remove_prefix(end - rest_.begin());
        return value;
    }

    PathData rest_;
    char command_ = 'Z';
};

/// Even straight lines are cut into steps, since a bone may bend them.
void addBezier(Points& contour, Points controls) {
    constexpr double step = 0.7;
    controls.insert(controls.begin(), contour.back());
    // A chord 10 long gives 14 steps from its length, so a line gets 16 and a curve 20. The fixed
    // part keeps short curves smooth.
    const int steps =
        (controls.size() > 2 ? 6 : 2) + static_cast<int>(length(controls.back() - controls.front()) / step);
    for (int i = 1; i <= steps; ++i) {
        // De Casteljau's method: neighbouring points are mixed until one is left, which works for
        // lines, quadratics and cubics alike. The start isn't added, as the contour already ends
        // with it.
        Points level = controls;
        for (; level.size() > 1; level.pop_back()) {
            for (std::size_t k = 0; k + 1 < level.size(); ++k)
                level[k] = mix(level[k], level[k + 1], 1.0 * i / steps);
        }
        contour.push_back(level.front());
    }
}

double nibWidth(Nib nib, double along) {
    // The width runs from 0.12 at the ends to 1 in the middle. The maximum keeps a sine that
    // rounds below zero out of the square root.
    if (nib == Nib::Brush) return 0.12 + 0.88 * std::sqrt(std::max(0.0, std::sin(along * pi)));
    if (nib == Nib::Finger) return 1 - 0.45 * easeIn(along);
    return nib == Nib::Tapered ? 1.04 - easeIn(along) : 1;
}

// Needs a line of at least two points, because `along` divides by the last index. The outline has
// two points for each point of the line and five more for each end.
Points outlineOf(const Points& line, double width, Nib nib) {
    Points outline;
    const std::size_t last = line.size() - 1;
    // Down one side, round the end, and back along the other.
    for (const bool outward : {true, false}) {
        Vec2 side;
        for (std::size_t n = 0; n <= last; ++n) {
            const std::size_t i = outward ? n : last - n;
            // The direction is taken between the two neighbours, so a corner gets an average of
            // its segments. At the ends the point itself stands in for the missing neighbour.
            const double direction = directionTo(line[i == 0 ? 0 : i - 1], line[std::min(i + 1, last)]);
            const double along = static_cast<double>(i) / static_cast<double>(last);
            side = heading(direction + (outward ? 90 : -90)) * (width / 2 * nibWidth(nib, along));
            outline.push_back(line[i] + side);
        }
        // `side` still holds the offset at the end just reached. Turning it in steps of 30
        // degrees, from 30 to 150, draws the half circle across to the other side.
        for (int degrees = 30; degrees < 180; degrees += 30)
            outline.push_back(line[outward ? last : 0] + rotated(side, -degrees));
    }
    return outline;
}

bool clockwise(const Points& contour) {
    double area = 0;
    Vec2 before = contour.back();
    for (const Vec2 point : contour) {
        // The shoelace formula, which sums to twice the signed area. With y pointing down, a
        // positive sum means clockwise on screen: (0,0), (1,0), (1,1), (0,1) gives 2.
        area += before.x * point.y - point.x * before.y;
        before = point;
    }
    return area > 0;
}

}  // namespace

Shape flatten(PathData data) {
    Shape shape;
    for (PathReader reader(data); !reader.done();) {
        const char command = reader.command();
        // Everything but a move extends the last contour, so one has to exist. Each contour
        // therefore holds at least one point.
        if (command != 'M' && shape.empty()) reader.fail();
        switch (command) {
            case 'M': shape.push_back({reader.point()}); break;
            case 'L': addBezier(shape.back(), {reader.point()}); break;
            case 'Q': addBezier(shape.back(), {reader.point(), reader.point()}); break;
            case 'C': addBezier(shape.back(), {reader.point(), reader.point(), reader.point()}); break;
            case 'Z':
                // A contour that already ends exactly on its start gets no closing line, which
                // would only add a run of identical points.
                if (shape.back().front() != shape.back().back())
                    addBezier(shape.back(), {shape.back().front()});
                break;
            default: reader.fail();
        }
    }
    return shape;
}

std::string oval(Vec2 centre, Vec2 radii) {
    constexpr double handle = 0.5523;  // Of a cubic that follows a quarter circle.
    std::ostringstream data;
    // "C" is written once, and the other quarters rely on the reader repeating it. Centre 0,0 with
    // radii 2 and 1 begins "M 2 0 C 2 -0.5523 1.1046 -1 0 -1". The trailing space lets more path
    // data be appended.
    data << "M " << centre.x + radii.x << ' ' << centre.y << " C";
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (const Vec2 control : {Vec2{1, -handle}, Vec2{handle, -1}, Vec2{0, -1}}) {
            const Vec2 point = rotated(control, quarter * 90);
            data << ' ' << centre.x + point.x * radii.x << ' ' << centre.y + point.y * radii.y;
        }
    }
    return data.str() + ' ';
}

Shape thickened(const Shape& lines, double width, Nib nib) {
    Shape shape;
    // Each contour becomes an outline of its own, and where outlines overlap they fill as one
    // area.
    for (const Points& line : lines) shape.push_back(outlineOf(line, width, nib));
    return shape;
}

void trace(cairo_t* cr, const Shape& shape, Vec2 offset) {
    cairo_new_path(cr);
    for (const Points& contour : shape) {
        // Contours that all run the same way round fill as their union.
        const bool forward = clockwise(contour);
        cairo_new_sub_path(cr);
        for (std::size_t n = 0; n < contour.size(); ++n) {
            // Reading a contour backwards gives it the common direction. An inner contour
            // therefore can't cut a hole, whichever way it was drawn.
            const Vec2 point = contour[forward ? n : contour.size() - 1 - n] + offset;
            cairo_line_to(cr, point.x, point.y);
        }
        cairo_close_path(cr);
    }
}

}  // namespace skyclash::art
