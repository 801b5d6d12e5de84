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

private:
    void restartIfAbandoned();
    void endOrphanedCinematic();
    void placeCamera(const Fighter& player1, const Fighter& player2);
    void runIntro(Sound announcement);
    bool isDown(const Fighter& player1) const;
    void callKnockOut(Fighter& winner, Fighter& loser, Sound announcement, bool& won);
    void drawBanners(Canvas& canvas) const;

    FightEnding ending_;
    FightOutcome outcome_;
    double transparence_ = 0;  // The banners' alpha.
    bool roundAudio_ = true;   // The round has not been announced yet.
    bool roundAudio2_ = true;  // Nor has a flawless victory.
};

}  // namespace skyclash
