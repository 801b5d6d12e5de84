// How the game plays its sounds.
#include "common/game.h"

namespace skyclash {

// The base is built before the members, so `chosen.frameRate` is read before `chosen` is moved
// into `settings`.
Game::Game(const Ports& outside, Settings chosen, RoomBuilder builder)
    : World(outside, chosen.frameRate), settings(std::move(chosen)), builder_(builder) {}

void Game::play(Sound sound, int priority) const {
    if (global.volume) playAlways(sound, priority);
}

void Game::playAlways(Sound sound, int priority) const {
    constexpr int announcerPriority = 10;
    const bool loops = sound.kind == Sound::Kind::Music || sound.kind == Sound::Kind::Loop;
    // An announcer's sound goes out at 10, whatever priority the caller passed.
    ports.audio.play(sound, sound.kind == Sound::Kind::Announcer ? announcerPriority : priority,
                     loops ? Audio::Repeat::Loop : Audio::Repeat::Once);
}

}  // namespace skyclash
