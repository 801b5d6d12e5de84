// The eight fighting styles.
#include "art/fighters/moves/style.h"

namespace skyclash::art {
namespace {

using enum Grip;
using enum Face;
using enum Reel;
using namespace strikes;
using namespace wind_ups;

// The starting point for the standing poses below. knees has to come after stand, which builds
// both legs afresh and would wipe the bends; a later stand or fly on the result does just that.
Pose upright() {
    return Pose{}.body({0, -2}, 0).stand({-6, 25}, {7, 25}).knees(1, -1);
}

// y grows downwards, so the hip at 13 sits 15 lower than in upright, close above ankles at 25 and
// 22. The styles begin their entrances here and change the arms or the lean.
Pose kneeling() {
    return Pose{}
        .body({4, 13}, 30)
        .curl(14)
        .look(26, Shut)
        .lead({-4, 18})
        .rear({14, 4})
        .stand({-8, 25}, {20, 22})
        .knees(1, 0.9)
        .blown({0.8, -2});
}

// Only the curl and the arms differ from upright, so its feet and knees carry over.
Pose armsFolded() {
    return upright().curl(-5).lead({3, 8}, Fist, 1).rear({-10, 6});
}

/// A giant's arms would reach over and past their hit areas if he stepped into his blows.
std::array<Strike, 9> heldBack(std::array<Strike, 9> blows) {
    // The array was passed by value, so these changes touch a private copy that is then handed
    // back.
    for (Strike& blow : blows) {
        // A hit with a positive twist is shifted further than the rest; a twist of exactly 0 takes
        // the small shift. A hip at {-4, 0} thus goes to {2, 3} with a positive twist, and
        // otherwise to {-1, 1}.
        const Vec2 back = blow.hit.twist > 0 ? Vec2{6, 3} : Vec2{3, 1};
        // The anticipation stays where it was. The follow-through takes the hit's shift whatever
        // its own twist, so the body does not jump between the two. moved leaves planted feet
        // alone, so on the ground only the hip gives way.
        blow = {blow.ready, blow.hit.moved(back), blow.follow.moved(back)};
    }
    return blows;
}

}  // namespace

// The one style that fills in steadyHeaded, and the one with nine specials, tide twice among them;
// the other styles list two.
Style martialArtistStyle() {
    // Without a call to stand, the feet stay where a fresh Pose puts them, here and in the
    // portrait.
    const Pose stance = Pose{}.body({1, 2}, 6).lead({-13, 0}).rear({-6, 5});
    // The members must be named in the order in which Style declares them, and those left out keep
    // its defaults, such as a chargeLeadIn of 2. The values given to body replace those of the
    // stance and are not added to them: the hover's hip is {1, 0}, not {2, 2}. Counted from 0, the
    // steady heads 3, 6 and 8 are axeKick, airRoundhouse and diveKick.
    return {
        .stance = stance,
        .hover = stance.body({1, 0}, 5).lead({-12, 4}).rear({3, 12}).fly({-2, 16}, {7, 25}).blown({1, -0.4}),
        .arrival = kneeling(),
        .flourish = upright().look(10, Shut).lead({-7, 1}, Blade).rear({-13, 3}),
        .victory = upright().curl(-8).look(-12, Grin).lead({-8, -17}).rear({1, 12}).blown({1.8, -0.6}),
        .portrait = stance.body({1, 0}, 3).look(3, Fierce).lead({-10, 0}).rear({-3, 9}).blown({1.3, -0.5}),
        .strikes = {jab(Fist), cross(Fist), roundhouse(), axeKick(), uppercut(Fist), aloft(jab(Fist)),
                    airRoundhouse(), flyingKick(), diveKick()},
        .specials = {tide(), tide(), drawnFist(), raisedPalm(), aimedPalm(), thunderclap(), greatSphere(),
                     twinFists(), spreadArms()},
        .reels = {Stagger, KnockedBack, Folded, Launched, Falling},
        .steadyHeaded = {3, 6, 8},
    };
}

// The nine blows pass through heldBack as a whole, those in the air included, so a blow added here
// is shifted without further work.
Style bruteStyle() {
    const Pose stance = Pose{}
                            .body({3, 4}, 14)
                            .curl(12)
                            .lead({-10, 12})
                            .rear({1, 14})
                            .stand({-11, 25}, {14, 25})
                            .knees(1, -0.7);
    // The stance's feet and knees carry over, because neither stand nor fly is called again.
    const Pose roar =
        stance.body({0, 2}, -4).curl(-8).look(-20, Shout).lead({-11, -9}).rear({11, -9}, Fist, -1);
    // fly sets the rear knee to 0.85, so the hover loses the stance's -0.7. With a chargeLeadIn of
    // 0, Charge goes straight into its two looping frames.
    return {
        .stance = stance,
        .hover = stance.body({3, 2}, 12).fly({-5, 20}, {10, 24}),
        .arrival = kneeling().rear({-6, 17}),
        .flourish = stance.body({1, 3}, 4).look(-6, Shout).lead({-5, 7}).rear({-11, 6}),
        .victory = roar,
        .portrait = stance.body({3, 3}, 4).look(-4, Shout).lead({-6, 4}).rear({-4, 13}),
        .strikes =
            heldBack({jab(Fist), haymaker(Fist), backhand(Fist), hammer(), uppercut(Fist),
                      aloft(haymaker(Fist)), aloft(jab(Fist)), aloft(doubleThrust(Fist)), meteor(Fist)}),
        .specials = {twinFists(), greatSphere()},
        .chargeLeadIn = 0,
    };
}

Style duellistStyle() {
    const Pose stance = Pose{}
                            .body({2, -2}, -3)
                            .curl(-4)
                            .look(6, Fierce)
                            .lead({-17, 6}, Point)
                            .rear({1, 11})
                            .stand({-13, 22}, {5, 24});
    // The new stand discards the knees that upright had set, so the legs bend by their defaults in
    // the bow.
    const Pose bow = upright()
                         .body({3, -2}, 30)
                         .look(30, Shut)
                         .lead({-12, 14}, Blade)
                         .rear({17, -4}, Blade)
                         .stand({-8, 22}, {5, 25});
    // The arrival is built from upright but ends in fly, which makes it airborne although its
    // ankles, at 22 and 23, are barely above upright's 25.
    return {
        .stance = stance,
        .hover = stance.fly({1, 17}, {4, 25}),
        .arrival = upright().look(24, Shut).lead({2, 2}, Blade).rear({-9, 1}, Blade).fly({0, 22}, {2, 23}),
        .flourish = bow,
        .victory =
            upright().curl(-10).look(-12, Calm).lead({-14, -13}, Claw).rear({2, 11}).stand({2, 21}, {1, 25}),
        .portrait = stance.look(5, Calm).lead({-8, -1}, Point).rear({2, 12}),
        .strikes = {lunge(Blade), cross(Blade), backhand(Blade), chop(Blade), risingKick(),
                    aloft(lunge(Blade)), airRoundhouse(), flyingKick(), diveKick()},
        .specials = {spreadArms(), drawnBow()},
    };
}

Style monkStyle() {
    const Pose stance = Pose{}
                            .body({4, 4}, 0)
                            .look(4, Calm)
                            .lead({-16, 2}, Palm)
                            .rear({-7, 6}, Palm)
                            .stand({-13, 23}, {9, 25});
    // Shared by the arrival and the victory, which keep the joined palms and the closed eyes and
    // change what lies below.
    const Pose prayer = upright().look(12, Shut).lead({-5, 4}, Palm).rear({-13, 4}, Palm);
    // In the arrival, knees must follow fly, or the rear bend would be 0.85 instead of -1. The
    // victory lifts the lead ankle to 11 while the rear one stays at 25, so he balances on one
    // leg; the flourish does the same with 9.
    return {
        .stance = stance,
        .hover = stance.body({2, 2}, 0).fly({3, 13}, {1, 26}).blown({1.2, -0.6}),
        .arrival = prayer.body({0, 6}, 0).fly({2, 13}, {-2, 14}).knees(1, -1).blown({0.4, -1.6}),
        .flourish = upright().lead({-16, -8}, Claw).rear({17, -7}, Claw, -1).stand({-5, 9}, {2, 25}),
        .victory = prayer.stand({1, 11}, {2, 25}).blown({1.8, -0.5}),
        .portrait = stance.body({2, 1}, 0)
                        .look(7, Calm)
                        .lead({-13, 6}, Claw)
                        .rear({-11, 7}, Palm)
                        .gather(Focus::LeadHand, 2)
                        .blown({1.3, -0.5}),
        .strikes = {jab(Palm), doubleThrust(Palm), sideKick(), chop(Blade), upwardSweep(Palm),
                    aloft(cross(Palm)), airRoundhouse(), aloft(doubleThrust(Palm)), meteor(Palm)},
        .specials = {drawnFist(), tide()},
    };
}

Style waspStyle() {
    const Pose stance =
        Pose{}.body({3, 1}, 16).curl(6).lead({-11, -2}).rear({-9, 3}).stand({-8, 22.5}, {15, 22});
    // Flourish and portrait keep the stance's curl of 6, since body leaves the arch alone. A
    // chargeLeadIn of 1 puts a single frame before the loop of Charge.
    return {
        .stance = stance,
        .hover = stance.body({3, 1}, 20).fly({3, 16}, {13, 21}),
        .arrival = kneeling().rear({16, -8}, Blade),
        .flourish = stance.body({0, 0}, 0).lead({-5, -6}).rear({-14, -2}),
        .victory = upright().look(-4, Grin).lead({-19, -3}, Point).rear({2, 11}),
        .portrait = stance.body({3, 0}, 14).look(8, Fierce).lead({-11, -3}).rear({-9, 6}),
        .strikes = {jab(Fist), snapKick(), sideKick(), axeKick(), flipKick(), aloft(jab(Fist)),
                    aloft(cross(Fist)), dropKick(), diveKick()},
        .specials = {drawnFist(), drawnBow()},
        .chargeLeadIn = 1,
    };
}

Style knightStyle() {
    const Pose stance = Pose{}
                            .body({1, -0.5}, 1)
                            .curl(-4)
                            .lead({-9, 6})
                            .rear({3, 15})
                            .stand({-10, 25}, {11, 25})
                            .knees(1, -0.6);
    // The arrival overrides kneeling's hip and its lean, 10 instead of 30, but keeps the curl, the
    // bowed head and the closed eyes.
    return {
        .stance = stance,
        .hover = stance.body({1, -1}, 2).fly({-1, 19}, {6, 25}).blown({1, -0.3}),
        .arrival = kneeling().body({3, 14}, 10).lead({-10, 10}).rear({-8, 4}).blown({0.5, 0}),
        .flourish = upright().lead({-18, 5}, Blade).rear({17, 6}, Blade).blown({2.6, -1}),
        .victory = armsFolded().look(-8, Calm).blown({2, -0.4}),
        .portrait = stance.look(-3, Calm).lead({-3, 17}).rear({-8, 4}).blown({1.6, -0.3}),
        .strikes = {lunge(Fist), cross(Fist), backhand(Blade), hammer(), upwardSweep(Claw), aloft(jab(Fist)),
                    aloft(haymaker(Fist)), flyingKick(), meteor(Fist)},
        .specials = {raisedPalm(), greatSphere()},
    };
}

Style thiefStyle() {
    const Pose stance = Pose{}
                            .body({4, 8}, 30)
                            .curl(8)
                            .look(2, Fierce)
                            .lead({-11, 6}, Claw)
                            .rear({12, 6})
                            .stand({-9, 25}, {20, 23})
                            .blown({1.2, -0.2});
    // The hover inherits the stance's wind, which other poses here set anew. The reels send this
    // fighter Tumbling at Damage4, a reel that no other style uses.
    return {
        .stance = stance,
        .hover = stance.body({4, 3}, 24).fly({0, 15}, {14, 21}),
        .arrival = kneeling().curl(24).lead({-7, 18}, Claw).rear({15, -10}),
        .flourish = upright().body({0, 0}, 6).look(8, Shut).lead({-5, -2}, Point).rear({12, 10}),
        .victory = upright()
                       .body({1, -2}, -5)
                       .look(6, Grin)
                       .lead({-9, -1}, Point)
                       .rear({2, 11})
                       .stand({4, 22}, {1, 25})
                       .blown({2, -0.4}),
        .portrait = stance.body({4, 2}, 12).look(7, Fierce).lead({-10, -3}).rear({11, 9}).blown({1.4, -0.4}),
        .strikes = {lunge(Claw), haymaker(Fist), roundhouse(), chop(Fist), flipKick(), aloft(cross(Fist)),
                    airRoundhouse(), dropKick(), diveKick()},
        .specials = {greatSphere(), drawnBow()},
        .reels = {Stagger, KnockedBack, Folded, Tumbling, Falling},
    };
}

// Each of the six poses derives from the gliding stance and avoids stand, which would put the
// fighter back on the floor. The free gliding wraps whole strikes, while the stance uses the
// method of Pose.
Style monarchStyle() {
    // gliding works from the hip and lean set before it and replaces upright's legs. From a hip of
    // {0, -2} and no lean it lifts the hip to {0, -5} and hangs the ankles at {-1, 19.5} and {5,
    // 22}.
    const Pose stance =
        upright().curl(-6).look(3, Calm).lead({-12, 9}, Claw).rear({7, 17}, Claw).gliding().blown({0.5, 0});
    // The stance is already off the floor, so the hover needs no fly and only strengthens the
    // wind. The last two strikes go without gliding, as aloft and meteor bring their own legs.
    return {
        .stance = stance,
        .hover = stance.blown({0.7, -0.2}),
        .arrival = stance.look(24, Shut).lead({2, 2}, Claw).rear({-9, 1}, Claw),
        .flourish = stance.curl(-14)
                        .look(-16, Shout)
                        .lead({-17, -7}, Claw)
                        .rear({17, -6}, Claw, -1)
                        .blown({1.4, -1.2}),
        .victory = stance.look(-8, Calm).lead({-11, -7}, Claw).rear({2, 12}).gather(Focus::LeadHand, 4),
        .portrait =
            stance.look(-5, Calm).lead({-11, 5}, Claw).rear({11, 5}, Claw, -1).gather(Focus::BothHands, 2.6),
        .strikes = {gliding(jab(Claw)), gliding(cross(Blade)), gliding(backhand(Claw)), gliding(chop(Claw)),
                    gliding(upwardSweep(Claw)), gliding(lunge(Palm)), gliding(haymaker(Claw)),
                    aloft(doubleThrust(Claw)), meteor(Claw)},
        .specials = {greatSphere(), spreadArms()},
        .reels = {Stagger, KnockedBack, Folded, Launched, Falling},
        .glides = true,
    };
}

}  // namespace skyclash::art
