// The bot's way through the menus, and its tactics: transform, keep the ki up, and strike up close.
#include "tests/support/story_bot.h"

#include "fight/fight_mode.h"
#include "fight/fighter/player/player_fighter.h"

namespace skyclash::test {
namespace {

// Plays the story level by level with clicks at fixed points of the menus and key events in the
// fight. Each level is opened from the story menu, fought frame by frame, and judged by the room
// that the game ends up in. Every path has to lead back to the story menu, where the next level is
// opened.
constexpr Vec2 storyButton{320, 215};
constexpr Vec2 backButton{40, 445};
constexpr Vec2 levelPanel{320, 235};
constexpr Vec2 nextLevelButton{580, 235};

constexpr int replaysAfterADefeat = 5;
constexpr int longestLevel = 100'000;  // Frames.
constexpr double strikingGap = 12;

}  // namespace

bool StoryBot::playThrough(int mostTries) {
    driver_.click(storyButton);
    for (int level = 0; level < levelCount; ++level) {
        // The try is counted before it is played, so the clearing one is included.
        while (++tries_.at(level), !play(level)) {
            if (tries_.at(level) == mostTries) return false;
            // A defeat on level 0 brings no replays, only another try. The outcome of a replay is
            // ignored.
            for (int replay = 0; replay < replaysAfterADefeat && level > 0; ++replay, ++replays_) play(0);
        }
    }
    return true;
}

// A cleared level leads back to its saga, and a lost one to the story menu.
bool StoryBot::play(int level) {
    openLevel(level);
    for (int frame = 0; frame < longestLevel && driver_.game.inRoom(RoomId::Fight_Story); ++frame) {
        fightOneFrame();
        driver_.run();
    }
    // Still being in the fight means that the frame limit ran out, which counts as a loss.
    if (driver_.game.inRoom(RoomId::MenuStory) || driver_.game.inRoom(RoomId::Fight_Story)) return false;
    driver_.click(backButton);
    return true;
}

void StoryBot::openLevel(int level) {
    // Levels 0 to 10 belong to saga 0, 11 to 20 to saga 1, and so on. Level 23 is in saga 2, whose
    // panel opens at 21, so it takes two clicks on the next button.
    const int saga = std::max(0, level - 1) / 10;
    driver_.click({520, 130.0 + 65 * saga});
    for (int shown = saga == 0 ? 0 : saga * 10 + 1; shown < level; ++shown) driver_.click(nextLevelButton);
    driver_.click(levelPanel);
}

void StoryBot::fightOneFrame() {
    const Room& room = driver_.game.room();
    const PlayerFighter& self = asPlayer(fighterOn(room, Side::Player1));
    const Fighter& foe = self.foe();
    // True on every other frame, so mashed keys are let go between presses.
    const bool mashBeat = room.frameNumber() % 2 == 0;
    const bool near = self.gapToFoe() < strikingGap;
    const bool charging = self.state == self.moves.charge;
    // Charging starts below 60 percent and goes on up to 98, which keeps the bot from flickering
    // between the two.
    const bool wantsKi = self.ki < self.maxPL * (charging ? 0.98 : 0.6) && self.power() < foe.power() + 150;
    const bool charges =
        wantsKi && (!near || foe.power() < self.power() - 100 || self.power() < foe.power() - 80);
    const bool closesIn = !near && !charges;

    set(Key::H, mashBeat && self.form < self.formMax && self.ki > self.global.basePL + 20);
    set(Key::Y, charges && (charging || mashBeat));
    set(Key::R, mashBeat && ((near && !charges) || self.state == self.states.clash));
    set(Key::A, closesIn && self.foeIsLeft());
    set(Key::D, closesIn && self.foeIsRight());
    set(Key::W, closesIn && foe.position.y < self.position.y - 10);
    set(Key::S, closesIn && foe.position.y > self.position.y + 10);
}

void StoryBot::set(Key key, bool down) {
    driver_.game.receive(KeyEvent{key, down});
}

}  // namespace skyclash::test
