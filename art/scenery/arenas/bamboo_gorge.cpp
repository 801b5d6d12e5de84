// Arena 1: a stone terrace in a bamboo gorge, on a misty morning.
#include <array>
#include <cmath>

#include "art/scenery/arenas/bamboo.h"
#include "art/scenery/ground.h"
#include "art/scenery/layout.h"
#include "art/scenery/places.h"
#include "art/scenery/relief.h"
#include "art/scenery/sky.h"

namespace skyclash::art::scenery {
namespace {

// Paints the arena from back to front, each layer over the last: sky, hills, three ranks of
// towers, stream banks, terrace and bamboo. The position of the sun is shared by the sky's glow,
// the light on the towers and the shafts, and the mist colour ties the distances together. Fixed
// seeds make the scene repeatable. The lantern post is separate and is drawn round its own origin;
// the record at the end hands out both painters.
constexpr Vec2 sun{720, 420};
constexpr Colour mist = rgb(0xb0dac8);
// Screen rise for each unit of plan depth. Relief and trees both project with it, so the woods
// stay rooted on the rock.
constexpr double towerTilt = 0.1;
constexpr Colour lanternLight = rgb(0xffc46a);

// Shared by the rubble, the boulders and the foot of the lantern post, so they match.
Stone mossyStone() {
    return {.tones = Palette::of({0x173a40, 0x2a5552, 0x487466, 0x7a9c7a, 0xb4c890}),
            .rim = rgb(0xe4f0a8),
            .towardLight = {-0.4, -0.9}};
}

void paintSky(cairo_t* cr) {
    const Palette morning{
        {210, rgb(0x3c8498)}, {420, rgb(0x68b0ac)}, {590, rgb(0xc4e0b8)}, {750, rgb(0x98ccbc)}};
    wash(cr, band(landscape.top, brink + 20), [&](Vec2 at) {
        // The glow is at full strength within about 23 units of the sun, where the product passes
        // 1, and has fallen to 0.46 at 105.
        return mix(morning(at.y), rgb(0xfff6c0), std::min(1.0, 1.25 * std::exp(-length(at - sun) / 105)));
    });
    // The tone shifts both colour and opacity; the position is ignored.
    const auto veil = [](double tone, Vec2) { return mix(rgb(0x9ccabc, 0.4), rgb(0xf4f4cc, 0.55), tone); };
    paintOvercast(cr, {.area = band(200, 600), .cover = 0.42, .seed = 11, .colourOf = veil});
}

// A palette from shade to light. More haze draws the tones together, the lightest toward the mist
// and the rest toward the air colour; at 1 no green is left.
Palette leaves(double haze) {
    const Colour air = rgb(0x78b8b0);
    return {{0, mix(rgb(0x123c44), air, haze)},
            {0.4, mix(rgb(0x24604c), air, haze)},
            {0.75, mix(rgb(0x58984c), air, haze)},
            {1, mix(rgb(0xb8d468), mist, haze)}};
}

/// Sheer, furrowed sides with ledges at odd heights, a rounded head, and a skirt of scree.
double towerHeight(std::span<const Mass> towers, Vec2 plan) {
    // Added to the distance rather than the height, so the furrows carve the outline and the walls
    // in and out.
    const double furrows =
        0.17 * fractal(plan.x / 30, plan.y / 30, 2) - 0.15 * billows(plan.x / 15, plan.y / 15, 1) + 0.08;
    // Raises two of the steps and lowers the middle one by twice as much. The sum is unchanged, so
    // ledges shift without altering the tower's full height.
    const double ledge = 0.14 * swell(plan.x / 36 + 3, plan.y / 36);
    return highestOf(towers, plan, [&](double away, const Mass&) {
        const double out = away + furrows;
        // A rounded cap, three steep steps and a gentle skirt. At out = 0 the shares add up to 1;
        // at out = 1 only the lowest step and part of the skirt remain, about 0.34 plus the ledge.
        return 0.1 * unit(1 - out * out * 2) + (0.22 + ledge) * ramp(0.76, 0.6, out) +
               (0.22 - 2 * ledge) * ramp(0.98, 0.84, out) + (0.24 + ledge) * ramp(1.22, 1.06, out) +
               0.22 * (1 - out / 1.9);
    });
}

/// Trees take root wherever a tower is level enough.
void paintWoods(cairo_t* cr, std::span<const Mass> towers, double foot, double haze) {
    for (const Mass& tower : towers) {
        // Seeding by position gives each tower its own sequence, whatever the others use.
        Dice dice(static_cast<int>(tower.x));
        std::vector<Vec2> crowns;
        // Tries, not trees: a radius of 50 makes 100 attempts, and unsuitable spots are dropped.
        for (int attempt = 0; attempt < tower.radius * 2; ++attempt) {
            // Headings from 0 to 180 lower plan.y, which is the near side, so no tries are spent
            // behind the tower.
            const Vec2 plan = Vec2{tower.x, tower.depth} +
                              heading(dice.between(0, 180)) * (tower.radius * dice.between(0, 1.05));
            const double height = towerHeight(towers, plan);
            // The height difference over one unit of depth serves as the slope; steep faces and
            // low ground are refused.
            const double drop = height - towerHeight(towers, plan - Vec2{0, 1});
            if (std::abs(drop) < 3.6 && height > 75)
                crowns.push_back({plan.x, foot - height - plan.y * towerTilt});
        }
        // Higher crowns go first, so those lower on the screen overlap them.
        std::ranges::sort(crowns, {}, &Vec2::y);
        for (const Vec2 crown : crowns) {
            // Trees near the foot fade further into the haze. At the foot itself, a haze of 0.2
            // becomes 0.2 + 0.8 * 0.6 = 0.68.
            const double sunk = 0.6 * smoothRamp(foot - 150, foot, crown.y);
            paintFoliage(cr, crown, dice.between(4, 9) * (1 - 0.6 * haze), leaves(mix(haze, 1, sunk)));
        }
    }
}

/// Limestone towers with their feet in the mist.
void paintTowers(cairo_t* cr, std::span<const Mass> towers, double foot, double haze) {
    const Palette rock = Palette::of({0x163c4c, 0x2c585c, 0x6c907c, 0xd0cc98});
    // Taken without haze, because the rock and turf are hazed together after mixing.
    const Palette turf = leaves(0);
    const auto colourOf = [&](const Spot& spot) {
        // Noise stretched sideways gives flat beds in the rock; the light shifts them so they do
        // not run evenly across every face.
        const double beds = banded(fractal(spot.at.x / 34, spot.at.y / 9 + spot.light * 2, 3), 2, 0.25);
        // Turf takes over where the surface is level, between 0.3 and 0.4, leaving the walls bare.
        const Colour colour = mix(rock(banded(spot.light * 1.3, 5, 0.4) + 0.08 * beds), turf(spot.light),
                                  smoothRamp(0.3, 0.4, spot.level));
        // Haze covers the whole tower evenly; mist gathers over the last 130 units and reaches 75%
        // at the foot.
        return mix(mix(colour, rgb(0x78b8b0), haze), mist, 0.75 * smoothRamp(foot - 130, foot, spot.at.y));
    };
    paintRelief(cr, {.area = band(foot - 420, foot),
                     .depth = 110,
                     .tilt = towerTilt,
                     .sunX = sun.x + 60,
                     .sunSlope = 1.1,
                     .heightAt = [&](Vec2 plan) { return towerHeight(towers, plan); },
                     .colourOf = colourOf});
    // Must follow the relief, which would otherwise cover the trees.
    paintWoods(cr, towers, foot, haze);
}

void paintPagoda(cairo_t* cr, Vec2 foot) {
    const Saved saved(cr, foot);
    // Built from the ground up: each storey's wall hides the peak of the roof below, and only the
    // top roof keeps its point.
    for (int storey = 0; storey < 4; ++storey) {
        const double y = -storey * 10.0;
        const double half = 10 - storey * 1.6;
        rectangle(cr, {-half, y - 8, half, y + 2});
        fill(cr, Brush::linear({-half, 0}, {half, 0}, {{0, rgb(0xd0a088)}, {1, rgb(0x8c7874)}}));
        rectangle(cr, {-1.3, y - 5, 1.3, y - 1});
        fill(cr, rgb(0xffeab0));
        polygon(cr, {{-half - 8, y - 9},
                     {-half - 3, y - 5.5},
                     {half + 3, y - 5.5},
                     {half + 8, y - 9},
                     {half, y - 8.5},
                     {0, y - 14},
                     {-half, y - 8.5}});
        fill(cr, rgb(0x487a7a));
    }
    // The spire starts one unit below the last peak, at -44, so no gap shows.
    polyline(cr, {{0, -43}, {0, -54}});
    stroke(cr, rgb(0x487a7a), 1);
}

void paintBridge(cairo_t* cr) {
    const Saved saved(cr, {905, 742});
    // A shallow parabola: 54 above the origin at mid-span and about 7 at the ends, where x is 156.
    const auto deck = [](double x) { return -54 + x * x / 520; };
    Points top;
    Points rail;
    for (int post = -12; post <= 12; ++post) {
        const double x = post * 13.0;
        top.push_back({x, deck(x)});
        rail.push_back({x, deck(x) - 6});
        // The posts stay in the path and are stroked together with the rail, which runs 2.5 below
        // their tops.
        polyline(cr, {{x, deck(x)}, {x, deck(x) - 8.5}});
    }
    spline(cr, rail);
    stroke(cr, Brush::linear({0, -60}, {0, -5}, {{0, rgb(0xb4746c)}, {1, rgb(0x9c948c)}}), 1.5);
    // The separate layer lets the arches be cut out as real holes, showing the gorge behind
    // instead of erasing it.
    withOpacity(cr, 0.9, [&] {
        // Closing the deck curve gives a straight underside, and the arches cut into it.
        polygon(cr, top);
        const Brush masonry = Brush::linear({0, -54}, {0, -6}, {{0, rgb(0x588c88)}, {1, rgb(0x84b4ac)}});

        // Holds everything after it inside the masonry, so only the lower half of the deck stroke
        // shows.
        cairo_clip(cr);
        masonry.use(cr);
        cairo_paint(cr);
        spline(cr, top);
        stroke(cr, rgb(0x9cc4b0), 4);
        for (const auto& [centre, radius] : {Prop{{0, -4}, 41}, Prop{{-78, -2}, 26}, Prop{{78, -2}, 26}}) {
            // Restores the dash and the operator; otherwise the next arch would be drawn with
            // CLEAR.
            const Saved arch(cr);
            circle(cr, centre, radius + 2);
            // Dashes of 5 with gaps of 0.8 read as the separate stones of the arch.
            cairo_set_dash(cr, std::array{5.0, 0.8}.data(), 2, 0);
            cairo_set_line_width(cr, 4);
            // Any other cap would lengthen the dashes and close the gaps.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            Brush(rgb(0x8cb8ac)).use(cr);
            cairo_stroke(cr);
            circle(cr, centre, radius);
            fill(cr, rgb(0x487878));
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            // The hole is smaller, lower and nudged toward the bridge's middle, so a dark crescent
            // remains as the arch's thickness. At the crown of the main arch it is 4 units deep.
            circle(cr, centre + Vec2{-centre.x / 40, 2.5}, radius - 1.5);
            // CLEAR ignores the colour; only the shape counts.
            fill(cr, black);
        }
    });
}

void paintDistantHills(cairo_t* cr) {
    for (const double rank : {0.0, 1.0}) {
        wash(
            cr, band(440, brink),
            [&](Vec2 at) {
                // The second rank stands 40 lower and samples the noise elsewhere, so the ridges
                // do not repeat.
                const double crest = 640 + rank * 40 - 150 * billows(at.x / 130 + rank * 7.3, 0.4, 1) +
                                     4 * fractal(at.x / 12, rank + 0.5, 3);
                // Each ridge has a soft edge one unit deep, then fades to nothing 170 below its
                // crest.
                return rgb(0x78b8b0,
                           (0.26 + 0.08 * rank) * ramp(0, 1, at.y - crest) * ramp(170, 0, at.y - crest));
            },
            0.5);
    }
}

/// The bushes on both banks of the stream.
void paintBanks(cairo_t* cr) {
    Dice dice(4);
    for (int bush = 0; bush < 60; ++bush) {
        // Starts 128 from the middle to leave the stream open, and ends near 748. Size and height
        // above the brink grow with the distance.
        const double out = 128 + bush * 10.5;
        const double size = dice.between(12, 20) + out * 0.035;
        paintFoliage(cr, {middle + (bush % 2 == 0 ? out : -out), brink - dice.between(0, out * 0.09)}, size,
                     leaves(0.5));
    }
}

void paintGorge(cairo_t* cr) {
    constexpr auto far = std::to_array<Mass>({
        {300, 70, 50, 220},
        {480, 70, 44, 190},
        {730, 70, 36, 130},
        {800, 80, 30, 165},
        {868, 70, 28, 105},
        {948, 70, 34, 178},
        {1000, 60, 26, 120},
        {1260, 70, 48, 230},
        {1450, 70, 50, 200},
    });
    constexpr auto between = std::to_array<Mass>({
        {390, 70, 52, 250},
        {690, 70, 40, 190},
        {760, 60, 26, 100},
        {1036, 70, 42, 128},
        {1380, 70, 56, 290},
    });
    constexpr auto near = std::to_array<Mass>({
        {230, 70, 66, 370},
        {530, 75, 62, 330},
        {612, 60, 40, 190},
        {1168, 75, 64, 290},
        {1250, 60, 44, 200},
        {1560, 70, 66, 360},
    });
    paintDistantHills(cr);
    // Haze falls from 0.76 to 0.2 and the foot line drops from 720 to 760 as the ranks come
    // nearer. The mist between them hides each rank's feet.
    paintTowers(cr, far, 720, 0.76);
    paintMist(cr, 640, 16, faded(mist, 0.6));
    // Comes before the next rank, whose tower at the same x rises to its foot. Move the two
    // together.
    paintPagoda(cr, {1036, 602});
    paintTowers(cr, between, 738, 0.46);
    paintMist(cr, 690, 18, faded(mist, 0.6));
    paintBridge(cr);
    paintTowers(cr, near, 760, 0.2);
    paintWaterfall(cr, {1138, 570, 1156, 750}, rgb(0x88c4c8), rgb(0xe4f8f0));
    // Covers the lip of the waterfall, so it must come after it.
    paintFoliage(cr, {1144, 568}, 12, leaves(0.2));
    paintBanks(cr);
    paintMist(cr, 520, 13, faded(mist, 0.35));
    paintMist(cr, 742, 11, faded(mist, 0.65));
    paintFlock(cr, {820, 520, 920, 570}, 5, rgb(0x5a8c8c));
}

void paintTerrace(cairo_t* cr) {
    const Palette stone = Palette::of({0x1a3a44, 0x35585c, 0x5a7e76, 0x8ca892, 0xc0d2ae, 0xeef2c8});
    const Palette moss = Palette::of({0x12363a, 0x1e4c42, 0x386c4a, 0x649458, 0x9cbc70, 0xd4e498});
    paintGround(cr, 1.5, rgb(0xf0f8d0), [&](Vec2 at, Vec2 plan) {
        const Slab slab = slabAt(plan, 46, 0.7, 0.9);
        const double tufts = billows(plan.x / 6, plan.y / 11, 2);
        // Moss grows in patches, along the joints and toward both sides. The edge value is
        // multiplied by the slab size to measure in plan units, and the joint's effect ends 6
        // units in.
        const double growth = fractal(plan.x / 90, plan.y / 80, 3) + 0.3 * tufts +
                              0.5 * ramp(6, 0, slab.cell.edge * 46) + ramp(260, 520, std::abs(plan.x));
        // Patches of sunlight, rarer toward the sides.
        const double dapple = smoothRamp(
            -0.1, 0.25, fractal((plan.x + plan.y) / 75, plan.y / 36, 3) + 0.3 - std::abs(plan.x) / 700);
        // Brightest at the far edge and darkening toward the viewer: without dapple, 0.57 at y =
        // 735 and 0.09 at 910.
        const double light = 0.14 + 0.48 * ramp(910, 735, at.y) + 0.17 * dapple - 0.05;
        // The narrow range from 0.56 to 0.62 gives the moss crisp borders. Joints darken only the
        // stone.
        const Colour colour =
            mix(stone(light + 0.07 * slab.tone - 0.22 * slab.joint),
                moss(light + 0.2 * (banded(tufts, 3, 0.4) - 0.4)), smoothRamp(0.56, 0.62, growth));
        // Mist softens the far edge and is gone by y = 765.
        return mix(colour, mist, 0.4 * ramp(765, 740, at.y));
    });
    paintRubble(cr, 24, mossyStone());
    Dice dice(8);
    for (int i = 0; i < 260; ++i) {
        const Vec2 at = dice.within(band(brink + 6, landscape.bottom));
        // Fallen leaves lie flat, far wider than high, and follow the perspective scale at their
        // height.
        ellipse(cr, at, Vec2{3, 0.55} * scaleAt(at.y), dice.spread(24));
        fill(cr, faded(mix(rgb(0xe0cc70), rgb(0x80ac50), dice.roll()), 0.75));
    }
    for (const auto& [foot, size] : std::to_array<Prop>({{{640, 750}, 12},
                                                         {{660, 751}, 7},
                                                         {{1130, 750}, 10},
                                                         {{586, 856}, 22},
                                                         {{1214, 852}, 17},
                                                         {{350, 850}, 30},
                                                         {{1470, 860}, 32}})) {
        paintBoulder(cr, foot, size, mossyStone());
        // Set at the boulder's left edge and painted over it, to settle it in the ground.
        paintTuft(cr, foot + Vec2{-size, 2}, size * 1.1, rgb(0x173a40), rgb(0x9cc858));
    }
}

void paintBambooGorge(cairo_t* cr) {
    paintSky(cr);
    paintGorge(cr);
    // The ranks grow fewer, thicker and clearer as they approach. The first goes under the
    // terrace; the last follows the shafts, so its canes stand in front of the light. Each
    // clearing is wider than the one before, which keeps the middle open.
    paintGrove(cr, {.canes = 70, .clearing = 275, .y = brink + 4, .girth = 1.7, .haze = 0.6});
    paintMist(cr, 735, 20, faded(mist, 0.3));
    paintTerrace(cr);
    paintGrove(cr, {.canes = 36, .clearing = 312, .y = brink + 8, .girth = 2.8, .haze = 0.25});
    paintShafts(cr, sun, 520, rgb(0xfff0a0, 0.36));
    paintGrove(cr, {.canes = 16, .clearing = 450, .y = floorLine + 4, .girth = 5.2, .haze = 0});
    paintMotes(cr, band(480, 780), 60, {1.2, 0.7}, rgb(0xd8e878, 0.9));
}

/// A lacquered post on a stone foot, with a paper lantern on its arm.
void paintLanternPost(cairo_t* cr) {
    // Drawn upward from the origin at the foot. The post stops at -10, where the stone painted
    // later hides its end.
    rectangle(cr, {-6, -160, 6, -10});
    // The sudden change near the middle reads as an edge between two faces, the brighter one on
    // the lantern's side.
    fill(cr, Brush::linear({-6, 0}, {6, 0},
                           {{0, rgb(0x5e2030)},
                            {0.4, rgb(0x7e2832)},
                            {0.45, rgb(0xb83c38)},
                            {0.85, rgb(0xc84c3c)},
                            {1, rgb(0xffa070)}}));
    for (const double y : {-26.0, -31.0, -128.0}) rectangle(cr, {-6.6, y, 6.6, y + 2.4});
    fill(cr, Brush::linear({-6, 0}, {6, 0}, {{0, rgb(0x7a5a34)}, {1, rgb(0xffd880)}}));
    rectangle(cr, {-18, -148, 32, -143.5});
    // The cord shares x = 25 with the lantern, which is painted over it.
    rectangle(cr, {24.6, -144, 25.4, -100});
    fill(cr, rgb(0x4a2430));
    polygon(cr, {{-27, -165},
                 {-18, -157},
                 {18, -157},
                 {27, -165},
                 {13, -164},
                 {2, -174},
                 {0, -182},
                 {-2, -174},
                 {-13, -164}});
    fillShaded(cr, rgb(0x2e6460), {0, -3});
    craggy(cr, {{-14, 1}, {-11, -17}, {11, -17}, {14, 1}}, 0.7);
    carve(cr, mossyStone());

    const Vec2 lantern{25, -124};
    // The glow goes first, so it surrounds the paper without veiling it.
    glow(cr, lantern, 36, faded(lanternLight, 0.5));
    ellipse(cr, lantern, {9, 11.5});
    fill(cr, Brush::radial(lantern, 12, {{0, rgb(0xfffad0)}, {0.55, lanternLight}, {1, rgb(0xe8603c)}}));
    // Narrower ellipses of nearly the same height look like ribs curving round the paper.
    for (const double width : {3.0, 6.6}) ellipse(cr, lantern, {width, 11.3});
    stroke(cr, rgb(0xc8502c, 0.45), 0.5);
    // The caps overlap the top and bottom of the paper by about a unit.
    for (const double y : {-12.6, 10.2}) rectangle(cr, Box::at(lantern.x - 4, lantern.y + y, 8, 2.4));
    fill(cr, rgb(0x4a2430));
    // The tassel swells from 0.8 to 1.6 and narrows to 1.2, with a slight sway to the right.
    ribbon(cr, {{25, -108}, {25.3, -101}, {26.5, -92}}, {0.8, 1.6, 1.2});
    fill(cr, rgb(0xc83c38));
}

}  // namespace

// The wall light reuses the lantern's colour, and the air is the mist colour at a tenth of its
// strength, so what stands in the arena matches the backdrop.
const Place bambooGorge{.paint = paintBambooGorge,
                        .paintMarker = paintLanternPost,
                        .wallLight = lanternLight,
                        .air = rgb(0xb0dac8, 0.1),
                        .bloomThreshold = 0.93,
                        .postcard = {900, 610, 410}};

}  // namespace skyclash::art::scenery
