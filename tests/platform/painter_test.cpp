// Draw lists as pixels, with a graphics driver and with SDL's software renderer.
#include "platform/graphics/painter.h"

#include <gmock/gmock.h>

#include "common/fonts.h"
#include "platform/console.h"
#include "tests/platform/on_display.h"

namespace skyclash::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Colour blue{0, 0, 255};
constexpr Colour green{0, 255, 0};

// Channels may differ by 3, because renderers round a blend in their own ways: a quarter of 255 is
// 63.75, which can come out as 63 or 64.
MATCHER_P(LooksLike, colour, "") {
    constexpr int tolerance = 3;
    return std::abs(arg.red - colour.red) <= tolerance && std::abs(arg.green - colour.green) <= tolerance &&
           std::abs(arg.blue - colour.blue) <= tolerance;
}

class Screenshot {
public:
    explicit Screenshot(const Window& window)
        : area_(wholePixels({0, 0, window.sizeInPixels().x, window.sizeInPixels().y})),
          pixels_(static_cast<std::size_t>(area_.w) * area_.h) {
        // The rows go into the vector without padding, which relies on a Colour being three bytes
        // in the order red, green, blue.
        SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, pixels_.data(), 3 * area_.w);
    }

    // An index past the last pixel throws, but an x past the right edge lands in the next row, so
    // callers must keep x below the width.
    Colour at(int x, int y) const { return pixels_.at(y * area_.w + x); }

    /// The box around all that is not black.
    Box ink() const {
        // An empty box adds nothing to a union, so the first lit pixel becomes the whole box. A
        // lone pixel at (3, 4) gives left 3, top 4, right 4 and bottom 5, and a black picture
        // gives an empty box at the origin.
        SDL_Rect box{};
        for (int y = 0; y < area_.h; ++y) {
            for (int x = 0; x < area_.w; ++x) {
                const SDL_Rect pixel{x, y, 1, 1};
                if (at(x, y) != colours::black) SDL_UnionRect(&box, &pixel, &box);
            }
        }
        return Box::at(box.x, box.y, box.w, box.h);
    }

    /// Of the pixels that have any red, the share that has some but not all of it.
    double softness() const {
        // The margins of 8 at both ends keep rounding from passing for blur. With no red at all
        // the quotient is 0/0, which fails a comparison in either direction.
        const auto soft = std::ranges::count_if(pixels_, [](Colour c) { return c.red > 8 && c.red < 247; });
        const auto lit = std::ranges::count_if(pixels_, [](Colour c) { return c.red > 8; });
        return static_cast<double>(soft) / static_cast<double>(lit);
    }

private:
    // Must stay above pixels_, whose size is computed from it.
    SDL_Rect area_;
    std::vector<Colour> pixels_;
};

// The numbers in the tests rest on a window of 1280 by 720 pixels: one unit of the room is then 2
// pixels and one of the GUI is 4, and `middle`, the centre of the view, falls on pixel (640, 360).
struct Painting : testing::TestWithParam<const char*> {
    Painting() {
        // An arrow with a green tail and a red tip, a half-transparent white veil, and a blank.
        saveStripes(assets / "atlases/test-0.png", 32,
                    {{0, 255, 0, 255}, {255, 0, 0, 255}, {128, 128, 128, 128}});
        // A frame is its page, then x, y, width and height in texels, then left, top, right and
        // bottom around the sprite's origin. The arrow's 64 by 32 texels thus become 40 by 10
        // units that begin at the origin, green for the first 20 and red for the rest. The veil is
        // 20 units square about its origin, and a row of zeros is a blank frame.
        assets.write("atlases/test.json", R"({"pages": ["test-0.png"], "sprites": {"arrow": [
            [0, 0, 0, 64, 32, 0, -5, 40, 5], [0, 64, 0, 32, 32, -10, -10, 10, 10], [0, 0, 0, 0, 0, 0, 0, 0, 0]]}})");
        std::filesystem::create_symlink(SKYCLASH_ASSET_DIR "/fonts", assets / "fonts");
        // Typefaces and painter are optionals so that they can be made here, once the files they
        // are pointed at exist.
        faces.emplace(assets / "fonts", fontCatalog);
        painter.emplace(window, assets.path(), *faces, console);
        list.view = Box::at(1000, 500, 640, 360);
        list.guiSize = {320, 180};
        enterRoomWith({"test"});
    }

    // The raised count marks a new entry even when the same atlases are listed again. The names
    // are views, so what they point at must outlive the list, as literals do.
    void enterRoomWith(std::vector<std::string_view> atlases) {
        list.atlases = std::move(atlases);
        ++list.roomsEntered;
    }

    Screenshot paint() {
        painter->paint(list);
        return Screenshot(window);
    }

    // The order of the members matters: the display sets SDL's environment before the window
    // opens, and since members are destroyed from the last to the first, painter and window are
    // gone before SDL quits.
    OnDisplay display{GetParam()};
    ScratchFolder assets;
    std::ostringstream log;
    Console console{log, true};
    Window window{"test"};
    std::optional<Typefaces> faces;
    std::optional<Painter> painter;
    const SpriteInfo arrow{.name = "arrow", .atlas = "test", .frames = 3};
    const Vec2 middle{1320, 680};
    DrawList list;
};

