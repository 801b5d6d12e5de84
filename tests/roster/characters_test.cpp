// Every character, on both sides and facing both ways, can use every one of its moves.
#include <gmock/gmock.h>

#include <array>

#include "fight/combat/projectile_types.h"
#include "tests/support/match.h"

namespace skyclash::test {
namespace {

using testing::ElementsAre;

/// The character, which way it faces, and the frame rate.
struct EveryCharacter : testing::TestWithParam<std::tuple<int, int, int>> {
    // Both sides get the same character. The facing is left out here because it only matters once
    // place() positions the fighters.
    static Bout mirrorMatch() {
        const auto [character, facing, frameRate] = GetParam();
        return {.player1 = characterOn(Side::Player1, character),
                .player2 = characterOn(Side::Player2, character),
                .frameRate = frameRate};
    }

    /// With player one's foe at `offset`, mirrored to the way that it faces.
    static void place(Match& match, Vec2 offset, double y = midAir) {
        // The two stand half the offset to either side of (900, y), and only x is mirrored. For an
        // offset of {33, 0} and a facing of -1, half is {-16.5, 0}: player one stands at 916.5 and
        // the foe at 883.5.
        const Vec2 half{offset.x * std::get<1>(GetParam()) / 2, offset.y / 2};
        match.place(Vec2{900, y} - half, Vec2{900, y} + half);
        // A wall would put a fighter back, and the foe would no longer be where the case says.
        EXPECT_EQ(match.opponent().position - match.player().position, half * 2);
    }

