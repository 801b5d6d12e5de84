// Leads a game into its fight room, and sets scenes there.
#include "tests/support/match.h"

#include <stdexcept>

namespace skyclash::test {
namespace {

// Takes a freshly started game straight to a fight by writing the globals and jumping to the room,
// past the menus. The other methods then change the fighters directly or send keys, and run frames
// so that the game takes it in.
constexpr ObjectType objPacifier{"objPacifier"};

/// Stops every decision of the AI before it falls due.
class Pacifier final : public GameObject {
public:
    explicit Pacifier(Game& owner) : GameObject(owner, objPacifier) {}
    // Throws if the room has no second fighter, so this object belongs only in a fight.
    void beginFrame() override { fighterOn(room(), Side::Player2).stopTimer(Timer::Decision); }
};

}  // namespace

Match::Match(const Bout& bout)
    : Driver({.settings = {.frameRate = bout.frameRate}, .seed = bout.seed, .saved = bout.progress}) {
    global.player1Character = bout.player1;
    global.player2Character = bout.player2;
    global.stage = bout.stage;
    global.enemies = bout.fightsLeft;
    global.room_behind_pause2 = bout.room;
    // The globals are set before the jump, so that they are in place when the room is built.
    game.goTo(bout.room);
    run();
    if (!game.inRoom(bout.room)) {
        throw std::logic_error("the match was to be in room " + std::to_string(static_cast<int>(bout.room)) +
                               ", and the game is in room " + std::to_string(game.room().number));
    }
    if (!bout.aiDecides) game.create<Pacifier>();
    if (bout.skipIntro) runUntil([this] { return mode() == FightMode::Running; });
}

Match& Match::place(Vec2 player1, Vec2 player2) {
    // Both positions come before either turn, since each turn depends on where the other fighter
    // stands.
    player().position = player1;
    opponent().position = player2;
    player().scale.x = player().foeIsRight() ? -1 : 1;
    opponent().scale.x = opponent().foeIsRight() ? -1 : 1;
    run(2);
    return *this;
}

Match& Match::tapEvery(int period, Key key, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Period 5 over 12 frames taps on frames 0, 5 and 10. The press and the release reach the
        // same frame.
        if (frame % period == 0) hold(key).release(key);
        run();
    }
    return *this;
}

Match& Match::launch(Side side, Slot slot) {
    Fighter& caster = fighter(side);
    caster.ki = caster.kiCap();
    if (side == Side::Player1) {
        const Key key = slot == Slot::First ? Key::Z : Key::X;
        hold(key).release(key).run();
    } else {
        // The state is set directly and no frame is run here, unlike for player one.
        caster.state = slot == Slot::First ? caster.moves.form0special1 : caster.moves.form0special2;
    }
    return *this;
}

// Counts the loss up to the first frame that shows one; later hits are not included.
double Match::runUntilHurt(Side victim, int limit) {
    const double before = fighter(victim).hp;
    runUntil([&] { return fighter(victim).hp < before; }, limit);
    return before - fighter(victim).hp;
}

}  // namespace skyclash::test
