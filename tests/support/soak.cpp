// A monkey at the controls.
#include "tests/support/soak.h"

#include "flow/versus/select_row.h"
#include "tests/support/match.h"
#include "tests/support/watchdog.h"

namespace skyclash::test {
namespace {

using Phase = PointerEvent::Phase;

/// The middles of the menus' controls, so that clicks get somewhere.
constexpr std::array<Vec2, 16> controls{{{320, 215},
                                         {320, 270},
                                         {320, 325},
                                         {320, 380},
                                         {520, 130},
                                         {520, 195},
                                         {520, 260},
                                         {520, 325},
                                         {40, 445},
                                         {580, 235},
                                         placeOfCell(0),
                                         placeOfCell(3),
                                         placeOfCell(5),
                                         {440, 370},
                                         {320, 438},
                                         {600, 445}}};

// Draws every choice from one random stream, so the same seed repeats the same input. Adding,
// removing or reordering a draw changes what every seed does from there on.
class Monkey {
public:
    // The last initialiser draws from random_, so random_ must stay declared before meddling_.
    Monkey(Driver& driver, std::uint64_t seed)
        : driver_(driver), random_(seed), meddling_(random_.oneOf(std::array{6, 60, 1000})) {}

    void act() {
        // A fighter on the second side is what tells a fight from a menu, whatever the room.
        if (fighterIn(driver_.game.room(), Side::Player2) != nullptr) {
            fight();
        } else {
            browse();
        }
        if (oneIn(20)) touch();
        if (oneIn(20)) useGamepad();
        if (oneIn(3000)) send(FocusLostEvent{});
    }

private:
    bool oneIn(int odds) { return random_.between(1, odds) == 1; }
    void send(const InputEvent& event) { driver_.game.receive(event); }
    // A key that is listed more often is drawn more often: R fills 6 of the 20 places in the
    // fight's first list.
    Key anyOf(std::string_view keys) { return static_cast<Key>(random_.oneOf(keys)); }
    void tap(Key key) { driver_.hold(key).release(key); }

    void fight() {
        // A press or a release at even odds, so a key can stay down over many frames. Braces
        // evaluate from left to right, which keeps the order of the two draws fixed.
        if (oneIn(2)) send(KeyEvent{anyOf("WASDWASDRRRRRRFTYHZX"), oneIn(2)});
        if (oneIn(meddling_)) tap(anyOf("JBKLNMCV&\r7890OPUI"));  // The ampersand has the up arrow's code.
        if (oneIn(2500)) tap(Key::Escape);
        if (oneIn(20'000)) tap(Key::F5);
    }

    void browse() {
        if (oneIn(4)) {
            const Vec2 anywhere{random_.upTo(640), random_.upTo(480)};
            // One click in four goes anywhere and the rest go to a known control. The point is in
            // room coordinates and has to be converted for the pointer event.
            const Vec2 at = driver_.onPicture(oneIn(4) ? anywhere : random_.oneOf(controls));
            send(PointerEvent{Phase::Press, at});
            send(PointerEvent{Phase::Release, at});
        }
        if (oneIn(100)) tap(oneIn(2) ? Key::F1 : Key::Enter);
        if (oneIn(100)) tap(Key::Escape);
        // No menu leads here.
        if (driver_.game.inRoom(RoomId::Credits) && oneIn(50)) driver_.game.goTo(RoomId::Cinematic0);
    }

    void touch() {
        // Release is listed twice, so half of the touches are releases, with or without a press
        // before them.
        const Phase phase =
            random_.oneOf(std::array{Phase::Move, Phase::Press, Phase::Release, Phase::Release});
        // Each coordinate runs from -0.1 to 1.1, so some touches fall a little outside 0 to 1.
        send(PointerEvent{phase, {random_.upTo(1.2) - 0.1, random_.upTo(1.2) - 0.1}, random_.between(0, 2)});
    }

    void useGamepad() {
        const int slot = random_.oneOf(std::array{0, 1, 4, 5});
        if (oneIn(10)) send(PadConnectionEvent{slot, oneIn(6)});
        // Sent whether or not a connection event came first for that slot.
        send(PadButtonEvent{slot, static_cast<PadButton>(random_.between(0, padButtonCount - 1)), oneIn(2)});
    }

    Driver& driver_;
    Random random_;
    int meddling_;  // One frame in so many has a debug key or one of the opponent's.
};

// Splits the seed into two characters and a frame rate. With 8 characters there are 64 pairings:
// seed 75 gives pairing 11, so characters 1 and 3, and 75 / 64 = 1 is odd, so 60 frames a second.
Bout openingBout(std::uint64_t seed) {
    const int pairing = static_cast<int>(seed % pairingCount);
    return {.player1 = characterOn(Side::Player1, pairing / characterCount),
            .player2 = characterOn(Side::Player2, pairing % characterCount),
            .progress = {.formMax = 3, .stageUnlocked = 41, .saga = 3, .enemieUnlocked = 4},
            .frameRate = seed / pairingCount % 2 == 0 ? 30 : 60,
            .seed = seed,
            .aiDecides = true,
            .skipIntro = false};
}

}  // namespace

// Each round sends the input, runs one frame and inspects the outcome, and the first fault ends
// the run. One watchdog serves the whole run because it counts frames in a row.
SoakResult soak(std::uint64_t seed, int frames) {
    Match match(openingBout(seed));
    Monkey monkey(match, seed);
    Watchdog watchdog;
    SoakResult result;
    result.roomsSeen.set(
        static_cast<int>(RoomId::Global_Variables));  // Every game starts by passing through it.
    for (int frame = 0; frame < frames; ++frame) {
        monkey.act();
        match.run();
        // Marked before the inspection, so the room of a fault is included. A number outside the
        // bitset would throw.
        result.roomsSeen.set(match.game.room().number);
        if (const std::string fault = watchdog.inspect(match.game); !fault.empty()) {
            result.fault = "seed " + std::to_string(seed) + ", frame " + std::to_string(frame) + ": " + fault;
            break;
        }
    }
    // Read from the sounds played, so it also holds for a run cut short by a fault.
    result.knockOuts = match.audio.timesPlayed(soundPlayer1Wins) + match.audio.timesPlayed(soundPlayer2Wins);
    return result;
}

}  // namespace skyclash::test
