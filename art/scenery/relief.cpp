// A relief is cut into slices from near to far, and each paints only what rises above those before it.
#include "art/scenery/relief.h"

#include <vector>

#include "art/scenery/texture.h"

namespace skyclash::art::scenery {
namespace {

constexpr double supersampling = 2;
constexpr double sliceGapInTexels = 2;
/// Land this far outside the picture still throws its shadow into it.
constexpr double shadowMargin = 60;

struct Sample {
    double height = 0;
    double light = 0;
    double level = 0;
};

class Slicer {
public:
    Slicer(const Relief& relief, Sheet& sheet)
        : relief_(relief),
          sheet_(sheet),
          margin_(static_cast<int>(shadowMargin / sheet.texelSize())),
          gap_(sheet.texelSize() * sliceGapInTexels),
          lowestFreeRow_(sheet.columns(), sheet.rows() - 1) {}

    void paint() {
        std::vector<double> heights = heightsAt(0);
        std::vector<Sample> nearer;
        for (int slice = 0; slice * gap_ < relief_.depth; ++slice) {
            std::vector<double> behind = heightsAt((slice + 1) * gap_);
            std::vector<Sample> samples = litSamples(heights, behind);
            if (nearer.empty()) nearer = samples;
            for (int column = 0; column < sheet_.columns(); ++column) {
                paintStep(column, slice * gap_, nearer[column + margin_], samples[column + margin_]);
            }
            nearer = std::move(samples);
            heights = std::move(behind);
        }
    }

private:
    double xOf(std::size_t index) const { return sheet_.centreOf(static_cast<int>(index) - margin_, 0).x; }

    /// Every other height is the mean of its neighbours: supersampling is for the edges, not the land.
    std::vector<double> heightsAt(double depth) const {
        std::vector<double> heights((sheet_.columns() / 2 + margin_ + 1) * 2 + 1);
        for (std::size_t i = 0; i < heights.size(); i += 2) heights[i] = relief_.heightAt({xOf(i), depth});
        for (std::size_t i = 1; i < heights.size(); i += 2)
            heights[i] = (heights[i - 1] + heights[i + 1]) / 2;
        return heights;
    }

    /// The height below which each point of a slice lies in the shadow of land nearer to the sun.
    std::vector<double> shadowLine(const std::vector<double>& heights) const {
        std::vector<double> line = heights;
        const double drop = relief_.sunSlope * sheet_.texelSize();
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (xOf(i) > relief_.sunX) line[i] = std::max(line[i], line[i - 1] - drop);
        }
        for (std::size_t i = line.size() - 1; i > 0; --i) {
            if (xOf(i) < relief_.sunX) line[i - 1] = std::max(line[i - 1], line[i] - drop);
        }
        return line;
    }

    std::vector<Sample> litSamples(const std::vector<double>& heights,
                                   const std::vector<double>& behind) const {
        const std::vector<double> shadow = shadowLine(heights);
        const double sunLength = std::hypot(1, relief_.sunSlope);
        std::vector<Sample> samples(heights.size());
        for (std::size_t i = 1; i + 1 < heights.size(); ++i) {
            const Vec2 slope{(heights[i + 1] - heights[i - 1]) / (2 * sheet_.texelSize()),
                             (behind[i] - heights[i]) / gap_};
            const double level = 1 / std::sqrt(1 + dot(slope, slope));
            const double sunSide = std::clamp((relief_.sunX - xOf(i)) / 40, -1.0, 1.0);
            const double facing = (relief_.sunSlope - slope.x * sunSide) * level / sunLength;
            const double sunlit = 1 - 0.8 * ramp(0, 3, shadow[i] - heights[i]);
            // The sky lights what the sun does not, which keeps some form in the shadows.
            samples[i] = {heights[i], 0.25 * (facing + 1) / 2 + 0.75 * unit(facing) * sunlit, level};
        }
        return samples;
    }

    void paintStep(int column, double depth, const Sample& from, const Sample& to) {
        if (to.height < 0) return;
        const double foot = relief_.area.bottom - depth * relief_.tilt;
        const double top = foot - to.height;
        const double bottom = foot - from.height + gap_ * relief_.tilt;
        for (int& row = lowestFreeRow_[column]; row >= 0; --row) {
            const Vec2 at = sheet_.centreOf(column, row);
            if (at.y < top) break;
            if (at.y > foot + 1) continue;
            const double share = bottom > top ? ramp(bottom, top, at.y) : 1;
            const Spot spot{.plan = {at.x, depth - gap_ * (1 - share)},
                            .at = at,
                            .height = foot - at.y,
                            .light = mix(from.light, to.light, share),
                            .level = mix(from.level, to.level, share)};
            sheet_.set(column, row, relief_.colourOf(spot));
        }
    }

    const Relief& relief_;
    Sheet& sheet_;
    int margin_;
    double gap_;
    std::vector<int> lowestFreeRow_;
};

}  // namespace

void paintRelief(cairo_t* cr, const Relief& relief) {
    Sheet sheet(cr, relief.area, supersampling);
    if (sheet.rows() == 0) return;
    Slicer(relief, sheet).paint();
    sheet.paintOn(cr);
}

double craggyPeaks(std::span<const Mass> peaks, Vec2 plan, double cragSize) {
    const Vec2 in = plan * (1 / cragSize);
    const Vec2 bent = plan + Vec2{fractal(in.x, in.y, 3), fractal(in.x + 7, in.y, 3)} * (cragSize * 0.17);
    const double bulk = highestOf(peaks, bent, [&](double away, const Mass& peak) {
        // Five crests run down from each summit, with hollow faces between them.
        const double bearing = std::atan2(bent.x - peak.x, peak.depth - bent.y);
        const double hollow = std::abs(std::sin(2.5 * bearing + peak.x));
        return 1.3 * std::exp(-away * (0.62 + 0.42 * hollow)) - 0.3;
    });
    const double crags = ridges(in.x * 0.9, in.y * 0.6, 3);
    // The land starts from nothing at the near edge, which would otherwise cut through it.
    return (std::max(bulk, 0.0) * (0.9 + 0.14 * crags) + 0.13 * cragSize * crags) *
           std::sqrt(ramp(0, 70, plan.y));
}

}  // namespace skyclash::art::scenery
