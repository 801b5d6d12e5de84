// `objCamara`, the director: it runs the intro and the camera, calls the knock-out and shows the HUD.
#pragma once

#include "fight/director/arena.h"
#include "fight/fight_mode.h"

namespace skyclash {

class Director final : public FightClock {
public:
    Director(Game& owner, FightEnding ending);

    void beginFrame() override;
    void onTimer(int timer) override;
    void onKeyPress(Key key) override;
    void update() override;
    void drawGui(Canvas& canvas) const override;
    void listAtlases(AtlasSet& atlases) const override;
    /// The banner layer draws it, over the touch panel.
    void drawResultBanner(Canvas& canvas) const;

private:
    void restartIfAbandoned();
    void endOrphanedCinematic();
    void placeCamera(const Fighter& player1, const Fighter& player2);
    void runIntro(Sound announcement);
    bool isDown(const Fighter& player1) const;
    void callKnockOut(Fighter& winner, Fighter& loser, Sound announcement, bool& won);
    void drawBanner(Canvas& canvas, Sprite banner, Vec2 place) const;

    FightEnding ending_;
    FightOutcome outcome_;
    double transparence_ = 0;  // The banners' alpha.
    bool roundAudio_ = true;   // The round has not been announced yet.
    bool roundAudio2_ = true;  // Nor has a flawless victory.
};

inline constexpr ObjectType objBanners{"objBanners"};

/// Draws the result's banner above everything else on the GUI layer, the touch panel and its icons
/// included: a faint key must never be seen through the words.
class BannerLayer final : public GameObject {
public:
    explicit BannerLayer(Game& owner);
    void drawGui(Canvas& canvas) const override;
};

}  // namespace skyclash