INSTANTIATE_TEST_SUITE_P(, Painting, testing::Values("opengl", "software"),
                         [](const auto& renderer) { return renderer.param; });

TEST_P(Painting, ASpriteIsMirroredThenTurnedThenSeenThroughAnUnevenView) {
    list.view = Box::at(1000, 590, 640, 180);  // Two pixels across and four down for one of the room's.
    // Mirrored and doubled, the arrow reaches 80 units to the left, and a quarter turn
    // anticlockwise points it down. At 4 pixels a unit it spans 320 pixels below the centre, green
    // for the first 160, while its 10 units of thickness become 20 pixels across.
    list.room.sprite({.sprite = &arrow, .position = middle, .scale = {-2, 1}, .angle = 90});
    const Screenshot shot = paint();
    EXPECT_THAT(shot.at(640, 400), LooksLike(green));
    EXPECT_THAT(shot.at(640, 640), LooksLike(colours::red));
    EXPECT_NEAR(shot.ink().width(), 20, 1);
    EXPECT_NEAR(shot.ink().height(), 320, 1);
}

TEST_P(Painting, TheViewsAngleTurnsTheRoomButNotTheGui) {
    list.viewAngle = 90;
    list.room.sprite({&arrow, middle});
    // Mirrored about x = 40, the tip covers 0 to 20 of the GUI, so pixel 40, which is unit 10, is
    // red unless the view's angle has leaked into this layer.
    list.gui.sprite({&arrow, {40, 90}, 0, {-1, 1}});
    const Screenshot shot = paint();
    EXPECT_THAT(shot.at(640, 300), LooksLike(colours::red));
    EXPECT_THAT(shot.at(40, 360), LooksLike(colours::red));
}

TEST_P(Painting, TransparencyTintAndFadingMixAsPaintWould) {
    list.room.rectangle({list.view, blue});
    list.room.sprite({.sprite = &arrow, .position = middle, .frame = 1});
    list.room.sprite(
        {.sprite = &arrow, .position = {1100, 680}, .frame = 1, .tint = colours::red, .alpha = 0.5});
    list.room.sprite({.sprite = &arrow, .position = {1200, 680}, .frame = 2});
    list.gui.rectangle({Box::at(0, 0, 10, 10), green, 0.25});
    const Screenshot shot = paint();
    // The veil's texels hold colour already multiplied by alpha, so 128 is added to half of the
    // blue: 128, 128, 255. Taken as plain grey at half alpha, it would give 64, 64, 191.
    EXPECT_THAT(shot.at(640, 360), LooksLike(Colour{128, 128, 255}));
    // Red tint and alpha 0.5 leave 64 of red at a quarter's opacity, over three quarters of the
    // blue, 191.
    EXPECT_THAT(shot.at(200, 360), LooksLike(Colour{64, 0, 191}));
    EXPECT_THAT(shot.at(400, 360), LooksLike(blue));
    EXPECT_THAT(shot.at(5, 5), LooksLike(Colour{0, 64, 191}));
}

TEST_P(Painting, AnAtlasDecodedBeforeTheWindowOpenedBlendsAsOneLoadedLater) {
    const std::array<std::string_view, 1> first{"test"};
    // This replaces the fixture's painter, so the loads counted below are the new one's own.
    painter.emplace(window, assets.path(), *faces, console, AtlasDecoding(assets / "atlases", first));
    list.room.rectangle({list.view, blue});
    list.room.sprite({.sprite = &arrow, .position = middle, .frame = 1});
    EXPECT_THAT(paint().at(640, 360), LooksLike(Colour{128, 128, 255}));
    EXPECT_EQ(painter->loads(), 1);
}

TEST_P(Painting, AWindowOfAnotherShapeGetsBlackBars) {
    resize(window.handle(), 640, 600);
    // The rectangle reaches far beyond the view, so the bars stay black only if the room is
    // clipped. The view's 16:9 shape fits 640 by 360 pixels into the window, which leaves (600 -
    // 360) / 2 = 120 above and below.
    list.room.rectangle({Box::at(0, 0, 5000, 5000), blue});
    const Box ink = paint().ink();
    EXPECT_THAT(ink, testing::FieldsAre(0, 120, 640, 480));
}

