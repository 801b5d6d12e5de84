// The promises that the fighters' pictures make to the game: layers line up, and blows reach their areas.
#include <gmock/gmock.h>

#include "art/baker/image.h"
#include "art/fighters/characters.h"
#include "art/fighters/moves/animation.h"
#include "art/fighters/smears.h"
#include "art/paint/paint.h"
#include "common/sprites.h"

namespace skyclash::art {
namespace {

// Compares painted figures texel by texel, and measures posed skeletons without painting them. The
// layer test draws through painted, which enlarges the figure to three texels a unit, and passes
// both pictures to difference. The other figure tests take a skeleton from posed and use place to
// carry a point from a limb's or head's own coordinates into the figure's, where distances and
// areas are measured. The fighters strike toward negative x, so the far part of an area is its
// left part.
Image painted(const std::function<void(cairo_t*)>& paint) {
    Image image(300, 300);
    const Context cr = image.context();
    const Saved saved(cr.get(), {150, 190}, 0, {3, 3});
    paint(cr.get());
    return image;
}

/// The share of the visible texels in which two pictures plainly differ.
double difference(const Image& a, const Image& b) {
    int visible = 0;
    int different = 0;
    for (std::size_t i = 0; i < a.texels.size(); ++i) {
        int gap = 0;
        // Each texel packs four channels of eight bits, and the widest gap among them decides.
        // Comparing the packed numbers instead would let the top channel drown the others.
        for (const unsigned shift : {0U, 8U, 16U, 24U}) {
            const auto channel = [&](const Image& image) {
                return static_cast<int>((image.texels[i] >> shift) & 0xffU);
            };
            gap = std::max(gap, std::abs(channel(a) - channel(b)));
        }
        // Visible texels are counted in the first picture alone, so the order of the arguments
        // matters. If that picture is blank, the division gives NaN or infinity, and either one
        // fails the caller's EXPECT_LT.
        visible += a.texels[i] != 0 ? 1 : 0;
        // A gap of 80 out of 255 still passes, so slight differences along soft edges do not
        // count.
        different += gap > 80 ? 1 : 0;
    }
    return static_cast<double>(different) / visible;
}

// The frame count comes from the Base picture of the animation even when another character is
// posed. The result of spriteNamed is dereferenced at once, so that picture must be in the
// catalog.
Skeleton posed(const Character& character, const std::string& animation, int frame) {
    return {poseAt(character.style, {animation, frame, spriteNamed("Base" + animation)->frames}),
            character.build};
}

TEST(FighterArt, TheLayersStackUpToTheWholeFigure) {
    for (const FigureLook& look : {FigureLook{.hair = 1, .clothes = 1}, {.hair = 3, .clothes = 2}}) {
        for (const char* pose : {"Idle", "Block", "Combo1Attack3", "Special7"}) {
            const Image whole = painted([&](cairo_t* cr) { paintFigure(cr, look, pose, 2); });
            // The layers go from body to clothes to hair because each is painted over the one
            // before; another order would hide different parts than the whole figure does.
            const Image stacked = painted([&](cairo_t* cr) {
                paintCharacter(cr, {}, pose, 2, Layer::Body);
                paintCharacter(cr, {.clothes = look.clothes}, pose, 2, Layer::Clothes);
                paintCharacter(cr, {.hair = look.hair}, pose, 2, Layer::Hair);
            });
            EXPECT_LT(difference(whole, stacked), 0.02) << pose << " with hair " << look.hair;
        }
    }
}

TEST(FighterArt, ABorrowedHairPictureSitsOnTheHead) {
    const std::vector<std::pair<std::string, std::string>> loans{
        {"Special2", "Special1"},     {"Special2Hold", "Special1Hold"},   {"Special5Hold", "Special5"},
        {"Special6Hold", "Special6"}, {"Combo2Attack4", "Combo1Attack4"}, {"Combo2Attack4", "Combo2Attack2"},
        {"Combo2Attack4", "Idle"},
    };
    const Character& base = characterOf("Base");
    for (const auto& [borrower, lender] : loans) {
        // Borrower and lender are compared at the same frame number, as far as the borrower's
        // frames go, while posed gives each its own frame count.
        for (int frame = 0; frame < spriteNamed("Base" + borrower)->frames; ++frame) {
            constexpr Vec2 crown{0, -6};
            // At three texels a unit, half a texel is 0.5 / 3 = 1/6 of a unit.
            constexpr double halfATexel = 1.0 / 6;
            const Vec2 gap =
                posed(base, borrower, frame).head.place(crown) - posed(base, lender, frame).head.place(crown);
            EXPECT_LT(length(gap), halfATexel) << borrower << " from " << lender << ", frame " << frame;
        }
    }
}

TEST(FighterArt, EveryBlowPutsAHandOrFootInTheFarPartOfItsHitArea) {
    for (const Character& character : characters()) {
        for (int number = 1; number <= 9; ++number) {
            // Areas 1 to 5 belong to the first combo and 6 to 9 to the second, whose attacks count
            // from 1 again: area 7 is Combo2Attack2.
            const std::string animation = number <= 5 ? "Combo1Attack" + std::to_string(number)
                                                      : "Combo2Attack" + std::to_string(number - 5);
            const Box area = spriteNamed("Fighter1Form0Hitbox" + std::to_string(number))->mask.extent;
            // The part reaches 4 units beyond the area's far side and stops at x = -22, so a limb
            // that stays near the body does not pass.
            const Box farPart{area.left - 4, area.top, -22, area.bottom};
            const Skeleton skeleton = posed(character, animation, 1);
            // The point tested lies 2 units beyond the limb's end in the limb's own direction, so
            // it turns with the limb.
            const auto lands = [&](const Limb& limb) { return farPart.contains(limb.end.place({0, 2})); };
            EXPECT_TRUE(std::ranges::any_of(skeleton.arms, lands) ||
                        std::ranges::any_of(skeleton.legs, lands))
                << character.sets.front() << animation;
        }
    }
}

TEST(FighterArt, AHitAreaWithoutAWakeOrASweepIsNamedInTheError) {
    Image image(8, 8);
    const Context cr = image.context();
    for (const std::string name : {"NinthHitbox3", "StingHitbox0"}) {
        const SpriteInfo stranger{name, "smears", 4, {-8, -8, 8, 8}};
        // The message must quote the sprite's name, which tells whoever adds a hit area which one
        // still lacks its smear.
        EXPECT_THAT([&] { paintSmear(cr.get(), stranger, 0); },
                    testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr(name)));
    }
}

TEST(FighterArt, EveryHoldKeepsAHandAtTheBeam) {
    for (const Character& character : characters()) {
        for (std::size_t special = 1; special <= character.style.specials.size(); ++special) {
            // Hold animations are numbered from 1, in step with the character's list of specials.
            const Skeleton skeleton = posed(character, "Special" + std::to_string(special) + "Hold", 0);
            const auto near = [](const Limb& arm) {
                // One hand within 7 units of the point (-26, 0) is enough; the other may be
                // anywhere.
                return length(arm.end.place({0, 2}) - Vec2{-26, 0}) < 7;
            };
            EXPECT_TRUE(std::ranges::any_of(skeleton.arms, near)) << character.sets.front() << special;
        }
    }
}

}  // namespace
}  // namespace skyclash::art