    /// Mashes the attack key, and lists the poses in which player one's first `hits` hits land.
    static std::vector<Pose> landedByMashing(Match& match, int hits) {
        // The key goes down and up again on every second pass, and a pose is noted only on a pass
        // in which the foe is hurt. If the chain breaks, the 200 passes run out and the list comes
        // back short, which fails the caller's ElementsAre.
        std::vector<Pose> poses;
        for (int frame = 0; frame < 200 && std::ssize(poses) < hits; ++frame) {
            if (frame % 2 == 0) match.hold(Key::R).release(Key::R);
            if (match.runUntilHurt(Side::Player2, 1) > 0) poses.push_back(match.player().action);
        }
        return poses;
    }
};

// Range leaves out its upper end, so the characters run from 0 to characterCount - 1, and each is
// tried in four combinations of facing and frame rate.
INSTANTIATE_TEST_SUITE_P(Roster, EveryCharacter,
                         testing::Combine(testing::Range(0, characterCount), testing::Values(-1, 1),
                                          testing::Values(30, 60)));

TEST_P(EveryCharacter, LandsTheGroundChainAsPlayerOne) {
    Match match(mirrorMatch());
    place(match, {33, 0}, floorLevel);
    EXPECT_THAT(landedByMashing(match, 3), ElementsAre(Pose::Ground1, Pose::Ground2, Pose::Ground3));
}

TEST_P(EveryCharacter, LandsTheAirChainThroughBothTeleportsAtAnyAngle) {
    // The foe is level, almost straight above or below, or at a slant. At {0, 56} there is no x to
    // mirror, so both facings give the same placement.
    for (const Vec2 offset : {Vec2{33, 0}, Vec2{4, -56}, Vec2{4, 56}, Vec2{0, 56}, Vec2{33, -30}}) {
        Match match(mirrorMatch());
        place(match, offset);
        // The chain starts with the air poses but ends with Ground4 and Ground5, though the
        // fighters were placed in mid-air.
        EXPECT_THAT(landedByMashing(match, 5),
                    ElementsAre(Pose::Air1, Pose::Air2, Pose::Air3, Pose::Ground4, Pose::Ground5))
            << "with the foe at " << offset.x << ", " << offset.y;
        EXPECT_EQ(match.audio.timesPlayed(soundCombo), 1);
    }
}

TEST_P(EveryCharacter, LandsEveryHitAsTheOpponent) {
    using Move = const State* MoveSlots::*;
    // Every slot is tried at both heights, so ground attacks must also land in mid-air and air
    // attacks on the floor.
    for (const double y : {floorLevel, midAir}) {
        for (const Move move :
             {&MoveSlots::attack, &MoveSlots::attack2, &MoveSlots::attack3, &MoveSlots::attack4,
              &MoveSlots::attack5, &MoveSlots::airattack, &MoveSlots::airattack2, &MoveSlots::airattack3}) {
            Match match(mirrorMatch());
            place(match, {33, 0}, y);
            const State* hit = match.opponent().moves.*move;
            // The move is set directly, so the test doesn't depend on what the opponent would
            // choose to do.
            match.opponent().state = hit;
            // The damage falls as the defender's power rises: 4 * (2 - 100 / 100) = 4 at a power
            // of 100, and 8 at a power of 0.
            EXPECT_NEAR(match.runUntilHurt(Side::Player1, 15), 4 * (2 - match.player().power() / 100), 0.25)
                << hit->name;
            // Still being in the same state shows that this move did the damage, and not one that
            // followed it.
            EXPECT_EQ(match.opponent().state, hit);
        }
    }
}

TEST_P(EveryCharacter, ChargesOnBothSides) {
    Match match(mirrorMatch());
    place(match, {300, 0}, floorLevel);
    // Player one charges through its key, while the opponent is put into its charge state by hand
    // a run later. Both must have 80 ki in the end, at either frame rate.
    match.hold(Key::Y).run();
    match.opponent().state = match.opponent().moves.charge;
    match.run(30);
    EXPECT_EQ(match.player().ki, 80);
    EXPECT_EQ(match.opponent().ki, 80);
    EXPECT_TRUE(match.shows("sAura") && match.shows("sDust"));
    EXPECT_TRUE(match.audio.isPlaying(soundChargeBlue) && match.audio.isPlaying(Player2soundChargeBlue));
    match.opponent().rest();
    match.release(Key::Y).run();
    // Both sides share the aura and dust sprites, so one charging fighter is enough to show them.
    // That they are gone proves that both have stopped. The sounds are separate for each side.
    EXPECT_FALSE(match.shows("sAura") || match.shows("sDust"));
    EXPECT_FALSE(match.audio.isPlaying(soundChargeBlue) || match.audio.isPlaying(Player2soundChargeBlue));
}

TEST_P(EveryCharacter, FiresBothSpecialsVisiblyAndHurtfullyEvenAfterWinningAClash) {
    for (const Side side : {Side::Player1, Side::Player2}) {
        for (const Slot slot : {Slot::First, Slot::Second}) {
            Match match(mirrorMatch());
            place(match, {400, 0});
            Fighter& caster = match.fighter(side);
            // The flag is set by hand to stand for a clash just won. It must be cleared by the
            // time the new special has a head, which the check after the launch confirms.
            caster.clash = true;
            ASSERT_TRUE(match.launch(side, slot).runUntil([&] { return hasHead(caster, slot); }));
            EXPECT_FALSE(caster.clash);
            forEachHead(match.game.room(), side, [&](const HeadKind& /*kind*/, const Instance& head) {
                EXPECT_TRUE(match.shows(head.sprite->name));
            });
            EXPECT_GT(match.runUntilHurt(otherSide(side)), 1) << caster.moves.form0special1->name;
        }
    }
}

constexpr ObjectType objHeadWatcher{"objHeadWatcher"};

/// Notes which way each of a side's heads flies. It updates after the fighters, so it sees a head in the
/// frame that makes it, before a hit can take it away: a blast or a sphere is gone with its first contact.
class HeadWatcher final : public GameObject {
public:
    // The watcher is an ordinary game object, so the game's own loop calls its update().
    HeadWatcher(Game& owner, Side side) : GameObject(owner, objHeadWatcher), side_(side) {}

    void update() override {
        forEachHead(room(), side_, [this](const HeadKind& kind, const Instance& head) {
            // Only the sign of x is kept, so a head that flies at a slant still counts as going
            // left or right. A head that lives for several frames is noted in each of them.
            headings.emplace_back(sign(heading(head.direction).x), kind.fired);
        });
    }