TEST_P(Painting, ACircleIsRoundWithANarrowSoftEdge) {
    list.gui.circle({{160, 90}, 25, colours::red});
    const Screenshot shot = paint();
    // The radius of 25 units is 100 pixels. On the diagonal, 68 each way is 96 from the centre and
    // inside, while 73 each way is 103 and outside, where a square would still be red.
    EXPECT_THAT(shot.at(640 + 68, 360 + 68), LooksLike(colours::red));
    EXPECT_THAT(shot.at(640 + 73, 360 + 73), LooksLike(colours::black));
    // An edge one pixel wide is about 628 of the circle's 31,416 pixels, or 2%. No smoothing falls
    // below the lower bound, and a wide blur goes over the upper one.
    EXPECT_GT(shot.softness(), 0.005);
    EXPECT_LT(shot.softness(), 0.04);
}

TEST_P(Painting, TextIsAlignedAndAsSharpAsTheWindowAllows) {
    const auto inkOf = [this](Align align) {
        list.gui.clear();
        list.gui.text({160, 90}, {&font0, colours::white, align}, "HÉH ", 100, " H");
        return paint().ink();
    };
    EXPECT_NEAR(inkOf(Align::Left).left, 640, 10);
    EXPECT_NEAR(inkOf(Align::Right).right, 640, 10);
    const Box large = inkOf(Align::Centre);
    EXPECT_NEAR(large.centre().x, 640, 3);
    EXPECT_NEAR(large.top, 360, 10);
    EXPECT_LT(large.bottom, 360 + 4 * font0.lineHeight);
    EXPECT_LT(paint().softness(), 0.25) << "glyphs made at the layer's size and enlarged would be half blur";

    // A GUI twice as wide in the same window squeezes text across but not down: 2 pixels a unit
    // instead of 4, still 4 in height.
    list.guiSize = {640, 180};
    EXPECT_NEAR(inkOf(Align::Centre).width(), large.width() / 2, 2);
    EXPECT_NEAR(inkOf(Align::Centre).height(), large.height(), 1);
}

TEST_P(Painting, TextOutlastsMoreSizesThanItsPageHolds) {
    list.gui.text({0, 0}, {&font0}, "ABCDEFGH");
    const Box before = paint().ink();
    // Sixty layer sizes, from 18 down to about 7 pixels a unit, each ask for the same eight
    // letters at another scale. The text must then come back at the first scale exactly as it was.
    for (int height = 40; height < 100; ++height) {
        list.guiSize = {height * 2.0, height * 1.0};
        painter->paint(list);
    }
    list.guiSize = {320, 180};
    EXPECT_THAT(paint().ink(), testing::FieldsAre(before.left, before.top, before.right, before.bottom));
}

TEST_P(Painting, AnAtlasStaysWhileListedAndOtherwiseLoadsOnDemand) {
    list.room.sprite({&arrow, middle});
    paint();
    enterRoomWith({"test"});
    paint();
    EXPECT_EQ(painter->loads(), 1);
    EXPECT_EQ(log.str(), "");

    // With nothing listed the atlas is let go, so drawing the arrow has to fetch it again, with a
    // complaint in the log.
    enterRoomWith({});
    EXPECT_THAT(paint().at(700, 360), LooksLike(colours::red));
    EXPECT_EQ(painter->loads(), 2);
    EXPECT_THAT(log.str(), HasSubstr("unlisted atlas test"));
}

TEST_P(Painting, ADamagedAtlasIsNamed) {
    // The frame that starts at texel 90 and is 9 wide ends at 99, past the page's 96. The last
    // index gives the arrow one frame where `arrow` has three.
    const std::map<std::string, std::string> complaintFor{
        {R"({"pages": ["test-0.png"], "spri)", "test.json is damaged"},
        {R"({"pages": [], "sprites": {"arrow": [[0, 1]]}})", "test.json is damaged"},
        {R"({"pages": ["gone.png"], "sprites": {}})", "gone.png"},
        {R"({"pages": ["test.json"], "sprites": {}})", "cannot load the picture"},
        {R"({"pages": [], "sprites": {"arrow": [[0, 0, 0, 1, 1, 0, 0, 1, 1]]}})", "does not match"},
        {R"({"pages": ["test-0.png"], "sprites": {"arrow": [[0, 90, 0, 9, 1, 0, 0, 1, 1]]}})",
         "does not match"},
        {R"({"pages": [], "sprites": {"arrow": [[0, 0, 0, 0, 0, 0, 0, 0, 0]]}})", "lacks the picture arrow"},
    };
    list.room.sprite({&arrow, middle});
    for (const auto& [index, complaint] : complaintFor) {
        assets.write("atlases/test.json", index);
        // A new entry that lists nothing drops what was loaded, so the paint below reads the index
        // just written.
        enterRoomWith({});
        EXPECT_THAT([this] { paint(); }, ThrowsMessage<PlatformError>(HasSubstr(complaint))) << index;
    }
}

}  // namespace
}  // namespace skyclash::test
