// The baker, on small made-up sprites: what it refuses, and that what it writes is what was painted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "art/baker/packing.h"
#include "art/baker/painting.h"
#include "art/paint/paint.h"

namespace skyclash::art {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Paints made-up sprites through paintAll and packs generated images with pack, then checks the
// faults reported and the texels that come out. The painting tests go through paintProbe, which
// hands back the first cel and lets complaints gather in the caller's Faults. The packing tests
// use numbered to make images whose texels tell where they came from, and holdsWithItsEdge to find
// them again on the pages. The probe's frame runs from -10 to 30 across and from -20 to 20 down,
// and the boxes painted in the tests are chosen against those sides.
SpriteInfo probe() {
    return {"probe", "atlas", 1, {-10, -20, 30, 20}};
}

// The box is captured by value because the paint function runs after this call has returned. The 2
// is the scale in texels per unit: a box 10 units wide comes out 20 texels wide.
Artwork solid(Box box) {
    const auto paint = [box](cairo_t* cr, const SpriteInfo& /*sprite*/, int /*frame*/) {
        rectangle(cr, box);
        fill(cr, white);
    };
    return {paint, 2};
}

// The art is looked up under "probe", so a sprite passed in must keep that name, as a changed copy
// of probe() does.
Cel paintProbe(const Artwork& artwork, Faults& faults, const SpriteInfo& sprite = probe()) {
    return paintAll(std::array{&sprite}, {{"probe", artwork}}, faults).at(0).cels.at(0);
}

Faults faultsOf(const Artwork& artwork) {
    Faults faults;
    paintProbe(artwork, faults);
    return faults;
}

/// An image in which no two texels are alike, and none is like one of an image with another `mark`.
Image numbered(int width, int height, std::uint32_t mark) {
    Image image(width, height);
    // The mark fills the top byte and the count runs below it, so texels stay unique while an
    // image has fewer than 2^24 of them; 1500 by 1500 is 2,250,000.
    std::ranges::generate(image.texels, [next = mark << 24U]() mutable { return next++; });
    return image;
}

bool holdsWithItsEdge(const Packing& packing, const Place& place, const Image& image) {
    // Both loops run one texel past the image on each side, and the clamp turns those positions
    // into the nearest edge texel. For an image 6 wide, x = -1 expects column 0 and x = 6 expects
    // column 5.
    for (int y = -1; y <= image.height; ++y) {
        for (int x = -1; x <= image.width; ++x) {
            const auto texel =
                image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
            if (packing.pages.at(place.page).at(place.x + x, place.y + y) != texel) return false;
        }
    }
    return true;
}

TEST(Baker, EveryPictureNeedsArtAndAllArtNeedsAPicture) {
    // The third sprite names no atlas, so it needs no art and must not turn up among the
    // complaints.
    const std::array catalog{probe(), SpriteInfo{"unpainted", "atlas"}, SpriteInfo{"onlyAMask"}};
    EXPECT_THAT(findUnmatched(catalog, {{"probe", {}}, {"stray", {}}}),
                ElementsAre("unpainted has no art", "stray has art but no picture in the catalog"));
}

TEST(Baker, RefusesBlankAndCutOffFramesUnlessTheyAreMeant) {
    struct Case {
        Box painted;
        const char* fault;
        // A pointer to member lets each case name the one flag that excuses its own fault.
        bool Artwork::*excuse;
    };
    constexpr std::array cases{
        Case{{}, "probe frame 0 is blank", &Artwork::mayBeBlank},
        Case{{-11, 0, 5, 5}, "probe frame 0 is cut off on the left", &Artwork::fillsFrame},
        Case{{0, -21, 5, 5}, "probe frame 0 is cut off at the top", &Artwork::fillsFrame},
        Case{{0, 0, 31, 5}, "probe frame 0 is cut off on the right", &Artwork::fillsFrame},
        Case{{0, 0, 5, 21}, "probe frame 0 is cut off at the bottom", &Artwork::fillsFrame},
    };
    // Each cut-off box oversteps one side by a single unit, such as -11 against a left side at
    // -10, so exactly one fault is due. The same artwork is then painted again with nothing but
    // its excuse changed.
    for (const auto& [painted, fault, excuse] : cases) {
        Artwork artwork = solid(painted);
        EXPECT_THAT(faultsOf(artwork), ElementsAre(fault));
        artwork.*excuse = true;
        EXPECT_THAT(faultsOf(artwork), IsEmpty()) << fault;
    }
}

TEST(Baker, RefusesPaintBetweenTheOpaquePartsOfAFrame) {
    SpriteInfo parted = probe();
    // The two parts leave a gap from x = 0 to x = 10. The box from -4 to 14 starts and ends inside
    // opaque parts and is still faulty, because it crosses that gap.
    parted.opaque = {{-10, -20, 0, 20}, {10, -20, 30, 20}};
    for (const auto& [painted, faulty] : {std::pair{Box{-8, 0, -2, 5}, false},
                                          {Box{12, 0, 28, 5}, false},
                                          {Box{-4, 0, 14, 5}, true},
                                          {Box{2, 0, 8, 5}, true}}) {
        Faults faults;
        paintProbe(solid(painted), faults, parted);
        const Faults expected = faulty ? Faults{"probe frame 0 shows outside its opaque parts"} : Faults{};
        EXPECT_EQ(faults, expected) << painted.left;
    }
}

TEST(Baker, TrimsToOneClearTexelAroundThePaintAndKeepsItsPlace) {
    Faults faults;
    const Cel cel = paintProbe(solid({-4, 2, 6, 5}), faults);
    EXPECT_THAT(faults, IsEmpty());
    // One clear texel is half a unit at this scale, so each side of the painted box moves out by
    // 0.5. The quad is 11 units wide, which gives the 22 texels checked next.
    EXPECT_THAT(cel.quad, FieldsAre(-4.5, 1.5, 6.5, 5.5));
    EXPECT_EQ(cel.image.width, 22);
    EXPECT_EQ(cel.image.alphaAt(0, 1), 0);
    EXPECT_EQ(cel.image.alphaAt(1, 1), 255);
}

TEST(Packing, SpillsOntoMorePagesSharesTwinsAndRingsEachImageWithItsEdge) {
    // Images 1 and 3 are equal in content but separate objects, so sharing has to go by content.
    // Image 4 holds the same 24 texels in the same order but is 4 by 6 instead of 6 by 4, and
    // would fail the texel check if it were taken for their twin.
    const std::array images{numbered(1500, 1500, 1), numbered(6, 4, 2), numbered(1500, 1500, 3),
                            numbered(6, 4, 2),       numbered(4, 6, 2), numbered(3000, 10, 4)};
    std::vector<const Image*> list;
    for (const Image& image : images) list.push_back(&image);
    const Packing packing = pack(list);

    EXPECT_GT(packing.pages.size(), 1U);
    EXPECT_EQ(packing.places[1], packing.places[3]);
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_TRUE(holdsWithItsEdge(packing, packing.places[i], images.at(i))) << "image " << i;
    }
}

TEST(Packing, RefusesAnImageThatNoPageHolds) {
    // The image is as wide as a page may get, which leaves no room for the ring of edge texels
    // around it.
    const Image wide(longestPageSide, 1);
    EXPECT_THROW(pack(std::array{&wide}), std::runtime_error);
}

}  // namespace
}  // namespace skyclash::art
