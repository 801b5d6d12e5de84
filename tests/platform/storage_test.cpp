// The save file on a real disk: odd files, failing disks and sudden death.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "platform/storage/ini_storage.h"
#include "tests/fuzz/save_promises.h"
#include "tests/harness/scratch_folder.h"

namespace skyclash::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Numbers = Storage::Numbers;
using testing::ElementsAre;
using testing::HasSubstr;

/// File permissions mean nothing to root, so root becomes nobody for a while.
class Unprivileged {
public:
    // `user_` is set before this body runs, so it holds the user to return to. A process that is
    // not root stays as it is.
    Unprivileged() { EXPECT_TRUE(user_ != 0 || ::seteuid(nobody) == 0); }
    // Root can come back because seteuid changes the effective user alone and leaves the real and
    // saved ones.
    ~Unprivileged() { EXPECT_EQ(::seteuid(user_), 0); }

private:
    static constexpr uid_t nobody = 65534;
    uid_t user_ = ::geteuid();
};

/// No file can grow past a few bytes while this lives.
class FullDisk {
public:
    // By now SIGXFSZ is ignored, since member initialisers run before this body. A write past the
    // limit therefore fails with an error instead of killing the test.
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered: an unprivileged process could not raise the hard one
        // again.
        const rlimit tiny{8, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // The limit goes back first, so that the signal is not live again while files are still held
    // to 8 bytes.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before_{};
};

struct SaveOnDisk : testing::Test {
    std::optional<Numbers> read() { return storage.read("Save.sav", "Caracter"); }
    void write(std::initializer_list<Storage::Entry> entries) {
        storage.write("Save.sav", "Caracter", entries);
    }
    // Counts lines, on the footing that a warning is one line. The terminal is not cleared between
    // calls, so this is the total for the test.
    long warnings() const { return std::ranges::count(terminal.str(), '\n'); }

