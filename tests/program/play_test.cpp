// The real program, played through its window with real clicks and keys.
#include <gmock/gmock.h>

#include "tests/harness/real_game.h"
#include "tests/harness/recording.h"

namespace skyclash::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// So strong that the first blow to land wins, however the opponent plays.
constexpr std::string_view champion =
    "[Caracter]\nmaxHP=1000000\nmaxPowerLevel=100000\nbasePowerLevel=100000\nStages=0\n";

/// The longest time, in seconds, for which there is never a twentieth of a second of silence.
double longestSound(std::span<const double> samples) {
    constexpr std::size_t slicesASecond = 20;
    constexpr std::size_t slice = sampleRate / slicesASecond;
    double longest = 0;
    for (double slices = 0; samples.size() >= slice; samples = samples.subspan(slice)) {
        slices = peakOf(samples.first(slice)) > 0.002 ? slices + 1 : 0;
        longest = std::max(longest, slices);
    }
    return longest / slicesASecond;
}

/// Taps the key every fifth of a second until the room has shown, or the game has ended.
bool tapUntilShown(RealGame& game, const VirtualDisplay& display, const std::string& key, RoomId room) {
    return eventually([&] {
        display.tap(key);
        std::this_thread::sleep_for(Seconds(0.2));
        return game.hasShown(room) || !game.running();
    });
}

TEST(Play, AStoryFightIsWonHeardAndSaved) {
    const VirtualDisplay display;
    const ScratchFolder folder;
    folder.write("Save.sav", champion);
    RealGame game(display,
                  {.saveFolder = folder.path(),
                   .environment = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", folder / "mix"}}});
    game.await(RoomId::MainMenu);
    game.enterStoryFight();

    ASSERT_TRUE(tapUntilShown(game, display, "r", RoomId::Saga0)) << game.output();
    EXPECT_THAT(folder.read("Save.sav"), HasSubstr("\nStages=1\n"));
    EXPECT_EQ(game.terminate(), 0) << game.output();
    EXPECT_THAT(game.output(), Not(HasSubstr("warning")));
    EXPECT_THAT(game.output(), Not(HasSubstr("unlisted atlas")));

    const std::vector<double> mix = readRecording(folder / "mix");
    EXPECT_GT(longestSound(mix), 4) << "only the music lasts that long";
    EXPECT_GT(peakOf(mix), 0.3);
    EXPECT_LT(peakOf(mix), 0.9);
}

// A base power below nothing is what early tournament losses leave, and the next one takes 2 more from it.
TEST(Play, ATournamentLostAtOnceTakesTwoMoreFromABasePowerBelowNothing) {
    const VirtualDisplay display;
    const ScratchFolder folder;
    folder.write("Save.sav", "[Caracter]\nmaxHP=1\nmaxPowerLevel=100\nbasePowerLevel=-3\nStages=0\n");
    RealGame game(display, {.saveFolder = folder.path()});
    game.await(RoomId::MainMenu);
    game.clickThrough(button::tournament, RoomId::Fight_Tournament);
    // Toward the opponent, whose first blow to land ends the run.
    ASSERT_TRUE(tapUntilShown(game, display, "d", RoomId::SurvivalEnd)) << game.output();
    EXPECT_THAT(folder.read("Save.sav"), HasSubstr("\nbasePowerLevel=-5\n"));
    EXPECT_EQ(game.terminate(), 0) << game.output();
    EXPECT_THAT(game.output(), Not(HasSubstr("warning")));
}

TEST(Play, TheInterstitialWaitsForAKey) {
    const VirtualDisplay display;
    const ScratchFolder folder;
    RealGame game(display,
                  {.saveFolder = folder.path(), .options = {"--ad-unit", SKYCLASH_ASSET_DIR "/icon.png"}});
    game.awaitOutput("Social async event...");
    game.clickThrough(button::versus, RoomId::Character_Select_LocalVS);
    game.click(button::exit);
    EXPECT_FALSE(eventually([&] { return game.hasShown(RoomId::MainMenu); }, Seconds(1)));

    EXPECT_TRUE(eventually([&] {
        display.tap("space");
        return game.hasShown(RoomId::MainMenu);
    }));
    EXPECT_EQ(game.terminate(), 0) << game.output();
}

TEST(Play, ALinkGoesToTheSystemsOpener) {
    const VirtualDisplay display;
    const ScratchFolder folder;
    folder.write("xdg-open", "#!/bin/sh\necho \"opening $1\"\n");
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    RealGame game(display, {.saveFolder = folder.path(),
                            .options = {"--twitch", "https://a.example/?b=c&d"},
                            .environment = {{"PATH", folder.path()}}});
    game.await(RoomId::MainMenu);
    game.click(button::twitch);
    game.awaitOutput("opening https://a.example/?b=c&d\n");
}

}  // namespace
}  // namespace skyclash::test
