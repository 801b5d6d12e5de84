// A fight that is already running, with handles on both fighters for setting a scene.
#pragma once

#include "fight/director/arena.h"
#include "fight/fight_mode.h"
#include "fight/fighter/player/player_fighter.h"
#include "opponent/opponent_fighter.h"
#include "tests/support/driver.h"

namespace skyclash::test {

struct Bout {
    RoomId room = RoomId::Fight_LocalVS;
    FighterNumber player1 = FighterNumber::objBase;  ///< These two count in versus only.
    FighterNumber player2 = FighterNumber::objIABase;
    int stage = 1;  ///< These two in the story only.
    int fightsLeft = 0;
    Progress progress;
    int frameRate = 30;
    std::uint64_t seed = 1;
    bool aiDecides = false;  ///< Otherwise the opponent only reacts, and does what it is told.
    bool skipIntro = true;
};

inline constexpr double floorLevel = 742;  ///< The y of a fighter that stands on the floor.
inline constexpr double ceilingLevel =
    arenaInterior.top + fighterBox.bottom;  ///< One that touches the ceiling.
inline constexpr double midAir = 600;

class Match : public Driver {
public:
    explicit Match(const Bout& bout = {});

    PlayerFighter& player() const { return asPlayer(fighter(Side::Player1)); }
    OpponentFighter& opponent() const { return asOpponent(fighter(Side::Player2)); }
    Fighter& fighter(Side side) const { return fighterOn(game.room(), side); }
    FightMode mode() const { return fightMode(game.room()); }
    Instance* find(const ObjectType& kind) const { return game.room().first(kind); }

    /// Puts the fighters somewhere, turned to each other, and lets them settle.
    Match& place(Vec2 player1, Vec2 player2);
    /// Taps a key once in every `period` frames, for `frames` frames in all.
    Match& tapEvery(int period, Key key, int frames);
    /// Has a fighter begin one of its specials at full ki: player one by its key.
    Match& launch(Side side, Slot slot);
    /// Runs until the fighter loses life, and gives the amount; 0 if it lost none within `limit` frames.
    double runUntilHurt(Side victim, int limit = 300);
};

/// Character 0 to 7 on a side.
constexpr FighterNumber characterOn(Side side, int character) {
    return static_cast<FighterNumber>(character + (side == Side::Player1 ? 0 : characterCount));
}

constexpr Side otherSide(Side side) {
    return side == Side::Player1 ? Side::Player2 : Side::Player1;
}

}  // namespace skyclash::test
