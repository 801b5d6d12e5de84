// The story's boss previews: player one squaring off against a boss.
#include "art/scenery/boss_preview.h"

#include <array>
#include <future>

#include "art/fighters/figure.h"
#include "art/scenery/places.h"
#include "art/scenery/wash.h"

namespace skyclash::art::scenery {
namespace {

constexpr int hairStyles = 4;
constexpr int outfits = 3;

struct Showdown {
    const char* sprite;
    const char* boss;
    int arena;
    Shot shot;
    Color aura;
};

constexpr auto showdowns = std::to_array<Showdown>({
    {"sprBoss1", "Boss1", 0, {940, 650, 280}, rgb(0xff7a2c)},
    {"sprBoss2", "Boss2", 1, {930, 630, 320}, rgb(0xc070ff)},
    {"sprBoss3", "Quenthar", 3, {1000, 640, 300}, rgb(0x80dcff)},
    {"sprBoss4", "FinalBoss", 5, {900, 640, 300}, rgb(0xffc050)},
});

}  // namespace

void addBossPreviews(Gallery& gallery, double density) {
    for (const Showdown& showdown : showdowns) {
        for (int hair = 0; hair < hairStyles; ++hair) {
            for (int clothes = 0; clothes < outfits; ++clothes) {
                const auto paint = [=](cairo_t* cr, const SpriteInfo& sprite, int) {
                    paintLandscape(cr, showdown.arena, sprite.bounds, showdown.shot);
                };
                gallery[showdown.sprite + ("Hair" + std::to_string(hair)) + "Ropa" +
                        std::to_string(clothes)] = {.paint = paint, .density = density, .fillsFrame = true};
            }
        }
    }
}

}  // namespace skyclash::art::scenery
