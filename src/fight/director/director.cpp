// The director's frame.
#include "fight/director/director.h"

#include "common/sounds.h"
#include "fight/director/hud.h"
#include "fight/draw_layers.h"

namespace skyclash {
namespace {

// As wide as the arena's interior, 1260 - 540 = 720. The close view is two thirds of it both ways.
constexpr Vec2 wideView{720, 360};
constexpr Vec2 closeView{480, 240};

constexpr double introFade = 0.01;  // The intro lasts until its banner is opaque: 100 frames.
constexpr double resultFade = 0.03;
constexpr double flawlessLife = 100;  // Whatever the winner's maximum is.

constexpr Vec2 bannerPlace{160, 90};
constexpr double bannerScale = 0.4;
constexpr double bannerAngle = 1;

struct Round {
    bool Globals::*flag;
    Sound announcement;
    Sprite banner;
    Vec2 place;
};

const std::array<Round, 3> rounds{{
    {&Globals::round1, soundRoundOne, "sRound1"_sprite, bannerPlace},
    {&Globals::round2, soundRoundTwo, "sRound2"_sprite, {320, 180}},
    {&Globals::round3, soundFinalRound, "sRound3"_sprite, {320, 180}},
}};

}  // namespace

Director::Director(Game& owner, FightEnding ending)
    : FightClock(owner, objCamara, {}, draw_layer::hud), ending_(ending) {}

void Director::beginFrame() {
    room().stick.update(game.input(), room().guiSize);
}

void Director::onTimer(int /*timer*/) {
    if (global.round1) ending_(game, outcome_);
}

void Director::onKeyPress(Key key) {
    if (key == Key::F5) game.restartGame();
}

void Director::update() {
    restartIfAbandoned();
    Fighter* player1 = fighterIn(room(), Side::Player1);
    Fighter* player2 = fighterIn(room(), Side::Player2);
    // Intro, camera and knock-out all wait until both fighters exist.
    if (player1 == nullptr || player2 == nullptr) return;

    // Reads the mode before the intro or a knock-out can change it below, so the close view
    // outlasts its mode by one frame.
    placeCamera(*player1, *player2);
    for (const Round& round : rounds) {
        if (global.*round.flag) runIntro(round.announcement);
    }
    // Player one's life is tested first, so a double knock-out is a loss.
    if (isDown(*player1)) {
        // If player one falls after player two was called down, this branch takes over: both
        // outcome flags are then set, and the poses swap.
        callKnockOut(*player2, *player1, soundPlayer2Wins, outcome_.player2Won);
    } else if (atMost(player2->hp, 0)) {
        callKnockOut(*player1, *player2, soundPlayer1Wins, outcome_.player1Won);
    }
    // Comes last because a knock-out has just replaced both states, and its caster must release
    // the cinematic in the same frame.
    endOrphanedCinematic();
}

void Director::drawGui(Canvas& canvas) const {
    room().stick.draw(canvas);
    for (const Round& round : rounds) {
        if (global.*round.flag && below(transparence_, 1)) drawBanner(canvas, round.banner, round.place);
    }
    drawHud(canvas, game);
}

void Director::listAtlases(AtlasSet& atlases) const {
    for (const Sprite example : {"sLifeBar1"_sprite, "sHit"_sprite, "Fighter1Form0Hitbox1"_sprite}) {
        atlases.insert(example->atlas);
    }
}

// The flag is still set when the pause menu was left for the main menu.
void Director::restartIfAbandoned() {
    // Cleared as it is read, so the restart is asked for once.
    if (!std::exchange(global.Rpersistent, false)) return;
    room().persistent = false;
    game.restartRoom();
}

// A hit, a timer or the knock-out can take the caster out of its move; nobody must stay frozen for it.
void Director::endOrphanedCinematic() {
    const Fighter* caster = cinematicCaster(room());
    if (caster != nullptr && !caster->state->sustainsCinematic()) special = FightMode::Running;
}

void Director::placeCamera(const Fighter& player1, const Fighter& player2) {
    View& view = room().view();
    const Fighter* caster = cinematicCaster(room());
    // The intro has no caster but is close too: from the starts at x 700 and 1100 the midpoint is
    // 900, and a view 480 wide shows 660 to 1140, with both fighters in it.
    view.size = special == FightMode::Running ? wideView : closeView;
    view.keptInRoom = caster == nullptr;
    view.following = caster;
    closedIn = caster != nullptr;
    if (closedIn) return;
    // The director's own position serves as the camera's target between cinematics.
    position = midpoint(player1.position, player2.position);
    view.following = this;
}

void Director::runIntro(Sound announcement) {
    if (below(transparence_, 1)) {
        if (std::exchange(roundAudio_, false)) game.play(announcement);
        special = FightMode::Intro;
        // A hundred steps of 0.01 do not add up to exactly 1 in binary, so the equality test below
        // has to tolerate rounding, or the intro would never end.
        transparence_ += introFade;
    } else if (equal(transparence_, 1) && special == FightMode::Intro) {
        // The test for the intro mode lets this happen once. Alpha stays at 1 afterwards, and
        // without that test each later frame with the flag set would force the mode back to
        // running and cut cinematics short.
        if (!game.ports.audio.isPlaying(soundFight)) game.play(soundFight);
        special = FightMode::Running;
    }
}

bool Director::isDown(const Fighter& player1) const {
    // A tournament keeps player one's life in the globals. In a room not named here player one is
    // never down.
    if (game.inRoom(RoomId::Fight_Tournament)) return atMost(global.hp, 0);
    return (game.inRoom(RoomId::Fight_Story) || game.inRoom(RoomId::Fight_LocalVS)) && atMost(player1.hp, 0);
}

// Runs in every frame until the room ends, so that a late hit cannot take either out of its pose.
void Director::callKnockOut(Fighter& winner, Fighter& loser, Sound announcement, bool& won) {
    loser.state = loser.states.dead;
    winner.state = winner.states.win;
    // The outcome flag doubles as the "already called" mark. The flawless call can therefore come
    // in a later frame at the earliest, once the announcement has ended, and only if the winner's
    // life is still 100.
    if (!std::exchange(won, true)) {
        game.playAlways(announcement);
    } else if (roundAudio2_ && equal(winner.hp, flawlessLife) && !game.ports.audio.isPlaying(announcement)) {
        roundAudio2_ = false;
        game.playAlways(soundFlawlessVictory);
    }
    // Shares its alpha with the intro: after a finished intro the result shows at full strength at
    // once. From 0 it takes 34 steps and ends at 1.02, hence the cap in drawBanner.
    if (below(transparence_, 1)) transparence_ += resultFade;
}

void Director::drawBanner(Canvas& canvas, Sprite banner, Vec2 place) const {
    canvas.sprite({.sprite = banner,
                   .position = place,
                   .scale = {bannerScale, bannerScale},
                   .angle = bannerAngle,
                   .alpha = std::min(transparence_, 1.0)});
}

void Director::drawResultBanner(Canvas& canvas) const {
    if (outcome_.player1Won) drawBanner(canvas, "sWin"_sprite, bannerPlace);
    // With both flags set, this one is drawn over the other.
    if (outcome_.player2Won) drawBanner(canvas, "sLose"_sprite, bannerPlace);
}

BannerLayer::BannerLayer(Game& owner) : GameObject(owner, objBanners, {}, draw_layer::banners) {}

void BannerLayer::drawGui(Canvas& canvas) const {
    // Looked up anew in each draw; without a director the cast yields null and nothing is drawn.
    if (const auto* director = dynamic_cast<const Director*>(room().first(objCamara))) {
        director->drawResultBanner(canvas);
    }
}

}  // namespace skyclash
