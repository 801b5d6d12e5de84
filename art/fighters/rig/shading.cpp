// The fighters' look: a bold line round the figure, finer ones within, one shadow tone, and a rim of light.
#include "art/fighters/rig/shading.h"

#include <algorithm>
#include <cmath>

#include "art/paint/paint.h"

namespace skyclash::art {
namespace {

// y grows downward, so this points up and to the left. Both directions are about one unit long, so
// the factors they are multiplied by read as distances.
constexpr Vec2 towardLight{-0.78, -0.62};
constexpr Vec2 towardRim{0.92, -0.38};
constexpr Colour clothShadow = rgb(0x9484c4);  ///< Multiplied in, which keeps shadows saturated.
constexpr Colour skinShadow = rgb(0xcf94a4);
constexpr Colour rimLight = rgb(0xa8dcff, 0.5);
constexpr Colour castShadow = rgb(0x241046, 0.3);
constexpr double contourWidth = 0.78;
constexpr double lineWidth = 0.34;

class Inker {
public:
    explicit Inker(cairo_t* cr) : cr_(cr) {
        // Ink that grew with a portrait's zoom would clog its face.
        constexpr double fightDensity = 3;
        Vec2 unit{1, 0};
        cairo_user_to_device_distance(cr, &unit.x, &unit.y);
        // Up to 3 device pixels per unit the lines keep their full width. At 12 pixels the factor
        // is 0.25 to the power 0.36, about 0.61, so lines still grow with zoom, but more slowly
        // than the figure.
        fineness_ = std::pow(std::min(1.0, fightDensity / length(unit)), 0.36);
    }

    void backing(const Part& part) const {
        if (part.halo) bloom(part.shape, *part.halo, 3.2);
        if (part.finish == Finish::Light || part.finish == Finish::Glass) return;
        // The shift away from the light makes the contour heavier on the lower right. Half of the
        // stroke falls inside the shape and is painted over later, hence the doubled width.
        trace(cr_, part.shape, towardLight * (-0.14 * fineness_));
        stroke(cr_, ink, 2 * contourWidth * fineness_);
    }

    void paint(const Part& part) const {
        if (part.finish == Finish::Glass) return paintGlass(part);
        if (part.finish != Finish::Light) {
            dropShadow(part);
            trace(cr_, part.shape);
            // The fill below covers the inner half of this stroke, which leaves a line of
            // `lineWidth` outside the shape.
            stroke(cr_, mix(part.colour, ink, 0.86), 2 * lineWidth * fineness_);
        }
        trace(cr_, part.shape);
        fill(cr_, part.colour);
        paintSurface(part);
        // Lamps wait until the surface is finished, outside its clip, so that shading doesn't
        // darken them and their glow can spill over the edge of the part.
        for (const Mark& mark : part.marks) {
            if (mark.kind == Mark::Kind::Lamp) paintLamp(mark);
        }
    }

    /// Stops a hair short of the outline, so that no gap opens between a layer and the body.
    void cutOut(const Part& part) const {
        // The shadow is cast before the hole is cut. It darkens what is already painted of the
        // layer around the hidden part, and the hole then removes the rest.
        dropShadow(part);
        const Saved saved(cr_);
        cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_OUT);
        trace(cr_, part.shape);
        fillOutlined(cr_, black, 0.85 * lineWidth * fineness_);
    }

private:
    // The strokes widen from ring to ring and overlap, so the glow is strongest at the outline and
    // fades outward. With 5 rings and a reach of 3.2 they are 1.28 to 6.4 wide, each at a tenth of
    // the colour's strength.
    void bloom(const Shape& shape, Colour colour, double reach) const {
        const int rings = fineness_ < 0.9 ? 16 : 5;  // A close-up would show the steps.
        for (int ring = 1; ring <= rings; ++ring) {
            trace(cr_, shape);
            stroke(cr_, faded(colour, 0.5 / rings), 2 * reach * ring / rings);
        }
    }

    void paintLamp(const Mark& mark) const {
        bloom(mark.shape, faded(mark.colour, 0.8), 0.8);
        trace(cr_, mark.shape);
        fill(cr_, mark.colour);
    }

    void paintGlass(const Part& part) const {
        trace(cr_, part.shape);
        fill(cr_, part.colour);
        paintSurface(part);
        trace(cr_, part.shape);
        // Dividing by the alpha cancels the glass's transparency, so the outline is opaque: 0.4
        // times 2.5 is 1. The colour's alpha must therefore be above zero.
        stroke(cr_, mix(faded(part.colour, 1 / part.colour.a), ink, 0.7), 1.4 * lineWidth * fineness_);
    }

