// The watchdog's rules.
#include "tests/support/watchdog.h"

#include <cmath>

#include "fight/director/arena.h"
#include "fight/fight_mode.h"
#include "fight/fighter/movement.h"
#include "opponent/ai.h"
#include "opponent/keyboard_states.h"

namespace skyclash::test {
namespace {

// Checks one frame at a time and returns the first trouble as text, or an empty string. Instances
// and pictures are checked in every room, and the fight's rules only when both fighters are
// present. Some conditions are wrong only when they last, so streaks of frames are kept between
// calls and cleared when a room is entered. It therefore has to be called once after each frame.
constexpr int mostInstances = 80;
constexpr double furthestIntoAWall = 60;  // A teleport's reach.

bool allFinite(std::initializer_list<double> numbers) {
    return std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); });
}

// The walk goes through all instances because it also counts them. If several have bad numbers the
// last is named, and too many instances take precedence over that.
std::string inspectInstances(const Room& room) {
    std::string fault;
    int instances = 0;
    room.forEach([&](const Instance& each) {
        ++instances;
        if (!allFinite({each.position.x, each.position.y, each.speed, each.direction, each.angle,
                        each.imageIndex, each.scale.x, each.scale.y, each.alpha})) {
            fault = std::string(each.type.name) + " has a number that is not finite";
        }
    });
    return instances > mostInstances ? "instances pile up" : fault;
}

// The baker refuses a catalog entry without art, so a picture exists if its entry has an atlas.
std::string inspectPictures(const DrawList& list) {
    for (const Canvas* canvas : {&list.room, &list.gui}) {
        for (const DrawCommand& command : canvas->commands()) {
            const auto* draw = std::get_if<SpriteDraw>(&command);
            if (draw == nullptr) continue;
            const SpriteInfo& sprite = *draw->sprite;
            if (sprite.atlas.empty() || draw->frame < 0 || draw->frame >= sprite.frames) {
                return "there is no such picture of " + sprite.name;
            }
            // Sprites with a pose but no mask shape are let off the check for loaded atlases.
            const bool steppedByDebugKeys = !sprite.pose.empty() && sprite.mask.shape == Mask::Shape::None;
            // The binary search relies on the atlas list being sorted.
            if (!steppedByDebugKeys && !std::ranges::binary_search(list.atlases, sprite.atlas)) {
                return sprite.name + " was not loaded with its room";
            }
        }
    }
    return {};
}

// Returns the updated length: true, true, false gives 1, 2, 0.
int extend(int& streak, bool holds) {
    return streak = holds ? streak + 1 : 0;
}

}  // namespace

std::string Watchdog::inspect(const Game& game) {
    // The exchange stores the new count and gives back the old one, so this is true once for each
    // change.
    const bool newRoom =
        std::exchange(roomsEntered_, game.drawList().roomsEntered) != game.drawList().roomsEntered;
    // Frames of the former room must not count towards a streak in this one.
    if (newRoom) streaks_ = {};

    if (std::string fault = inspectInstances(game.room()); !fault.empty()) return fault;
    if (std::string fault = inspectPictures(game.drawList()); !fault.empty()) return fault;
    const Fighter* player1 = fighterIn(game.room(), Side::Player1);
    const Fighter* player2 = fighterIn(game.room(), Side::Player2);
    return player1 != nullptr && player2 != nullptr ? inspectFight(game, *player1, *player2) : "";
}

std::string Watchdog::inspectFight(const Game& game, const Fighter& player1, const Fighter& player2) {
    for (const Fighter* fighter : {&player1, &player2}) {
        const auto who = [fighter] {
            return std::string(fighter->type.name) + " in " + std::string(fighter->state->name);
        };
        if (!allFinite({fighter->hp, fighter->ki, fighter->hpGUI, fighter->kiGUI, fighter->xspeed,
                        fighter->yspeed, fighter->power(), fighter->record().damage, game.global.hp})) {
            return who() + " has a number that is not finite";
        }
        if (gapBetween(fighter->box(), arenaInterior) > furthestIntoAWall)
            return who() + " has left the arena";
        // The built-in motion may press a fighter a step into a wall anew in every frame.
        const Vec2 stepBack = fighter->velocity() * -1;
        if (extend(streaks_.inWall.at(static_cast<int>(fighter->side)), meetsWall(*fighter, stepBack)) > 2) {
            return who() + " stays in a wall";
        }
    }

    const Fighter* caster = cinematicCaster(game.room());
    const bool windingUp =
        caster != nullptr && (caster->action == Pose::Special1 || caster->action == Pose::Special2);
    // One frame of overlap is allowed; the second in a row is a fault.
    if (extend(streaks_.cinematicWithoutMove, caster != nullptr && !windingUp) > 1) {
        return "a cinematic has outlasted its move";
    }
    // K and L start a wind-up over, as often as they are pressed.
    const bool startedOver = game.input().pressed(Key::K) || game.input().pressed(Key::L);
    // A press of K or L puts the streak back to 0, so only an undisturbed wind-up can reach the
    // limit.
    if (extend(streaks_.cinematic, windingUp && !startedOver) > game.seconds(3))
        return "a cinematic does not end";

    // The second fighter has two resting states. The keyboard one counts as idle only while no
    // control is held.
    const bool unsteered = player2.state == &EnemyState_Normal && player2.controls == Controls{};
    // Standing still before or after the running part of a fight is not counted.
    const bool idle = fightRuns(game.room()) && (player2.state == &IAState_Normal || unsteered);
    if (extend(streaks_.aiIdle, idle) > game.seconds(3)) return "the AI stands idle";

    // Either fighter being dead keeps the streak going, so a double knock-out is one streak.
    const bool over = player1.state == player1.states.dead || player2.state == player2.states.dead;
    if (extend(streaks_.knockedOut, over) > game.seconds(20)) return "a knock-out leads nowhere";
    return {};
}

}  // namespace skyclash::test
