// A puppet: a posed skeleton, and the coloured parts that a costume hangs on it.
#pragma once

#include <deque>
#include <optional>

#include "art/fighters/rig/skeleton.h"
#include "art/paint/colour.h"

namespace skyclash::art {

/// The default fighter is three pictures, which the game draws in this order.
enum class Layer { Body, Clothes, Hair };

enum class Finish {
    Cloth,
    Skin,
    Metal,
    Glass,  ///< See-through and unshaded.
    Light,  ///< Unshaded, and without an outline.
};

struct Mark {
    enum class Kind { Dye, Patch, Lamp };

    Shape shape;
    Colour colour;
    Kind kind = Kind::Dye;
};

/// One outlined and shaded shape. Marks are drawn on the bone that was named last, and cut to the shape.
struct Part {
    Bone bone;
    Depth depth = Depth::Torso;
    Layer layer = Layer::Body;
    Shape shape;
    Colour colour;
    Finish finish = Finish::Cloth;
    double roundness = 1.5;  ///< The width of its shadow.
    std::optional<Colour> halo;
    std::vector<Mark> marks;

    Part& on(const Bone& other);
    /// Adds to the shape, with no outline between the two.
    Part& join(const Bone& other, PathData data);
    Part& joinCord(PathData data, double width, Nib nib = Nib::Even);
    Part& made(Finish newFinish);
    Part& rounded(double shadowWidth);
    Part& shining(Colour haloColour);

    /// An area of another colour.
    Part& dye(PathData data, Colour dyeColour);
    /// An area of another colour, with an outline.
    Part& patch(PathData data, Colour patchColour);
    /// An outlined band along a line.
    Part& trim(PathData data, double width, Colour trimColour);
    /// A brush stroke.
    Part& streak(PathData data, double width, Colour streakColour);
    /// A brush stroke in the part's own dark: a fold, a seam or a muscle.
    Part& crease(PathData data, double width = 0.42);
    /// An area that gives off light.
    Part& lamp(PathData data, Colour lampColour);
    /// A line that gives off light.
    Part& vein(PathData data, double width, Colour veinColour);
};

class Puppet : public Skeleton {
public:
    using Skeleton::Skeleton;

    Part& add(const Bone& bone, PathData data, Colour colour);
    /// A part that is a thick line: a rope, an antler, a finger.
    Part& addCord(const Bone& bone, PathData data, double width, Colour colour, Nib nib = Nib::Even);
    /// The parts added from now on belong to this layer.
    void begin(Layer layer) { layer_ = layer; }

    const std::deque<Part>& parts() const { return parts_; }

private:
    std::deque<Part> parts_;
    Layer layer_ = Layer::Body;
};

}  // namespace skyclash::art
