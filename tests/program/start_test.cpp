// How the program starts, and what it says when it cannot.
#include <gmock/gmock.h>

#include "tests/harness/real_game.h"

namespace skyclash::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The pattern has to match the whole output, so a stray line before the prefix or after the
// refusal fails too. The cause goes into it unescaped: callers may use wildcards such as ".*", and
// the dot in a file name matches any character.
void expectRefusal(Process&& program, const std::string& cause) {
    EXPECT_EQ(program.wait(), 1) << cause;
    EXPECT_THAT(program.output(), testing::MatchesRegex("skyclash: [^\n]*" + cause + "[^\n]*\n"));
}

// An X11 client finds its server through DISPLAY. A Wayland client falls back on a default socket
// under XDG_RUNTIME_DIR when WAYLAND_DISPLAY names none, so that folder has to go as well.
Environment noDisplay() {
    return {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", ""}, {"SDL_VIDEODRIVER", ""}};
}

TEST(Start, BadOptionsGetOneLineThatSaysWhatIsWrong) {
    // 0 and 130 are multiples of 10 and still get that message, so it covers the range as well as
    // the step. The next test shows that 120 is accepted.
    const std::map<std::string, std::string> causeOf{
        {"--fullscreen", "not expected: --fullscreen"},
        {"--frame-rate", "--frame-rate"},
        {"--frame-rate=25", "multiple of 10"},
        {"--frame-rate=0", "multiple of 10"},
        {"--frame-rate=130", "multiple of 10"},
        {"--frame-rate=fast", "multiple of 10"},
        {"--twitch=file:///etc/passwd", "--twitch.*http"},
        {"--twitter=twitter.com", "--twitter.*http"},
        {"--instagram=https://", "--instagram.*http"},
    };
    for (const auto& [option, cause] : causeOf) {
        // With no display to open, the option's own message can only come out if options are
        // checked before the window is made.
        expectRefusal(Process({SKYCLASH_PROGRAM, option}, noDisplay()), cause);
    }
}

TEST(Start, OnlyHelpAndVersionDoWithoutADisplay) {
    for (const auto& [option, answer] : {std::pair{"--help", "--save-dir"}, {"--version", "Skyclash 1."}}) {
        Process program({SKYCLASH_PROGRAM, option}, noDisplay());
        EXPECT_EQ(program.wait(), 0);
        EXPECT_THAT(program.output(), HasSubstr(answer));
    }
    Environment unreachable = noDisplay();
    unreachable["SDL_KMSDRM_DEVICE_INDEX"] = "99";  // Nor may it take over a real screen's console.
    // Both options here are valid, the scheme in capitals included, so the display is the only
    // thing left to refuse.
    expectRefusal(Process({SKYCLASH_PROGRAM, "--frame-rate=120", "--twitch=HTTP://a.example"}, unreachable),
                  "cannot open the display");
}

TEST(Start, WithoutSoundCardItWarnsOnceAndSavesInTheUsersDataFolder) {
    const VirtualDisplay display;
    const ScratchFolder home;
    Environment environment = confinedTo(display);
    environment["HOME"] = home.path();
    // An empty XDG_DATA_HOME counts as unset, which makes the data folder .local/share under HOME.
    environment["XDG_DATA_HOME"] = "";
    environment["SDL_AUDIODRIVER"] = "alsa";
    environment["AUDIODEV"] = "none such";
    Process game({SKYCLASH_PROGRAM}, environment);

    // Waiting also ends when the game dies, so a crash at the start fails at once instead of using
    // up the time limit.
    EXPECT_TRUE(
        eventually([&] { return fs::exists(home / ".local/share/skyclash/Save.sav") || !game.running(); }));
    EXPECT_EQ(game.terminate(), 0);
    EXPECT_THAT(game.output(), testing::MatchesRegex("skyclash: warning: no audio device[^\n]*\n"));
}

TEST(Start, AnInstalledGameFindsItsAssetsAndNamesAnyThatAreDamagedOrMissing) {
    const VirtualDisplay display;
    const ScratchFolder prefix;
    Process install({SKYCLASH_CMAKE, "--install", SKYCLASH_BUILD_DIR, "--prefix", prefix.path()});
    ASSERT_EQ(install.wait(), 0) << install.output();
    for (const char* file : {"applications/skyclash.desktop", "icons/hicolor/256x256/apps/skyclash.png",
                             "doc/skyclash/licences/play.txt", "doc/skyclash/licences/sounds.txt"}) {
        EXPECT_TRUE(fs::exists(prefix / "share" / file)) << file;
    }
    const RealGame::Launch launch{.saveFolder = prefix / "save", .program = prefix / "bin/skyclash"};
    // The untouched installation must reach the main menu first, or the refusals below would prove
    // nothing about the damage.
    RealGame(display, launch).await(RoomId::MainMenu);

    const Words command{launch.program, "--save-dir", launch.saveFolder};
    // A damaged picture is named in one line, whether it decodes before the window is open or after.
    for (const char* picture : {"atlases/title-0.png", "icon.png"}) {
        const fs::path file = prefix / "share/skyclash" / picture;
        // The whole copy is moved back after each round, so just one picture is damaged at a time.
        fs::copy_file(file, prefix / "whole.png");
        fs::resize_file(file, fs::file_size(file) / 2);
        expectRefusal(Process(command, confinedTo(display)), file.filename());
        fs::rename(prefix / "whole.png", file);
    }

    // Each loss is noticed earlier than the one before it.
    for (const char* lost : {"/atlases", "/icon.png", "/sounds", "/fonts", ""}) {
        // Nothing is put back here. With the atlases already gone, the second round must name
        // icon.png and not the atlases; the last round removes the entire folder.
        const std::string path = std::string("share/skyclash") + lost;
        fs::remove_all(prefix / path);
        expectRefusal(Process(command, confinedTo(display)), path);
    }
}

}  // namespace
}  // namespace skyclash::test