    /// Which way each head flew, then which way its kind should.
    std::vector<std::pair<double, double>> headings;

private:
    Side side_;
};

TEST_P(EveryCharacter, FiresForwardAtPointBlank) {
    for (const Side side : {Side::Player1, Side::Player2}) {
        for (const Slot slot : {Slot::First, Slot::Second}) {
            Match match(mirrorMatch());
            place(match, {27, 0});
            const Fighter& caster = match.fighter(side);
            // It is created before the launch, so that it is already there when the first head
            // appears.
            const auto& watcher = match.game.create<HeadWatcher>(side);
            EXPECT_GT(match.launch(side, slot).runUntilHurt(otherSide(side)), 0);
            // With no headings, the loop below would pass without having compared anything.
            ASSERT_FALSE(watcher.headings.empty()) << "no head was seen";
            for (const auto& [flew, fired] : watcher.headings) EXPECT_EQ(flew, fired);
            // The remainder brings the angle to between -180 and 180: 350 becomes -10 and passes,
            // 200 becomes -160 and fails. The caster may tilt but not end up upside down.
            EXPECT_LT(std::abs(std::remainder(caster.angle, 360)), 90);
        }
    }
}

TEST_P(EveryCharacter, ClashesWithBothSpecials) {
    for (const Slot slot : {Slot::First, Slot::Second}) {
        Match match(mirrorMatch());
        place(match, {500, 0});
        // Both specials start before another frame runs, so they meet on the way.
        match.launch(Side::Player1, slot).launch(Side::Player2, slot);
        ASSERT_TRUE(match.runUntil([&] { return match.shows("sClash"); }));
        // Only player one's key is tapped, and that must win the clash: the opponent is hurt while
        // player one keeps all its health.
        match.tapEvery(4, Key::R, 120);
        EXPECT_LT(match.opponent().hp, 92);
        EXPECT_EQ(match.player().hp, 100);
    }
}

struct VersusPower {
    FighterNumber character;
    double power;  ///< With the story's base power at 500 and a full charge.
};

// The lambda keeps the enumerators' short names out of the namespace, and to_array counts the
// rows. The table is constexpr because the static_assert below reads it.
constexpr auto versusPowers = [] {
    using enum FighterNumber;
    return std::to_array<VersusPower>({
        {objBase, 500},
        {objBoss1, 500},
        {objBoss2, 500},
        {objTelay, 500},
        {objSting, 500},
        {objQuenthar, 100},
        {objRogue, 100},
        {objFinalBoss, 100},
    });
}();
// A character without a row here fails the build.
static_assert(holdsEveryCharacter<versusPowers, &VersusPower::character>());

TEST(Versus, TheStorysBasePowerFloorsFiveCharactersAndTheOthersFightAtAHundred) {
    // The values are far above 100 so that anything carried over from the story shows. The base
    // power may reach the first five characters, but the 900s must not raise anyone's ki cap or
    // health.
    const Progress veteran{.maxPL = 900, .basePL = 500, .maxHP = 900};
    for (const auto& [character, power] : versusPowers) {
        Match match({.player1 = character, .progress = veteran});
        match.hold(Key::Y).run(120);
        EXPECT_EQ(match.player().power(), power) << match.player().type.name;
        EXPECT_EQ(match.player().kiCap(), 100) << match.player().type.name;
        EXPECT_EQ(match.player().maxLife(), 100) << match.player().type.name;
    }
}

TEST(Bosses, AreMetFormByForm) {
    // Each row has a stage, the fights left and the picture expected. The fights count down, so
    // the last form is the one at 0: stage 40 goes from FinalBossIdle at 2 through FinalBoss1Idle
    // to FinalBoss2Idle.
    const std::vector<std::tuple<int, int, const char*>> fights{
        {10, 0, "Boss1Idle"},     {20, 1, "Boss2Idle"},     {20, 0, "Boss2Form1Idle"},
        {30, 0, "QuentharIdle"},  {40, 2, "FinalBossIdle"}, {40, 1, "FinalBoss1Idle"},
        {40, 0, "FinalBoss2Idle"}};
    for (const auto& [stage, fightsLeft, picture] : fights) {
        EXPECT_TRUE(
            Match({.room = RoomId::Fight_Story, .stage = stage, .fightsLeft = fightsLeft}).shows(picture))
            << picture;
    }
}

TEST(Bosses, TransformForPlayerOneAndDropBackAtNoKi) {
    Match match({.player1 = FighterNumber::objFinalBoss});
    match.tapEvery(2, Key::H, 8);
    EXPECT_TRUE(match.shows("FinalBoss2AirIdle") && match.shows("sGodTransform"));
    EXPECT_EQ(match.player().ki, 50);
    // Holding F from 50 ki must bring the fighter all the way back to its untransformed picture.
    match.hold(Key::F).run(90);
    EXPECT_TRUE(match.shows("FinalBossAirIdle"));

    Match moth({.player1 = FighterNumber::objBoss2});
    // The special begins with the transformed picture and, 20 frames on, shows the base form's
    // hold picture: losing the form halfway changes the move's look but does not break it off.
    moth.tapEvery(2, Key::H, 8).tap(Key::Z);
    EXPECT_TRUE(moth.shows("Boss2Form1Special1"));
    moth.run(20);  // It costs more than the fighter had.
    EXPECT_TRUE(moth.shows("Boss2Special1Hold"));
}

}  // namespace
}  // namespace skyclash::test
