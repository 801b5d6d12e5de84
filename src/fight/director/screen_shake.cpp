// A running shake, at most one for each view.
#include "fight/director/screen_shake.h"

#include <algorithm>

namespace skyclash {
namespace {

// Moves a shake through its ramp up, hold and ramp down, and writes random jitter into the views
// it covers. A request finds or creates the object for its view and hands it the settings through
// refresh, which must come before the first step. Each step shakes with the present strength, then
// changes that strength for the next one. The hold timer clears ss_go_, which turns the ramp
// round, and the object destroys itself at the end.
constexpr int holdTimer = 0;

class ScreenShake final : public GameObject {
public:
    explicit ScreenShake(Game& owner) : GameObject(owner, obj_ScreenShake) { scr_SS_Init(); }

    int view() const { return shake_.ss_view; }
    void refresh(const Shake& shake);

    void onTimer(int /*timer*/) override {
        ss_go_ = false;
        game.ports.log.write("Delay ended!");
    }
    void update() override { scr_SS_Step(); }
    void onDestroy() override { scr_SS_Destroy(); }

private:
    void scr_SS_Init() { game.ports.log.write("Screenshake started!"); }
    void scr_SS_Destroy() { game.ports.log.write("Screenshake destroyed!"); }
    void scr_SS_Step();
    void scr_SS_Shake(View& target);
    void shakeViews();

    Shake shake_;
    double ss_shake_ = 0;  // The present strength.
    bool ss_go_ = true;    // Ramping up or holding.
};

// The present strength is kept unless the shake only fades out, so a repeated request carries on
// from where the ramp stands.
void ScreenShake::refresh(const Shake& shake) {
    shake_ = shake;
    // A speed of 0 becomes the whole magnitude, so one step covers the ramp; left at 0, the
    // strength would never move.
    if (equal(shake_.ss_speed_in, 0)) shake_.ss_speed_in = shake_.ss_magnitude;
    if (equal(shake_.ss_speed_out, 0)) shake_.ss_speed_out = shake_.ss_magnitude;
    ss_go_ = true;
    // A hold timer left from the earlier request would otherwise cut the new ramp short.
    stopTimer(holdTimer);
    if (shake_.ss_fade != ss_fade_out) return;

    ss_shake_ = shake_.ss_magnitude;
    ss_go_ = shake_.ss_delay > 0;
    if (ss_go_) setTimer(holdTimer, shake_.ss_delay);
}

void ScreenShake::scr_SS_Step() {
    shakeViews();
    if (ss_go_) {
        if (below(ss_shake_, shake_.ss_magnitude)) {
            ss_shake_ += shake_.ss_speed_in;
        } else if (!timerRunning(holdTimer)) {
            // The timer is what ends the hold, so a delay of 0 still gets one frame.
            setTimer(holdTimer, std::max(1, shake_.ss_delay));
        }
    } else if (shake_.ss_fade != ss_fade_in && above(ss_shake_, 0)) {
        ss_shake_ -= shake_.ss_speed_out;
    } else {
        destroy();
    }
}

void ScreenShake::shakeViews() {
    if (view() == ss_view_all) {
        for (View& each : room().views) {
            if (each.visible) scr_SS_Shake(each);
        }
        return;
    }
    if (view() == ss_view_room && !room().view().visible) {
        game.ports.log.write("View Enabled!");
        // Assigning a whole view also puts its other members back to their defaults.
        room().view() = {.visible = true, .size = room().size};
    }
    scr_SS_Shake(room().views.at(view() == ss_view_room ? 0 : view()));
}

void ScreenShake::scr_SS_Shake(View& target) {
    const ShakeType kind = shake_.ss_type;
    // At strength 3, a draw of 0 gives 3 and a draw of 6 gives -3. Each call draws again, so the
    // axes move independently.
    const auto jitter = [this] { return ss_shake_ - game.random.upTo(2 * ss_shake_); };
    const bool bothAxes = kind == ss_type_positional || kind == ss_type_all;
    if (bothAxes || kind == ss_type_horizontal) target.jitter.offset.x = jitter();
    if (bothAxes || kind == ss_type_vertical) target.jitter.offset.y = jitter();
    if (kind == ss_type_radial || kind == ss_type_all) target.jitter.angle = jitter();
}

}  // namespace

void scr_SS_Create(Game& game, const Shake& shake) {
    ScreenShake* running = nullptr;
    game.room().forEach(obj_ScreenShake, [&](Instance& each) {
        if (auto& candidate = static_cast<ScreenShake&>(each); candidate.view() == shake.ss_view)
            running = &candidate;
    });
    (running != nullptr ? *running : game.create<ScreenShake>()).refresh(shake);
}

void shakeFightView(Game& game, double magnitude) {
    // A magnitude of 2 takes about 20 frames to build up and as many to die away.
    constexpr double ramp = 0.1;
    scr_SS_Create(game, {magnitude, ramp, ramp, game.seconds(1), ss_type_all, ss_fade_in_out, ss_view_room});
}

}  // namespace skyclash