    ScratchFolder folder;
    std::ostringstream terminal;
    Console console{terminal, false};
    IniStorage storage{folder.path(), console};
};

TEST_F(SaveOnDisk, ReadsEveryWayOfWritingANumberAndNothingElse) {
    // The first three values are accepted through a byte order mark, Windows line ends, quotes,
    // blanks and a plus sign. The rest must be left out without a warning: what is not finite,
    // overflows, has letters or is empty, a lone quote that could be taken for both ends of a
    // pair, and a key of another section.
    folder.write("Save.sav",
                 "\xEF\xBB\xBF[Caracter]\r\nquoted=\"100.000000\"\r\n spaced = -2.5 \r\nplus=+3\r\n"
                 "nan=nan\r\ninf=\"inf\"\r\nhuge=1e999\r\nword=ten\r\ntail=10px\r\nempty=\r\nquote=\"\r\n"
                 "[Other]\r\nelsewhere=1\r\n");
    EXPECT_EQ(read(), (Numbers{{"quoted", 100}, {"spaced", -2.5}, {"plus", 3}}));
    EXPECT_EQ(warnings(), 0);
}

TEST_F(SaveOnDisk, ANewFileHasItsKeysInTheOrderGiven) {
    // The order given is not the alphabetical one, so sorted keys would fail.
    write({{"Ropa", 1}, {"Hair", 2}});
    EXPECT_THAT(folder.read("Save.sav"), HasSubstr("Ropa=1\nHair=2"));
}

TEST_F(SaveOnDisk, AWriteKeepsWhatItDoesNotKnow) {
    folder.write("Save.sav", "[Caracter]\nHair=1\nMotto=fly high\n[Mod]\n; by hand\nspeed=2\n");
    // 0.1 + 0.2 is not the double nearest to 0.3, so it comes back equal only if enough digits are
    // written. A million must be spelt out, not put as 1e+06.
    write({{"Hair", 2}, {"maxHP", 0.1 + 0.2}, {"Stages", 1e6}});
    EXPECT_THAT(folder.read("Save.sav"),
                testing::AllOf(HasSubstr("Motto=fly high\n"), HasSubstr("Stages=1000000\n"),
                               HasSubstr("[Mod]"), HasSubstr("; by hand\nspeed=2\n")));
    EXPECT_EQ(read(), (Numbers{{"Hair", 2}, {"maxHP", 0.1 + 0.2}, {"Stages", 1e6}}));
    EXPECT_THAT(folder.names(), ElementsAre("Save.sav"));
}

TEST_F(SaveOnDisk, EveryFileThatIsNoSaveIsKeptUnderANameOfItsOwn) {
    // The map's sorted order is also the order in which the names are handed out. The suffix s
    // keeps the zero byte inside the second text, which would otherwise end there.
    const std::map<std::string, std::string> keptAs{{"Save.sav.damaged", ""},
                                                    {"Save.sav.damaged-2", "[Caracter]\nHair=1\0\xFF"s},
                                                    {"Save.sav.damaged-3", "[Other]\nHair=1\n"}};
    for (const auto& [name, bytes] : keptAs) {
        folder.write("Save.sav", bytes);
        EXPECT_EQ(read(), std::nullopt);
        EXPECT_THAT(terminal.str(), testing::EndsWith(name + "\n"));
    }
    for (const auto& [name, bytes] : keptAs) EXPECT_EQ(folder.read(name), bytes);
    // Three files in all means that the damaged save was moved away, not copied.
    EXPECT_EQ(folder.names().size(), keptAs.size());
}

TEST_F(SaveOnDisk, AFileDamagedDuringPlayIsRefilledWhole) {
    write({{"Stages", 12}, {"maxHP", 100}});
    folder.write("Save.sav", "rubbish");
    // Stages is neither in this write nor in the file any more, so its 12 can come only from what
    // the storage remembers.
    write({{"maxHP", 110}});
    EXPECT_EQ(read(), (Numbers{{"Stages", 12}, {"maxHP", 110}}));
    EXPECT_EQ(folder.read("Save.sav.damaged"), "rubbish");
}

TEST_F(SaveOnDisk, AFileThatCouldNotBeReadIsNeverReplacedByTheNewGame) {
    folder.write("Save.sav", "[Caracter]\nStages=40\n");
    // The folder is open to everyone, so a new file could be renamed over the unreadable one. What
    // protects the save is the storage's own restraint, not the system.
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(folder / "Save.sav", fs::perms::none);
    {
        const Unprivileged user;
        EXPECT_EQ(read(), std::nullopt);
        write({{"Stages", 0}});
    }
    fs::permissions(folder / "Save.sav", fs::perms::owner_all);
    // The file is readable again, but this storage began without knowing its contents, so it must
    // go on refusing to write. The 40 survives, and all the refusals together give one warning.
    write({{"Stages", 1}});
    EXPECT_EQ(read(), (Numbers{{"Stages", 40}}));
    EXPECT_EQ(warnings(), 1);
}

TEST_F(SaveOnDisk, AReadOnlyFolderGetsOneWarning) {
    folder.write("Save.sav", "[Caracter]\nStages=3\n");
    fs::permissions(folder / "Save.sav", fs::perms::all);
    // The save itself is writable, but no file can be made beside it. That both writes fail shows
    // that the storage does not fall back on overwriting the save in place.
    fs::permissions(folder.path(), fs::perms{0555});
    {
        const Unprivileged user;
        write({{"Stages", 4}});
        write({{"Stages", 5}});
    }
    // Write permission must return before the test ends, or the scratch folder could not be
    // emptied.
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(read(), (Numbers{{"Stages", 3}}));
    EXPECT_EQ(warnings(), 1);
}

TEST_F(SaveOnDisk, AFullDiskLeavesTheOldFileAndTheNextWriteMakesUpForIt) {
    write({{"Stages", 3}});
    const std::string old = folder.read("Save.sav");
    {
        const FullDisk full;
        // The new text is longer than 8 bytes, so it breaks off partway. The old save must be
        // untouched and the unfinished draft removed.
        write({{"Stages", 4}});
    }
    EXPECT_EQ(folder.read("Save.sav"), old);
    EXPECT_THAT(folder.names(), ElementsAre("Save.sav"));
    EXPECT_EQ(warnings(), 1);

    // This names Hair alone, yet Stages must come out as 4: the number from the failed write is
    // still owed to the file.
    write({{"Hair", 1}});
    EXPECT_EQ(read(), (Numbers{{"Stages", 4}, {"Hair", 1}}));
}

TEST_F(SaveOnDisk, AWriteMakesTheFolderAndGoesThroughALink) {
    IniStorage elsewhere(folder / "cloud/games", console);
    elsewhere.write("Real.sav", "Caracter", std::array{Storage::Entry{"Stages", 1}});
    fs::create_symlink(folder / "cloud/games/Real.sav", folder / "Save.sav");
    // Renaming a draft over Save.sav would replace the link and leave the real file at 1. Reading
    // through the real folder shows that the link was followed.
    write({{"Stages", 2}});
    EXPECT_EQ(elsewhere.read("Real.sav", "Caracter"), (Numbers{{"Stages", 2}}));
}

TEST_F(SaveOnDisk, KilledWhileSavingItLeavesTheOldFileOrTheNew) {
    // Both keys carry the same number, so a file that mixes two saves shows itself by a difference
    // between them.
    const auto saveGeneration = [this](double number) { write({{"first", number}, {"last", number}}); };
    saveGeneration(0);
    std::mt19937 random(1);
    double generation = 0;
    // Only a kill that finds the child at work counts, so a busy machine cannot make this an easy test.
    for (int kills = 0; kills < 300;) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child has its own copy of `generation` and counts on from the parent's. It loops
        // until it is killed, so it never returns into the test framework.
        if (child == 0) {
            while (true) saveGeneration(++generation);
        }
        // Short waits catch the child near its first save and long ones after many. The fixed seed
        // repeats the sequence of random numbers, though not the exact moment of a kill.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (kills % 2 == 0 ? 2'000 : 20'000)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // A draft left behind proves that the kill came in the middle of a save. It is removed so
        // that it cannot count for the next child as well.
        const bool leftADraft = fs::remove(folder / "Save.sav.new");
        Numbers found = read().value_or(Numbers{});
        ASSERT_THAT(found, testing::SizeIs(2)) << terminal.str();
        ASSERT_EQ(found["first"], found["last"]);
        // With 7 on disk, a child killed while saving 9 may leave 8 or 9, and one killed before
        // its first save is done leaves 7. Less than 7 would mean that a finished save was lost.
        ASSERT_GE(found["first"], generation);
        if (found["first"] > generation || leftADraft) ++kills;
        // The next child continues from what reached the disk, not from what the last one
        // attempted.
        generation = found["first"];
    }
}

TEST(SaveCases, TheFuzzersSeedsAndFindingsKeepEveryPromise) {
    // A failure prints the promise that was broken and the case's file. If the folder is missing,
    // the iterator throws and the test fails.
    for (const auto& file : fs::directory_iterator(SKYCLASH_SAVE_CASES)) {
        EXPECT_EQ(brokenPromise(contentsOf(file)), "") << file;
    }
}

}  // namespace
}  // namespace skyclash::test