    void dropShadow(const Part& part) const {
        const Saved saved(cr_);
        // ATOP paints only where something already lies, so a shadow falls on the parts behind and
        // never on the empty background.
        cairo_set_operator(cr_, CAIRO_OPERATOR_ATOP);
        // Thin parts cast a shorter shadow. The default roundness of 1.5 is capped at 1.3, which
        // gives a shift of about 0.59 across and 1.1 down.
        trace(cr_, part.shape, Vec2{0.45, 0.85} * std::min(1.3, part.roundness));
        fill(cr_, castShadow);
    }

    void paintSurface(const Part& part) const {
        const Saved saved(cr_);
        trace(cr_, part.shape);
        // The clip confines the marks to the shape, and `shade` relies on it too: its
        // `cairo_paint` calls would otherwise cover the whole picture.
        cairo_clip(cr_);
        for (const Mark& mark : part.marks) {
            if (mark.kind == Mark::Kind::Lamp) continue;
            trace(cr_, mark.shape);
            if (mark.kind == Mark::Kind::Patch) {
                fillOutlined(cr_, mark.colour, 0.7 * lineWidth * fineness_, faded(ink, 0.8));
            } else {
                fill(cr_, mark.colour);
            }
        }
        // Shading comes after the marks, so dyes and patches share the part's shadow and
        // highlights.
        if (part.finish != Finish::Light && part.finish != Finish::Glass) shade(part);
    }

    void shade(const Part& part) const {
        const bool metal = part.finish == Finish::Metal;
        // Below a roundness of 1.2 the light edges narrow in proportion, so that they don't fill a
        // thin part: 0.6 halves them.
        const double edge = std::min(1.0, part.roundness / 1.2) * fineness_;
        // The far limbs and the lining get a violet tint that sets them back from the nearer
        // parts.
        if (part.depth == Depth::LeadArm || part.depth == Depth::LeadLeg || part.depth == Depth::Lining) {
            Brush(faded(deepViolet, 0.14)).use(cr_);
            cairo_paint(cr_);
        }
        // Shifting the copy away from the light uncovers the lit edge. The next crescent shifts it
        // toward the light instead, which uncovers the shaded side.
        crescent(part.shape, towardLight * (metal ? -0.85 * edge : -0.6 * edge),
                 rgb(0xfff4d8, metal ? 0.55 : 0.2), CAIRO_OPERATOR_SCREEN);
        crescent(part.shape, towardLight * part.roundness,
                 part.finish == Finish::Skin ? skinShadow : clothShadow, CAIRO_OPERATOR_MULTIPLY);
        crescent(part.shape, towardRim * (-0.5 * edge), rimLight, CAIRO_OPERATOR_SCREEN);
    }

    /// Tints what a shifted copy of the shape leaves uncovered.
    void crescent(const Shape& shape, Vec2 shift, Colour colour, cairo_operator_t blending) const {
        const Saved saved(cr_);
        // The group keeps CLEAR from erasing the picture: the shifted shape is cut out of a flat
        // sheet of colour, and only the remainder is blended in, within the caller's clip.
        cairo_push_group(cr_);
        Brush(colour).use(cr_);
        cairo_paint(cr_);
        cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
        trace(cr_, shape, shift);
        cairo_fill(cr_);
        cairo_pop_group_to_source(cr_);
        cairo_set_operator(cr_, blending);
        cairo_paint(cr_);
    }

    cairo_t* cr_;
    double fineness_ = 1;
};

std::vector<const Part*> backToFront(const Puppet& puppet) {
    std::vector<const Part*> parts;
    for (const Part& part : puppet.parts()) parts.push_back(&part);
    // The sort must be stable, since parts at one depth are layered in the order they were added.
    // The pointers lead into the puppet's own deque.
    std::ranges::stable_sort(parts, {}, &Part::depth);
    return parts;
}

}  // namespace

void paintPuppet(cairo_t* cr, const Puppet& puppet, std::optional<Layer> only) {
    const auto shown = [&](const Part* part) { return !only || part->layer == *only; };
    const std::vector<const Part*> parts = backToFront(puppet);
    // On a layer of its own, since shadows and cut-outs must not touch what is already on the picture.
    withOpacity(cr, 1, [&] {
        const Inker inker(cr);
        // All contours go down before any part is painted. Fills then cover the contours that run
        // inside the figure, and the bold line survives only round the silhouette.
        for (const Part* part : parts) {
            if (shown(part)) inker.backing(*part);
        }
        for (const Part* part : parts) {
            if (shown(part)) {
                inker.paint(*part);
            } else if (part->layer < *only) {
                // `only` holds a value here, as otherwise every part is shown. For Hair, the parts
                // of Body and Clothes cut; for Clothes, those of Body cut and hair is skipped. A
                // cut removes only what was painted before it, so depth still decides what hides
                // what.
                inker.cutOut(*part);
            }
        }
    });
}

}  // namespace skyclash::art
