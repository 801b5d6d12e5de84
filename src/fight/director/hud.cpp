// The HUD's layout on the 320 x 180 GUI layer.
#include "fight/director/hud.h"

#include "common/fonts.h"
#include "fight/fighter/player/player_fighter.h"

namespace skyclash {
namespace {

// Draws the two life bars, ki bars, frames and power figures from values that the fighters have
// already worked out, and changes no fighter. Player two's layout mirrors player one's about the
// middle of the 320-wide layer. Both fighters are looked up afresh on each call.
constexpr Colour dying{255, 68, 48};
constexpr Colour healthy{66, 244, 167};
constexpr Colour overloadBuildUp{100, 0, 0};
constexpr double frameScale = 0.72;

constexpr HealthBar player1Life{{22, 11}, {131, 17}, dying, healthy, true, true};
constexpr HealthBar player1Ki{{25, 7}, {63, 11}, colours::yellow, colours::yellow};
// It shares player one's ki rectangle, so moving that bar moves this one and the gauge below with
// it.
constexpr HealthBar overloadedKi{player1Ki.from, player1Ki.to, colours::red, colours::red};
constexpr HealthBar overloadGauge{player1Ki.from, player1Ki.to, overloadBuildUp, overloadBuildUp, false};
// The first x is the greater one, so this bar runs from right to left.
constexpr HealthBar player2Life{{295.8, 10.5}, {187, 17}, dying, healthy};
constexpr HealthBar player2Ki{{295, 7}, {254.7, 12}, colours::yellow, colours::yellow};

void drawPlayer1Bars(Canvas& gui, const PlayerFighter& player1) {
    const bool tournament = player1.game.inRoom(RoomId::Fight_Tournament);
    gui.healthBar(player1Life, tournament ? player1.global.hpGUI : player1.hpGUI);
    gui.healthBar(player1.Override ? overloadedKi : player1Ki, player1.kiGUI);
    // The gauge covers the same rectangle as the ki bar, so it has to be drawn after it.
    if (!player1.Override && above(player1.kiOverride, 0)) gui.healthBar(overloadGauge, player1.kiOverride);
    gui.sprite({.sprite = "sLifeBar1"_sprite, .position = {1, 13}, .scale = {frameScale, frameScale}});
}

void drawPlayer2Bars(Canvas& gui, const Fighter& player2) {
    gui.healthBar(player2Life, player2.hpGUI);
    gui.healthBar(player2Ki, player2.kiGUI);
    // The negative x scale flips the frame: x 1 on the left becomes 319 on the right.
    gui.sprite({.sprite = "sLifeBar1"_sprite, .position = {319, 13}, .scale = {-frameScale, frameScale}});
}

}  // namespace

void drawHud(Canvas& gui, const Game& game) {
    const Fighter* player1 = fighterIn(game.room(), Side::Player1);
    const Fighter* player2 = fighterIn(game.room(), Side::Player2);
    // With either fighter absent the whole HUD is left out, not just one half.
    if (player1 == nullptr || player2 == nullptr) return;

    drawPlayer1Bars(gui, asPlayer(*player1));
    drawPlayer2Bars(gui, *player2);
    constexpr TextStyle style{&font2, colours::black};
    gui.text({20, 25}, style, "Power:", player1->power());
    gui.text({240, 25}, style, "Power:", player2->power());
}

}  // namespace skyclash
