// A short soak, and every pairing fought out. The long soak is a program in bench/.
#include "tests/support/soak.h"

#include <gtest/gtest.h>

#include "flow/versus/select_row.h"
#include "tests/support/match.h"
#include "tests/support/watchdog.h"

namespace skyclash::test {
namespace {

TEST(WholeGame, RandomInputBreaksNothingInAnyRoom) {
    // Merged over all seeds, so no single run has to reach each room.
    std::bitset<roomCount> roomsSeen;
    for (int seed = 0; seed < 2 * pairingCount; ++seed) {
        const SoakResult result = soak(seed, 4000);
        EXPECT_EQ(result.fault, "");
        roomsSeen |= result.roomsSeen;
    }
    EXPECT_TRUE(roomsSeen.all()) << roomsSeen;
}

TEST(WholeGame, EveryPairingIsPickedAndFoughtToAKnockOut) {
    std::set<std::pair<std::string_view, std::string_view>> pairings;
    for (int pairing = 0; pairing < pairingCount; ++pairing) {
        Driver driver({.seed = static_cast<std::uint64_t>(pairing), .saved = Progress{.enemieUnlocked = 4}});
        // The pairing number splits into two cells: with 4 characters, pairing 6 would pick cell
        // 1, then cell 2.
        driver.click({320, 270})
            .click(placeOfCell(pairing / characterCount))
            .run(10)
            .click(placeOfCell(pairing % characterCount));
        ASSERT_TRUE(driver.click({320, 438}).game.inRoom(RoomId::Fight_LocalVS));
        const Room& room = driver.game.room();
        // The set outlives this iteration's driver, so the names it views must too.
        pairings.emplace(fighterOn(room, Side::Player1).type.name, fighterOn(room, Side::Player2).type.name);

        Watchdog watchdog;
        for (int frame = 0; frame < 9000 && driver.game.inRoom(RoomId::Fight_LocalVS); ++frame) {
            // Down on frames 0, 20, 40 and up on the 19 between, giving repeated presses instead
            // of one long hold.
            driver.game.receive(KeyEvent{Key::R, frame % 20 == 0});
            ASSERT_EQ(watchdog.inspect(driver.run().game), "") << "pairing " << pairing;
        }
        // Tells a finished fight from one that hit the 9000-frame cap.
        EXPECT_TRUE(driver.game.inRoom(RoomId::Character_Select_LocalVS)) << "pairing " << pairing;
    }
    // Pairs are ordered, so A against B and B against A both count; a repeat would leave the set
    // short.
    EXPECT_EQ(std::ssize(pairings), pairingCount);
}

TEST(WholeGame, TheSameSeedAndInputGiveTheSameGameSideBySide) {
    Match first({.seed = 9, .aiDecides = true});
    Match second({.seed = 9, .aiDecides = true});
    for (int round = 0; round < 30; ++round) {
        // Taking turns lets state shared between the matches show up as a difference.
        for (Match* match : {&first, &second}) match->tapEvery(7, Key::R, 10);
    }
    // Two matches in which nothing happened would also agree, so this demands a hit.
    EXPECT_LT(first.player().hp, 100);
    EXPECT_EQ(first.player().hp, second.player().hp);
    EXPECT_EQ(first.opponent().position, second.opponent().position);
}

}  // namespace
}  // namespace skyclash::test
