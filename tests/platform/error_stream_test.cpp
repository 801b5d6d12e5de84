// The error stream, which every thread and library shares: nothing that another thread writes there is lost,
// the libraries keep their chatter off it by their own means, but for Wayland's once the window is open, and
// the game names a damaged picture itself.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <atomic>
#include <cstring>
#include <set>
#include <sstream>
#include <thread>

#include "platform/audio/mixer.h"
#include "platform/background.h"
#include "platform/console.h"
#include "platform/graphics/atlases.h"
#include "platform/quiet_libraries.h"
#include "platform/window.h"
#include "tests/platform/on_display.h"

namespace skyclash::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Catches what is written to the standard error stream while it lives.
class CapturedErrors {
public:
    CapturedErrors() : saved_(::dup(STDERR_FILENO)) {
        const int file = ::open((folder_ / "errors").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;
    ~CapturedErrors() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

    std::string text() const { return folder_.read("errors"); }

private:
    ScratchFolder folder_;
    int saved_;
};

/// As a library writes, or a dying thread: straight to the descriptor, past every stream of the program's.
void writeDirectly(std::string_view text) {
    EXPECT_EQ(::write(STDERR_FILENO, text.data(), text.size()), std::ssize(text));
}

/// Another thread that writes a numbered line to the error stream every tenth of a millisecond while it
/// lives.
class Writer {
public:
    Writer()
        : thread_([this](const std::stop_token& stop) {
              for (; !stop.stop_requested(); ++written_) {
                  writeDirectly("line " + std::to_string(written_) + "\n");
                  std::this_thread::sleep_for(std::chrono::microseconds(100));
              }
          }) {}

    int written() const { return written_; }

    /// Stops the writer, and gives every line that it wrote, in order.
    std::string stop() {
        thread_.request_stop();
        thread_.join();
        std::string lines;
        for (int line = 0; line < written_; ++line) lines += "line " + std::to_string(line) + "\n";
        return lines;
    }

    /// Runs `work` again and again until the writer has written a few lines meanwhile: on a busy machine a
    /// quick piece of work can be over before the writer is given its turn.
    void during(const char* what, auto work) const {
        constexpr int mostTimes = 100;
        const int before = written();
        for (int times = 0; times < mostTimes && written() - before <= 10; ++times) work();
        EXPECT_GT(written() - before, 10) << "too quick to tell: " << what;
    }

private:
    std::atomic<int> written_ = 0;
    std::jthread thread_;
};

/// How many of the lines written were lost, and the first lines that somebody else wrote.
std::string lostAndForeign(const std::string& written, const std::string& text) {
    const auto linesOf = [](const std::string& lines) {
        std::istringstream stream(lines);
        std::vector<std::string> all;
        for (std::string line; std::getline(stream, line);) all.push_back(line);
        return all;
    };
    const std::vector<std::string> ours = linesOf(written);
    const std::vector<std::string> seen = linesOf(text);
    const std::set<std::string> seenOnce(seen.begin(), seen.end());
    std::ostringstream account;
    account << std::ranges::count_if(ours, [&](const std::string& line) { return !seenOnce.contains(line); })
            << " of " << ours.size() << " lines lost; first others:\n";
    const std::set<std::string> oursOnce(ours.begin(), ours.end());
    int shown = 0;
    for (const std::string& line : seen) {
        if (!oursOnce.contains(line) && shown++ < 5) account << line << "\n";
    }
    return account.str();
}

std::string chunk(std::string_view type, std::string_view body, std::uint32_t checksum) {
    const auto bigEndian = [](std::size_t number) {
        std::string bytes;
        for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(number >> shift);
        return bytes;
    };
    return bigEndian(body.size()).append(type).append(body).append(bigEndian(checksum));
}

// Two ways that a stored picture goes bad: a byte of the image data changed, which fails the picture, and a
// note whose checksum is wrong, which the decoder skips with a warning.
std::string withImageDataChanged(std::string png) {
    png.at(png.find("IDAT") + 4) ^= 0x55;
    return png;
}

std::string withABrokenNote(std::string png) {
    constexpr std::size_t afterHeader = 8 + 25;
    return png.insert(afterHeader, chunk("tEXt", std::string("Comment\0damaged", 15), 0));
}

/// Decodes the page, as the first screen's pages and the icon decode at start-up, each on a thread of its
/// own, and gives what the first and then the second of them said of it.
std::array<std::string, 2> decodeEachWay(const ScratchFolder& folder) {
    const std::array<std::string_view, 1> atlas{"page"};
    AtlasDecoding early(folder.path(), atlas);
    auto icon = inBackground([file = folder / "page-0.png"] { return loadPicture(file); });
    std::array<std::string, 2> said;
    try {
        early.pages().at(0).picture.get();
    } catch (const PlatformError& error) {
        said[0] = error.what();
    }
    try {
        icon.get();
    } catch (const PlatformError& error) {
        said[1] = error.what();
    }
    return said;
}

TEST(ErrorStream, ADamagedPictureIsNamedWithTheDecodersReasonAndTheDecoderWritesNothing) {
    const PictureDecoders decoders;
    const ScratchFolder folder;
    saveStripes(folder / "whole.png", 64, {{255, 0, 0, 128}, {0, 0, 255, 255}});
    folder.write("page.json", R"({"pages":["page-0.png"],"sprites":{}})");

    const CapturedErrors errors;
    folder.write("page-0.png", withImageDataChanged(folder.read("whole.png")));
    for (const std::string& said : decodeEachWay(folder)) {
        EXPECT_THAT(said, AllOf(HasSubstr("cannot load the picture"),
                                HasSubstr("page-0.png: IDAT: incorrect header check")));
    }
    folder.write("page-0.png", withABrokenNote(folder.read("whole.png")));
    EXPECT_THAT(decodeEachWay(folder), testing::Each(""));
    writeDirectly("after\n");
    EXPECT_EQ(errors.text(), "after\n");
}

// A line that is lost may be the only word of why the game died: the reason of an uncaught exception, or a
// sanitizer's report.
TEST(ErrorStream, AnotherThreadsLinesAllReachItWhilePicturesDecodeAndTheWindowAndTheAudioDeviceOpen) {
    const OnDisplay display;
    const PictureDecoders decoders;
    const ScratchFolder folder;
    saveStripes(folder / "whole.png", 1024, {{255, 0, 0, 128}, {0, 0, 255, 255}});
    folder.write("page.json", R"({"pages":["page-0.png"],"sprites":{}})");
    // ALSA, asked for a device that is not there, has a line to say at every step of its search.
    SDL_setenv("SDL_AUDIODRIVER", "alsa", 1);
    SDL_setenv("AUDIODEV", "none such", 1);
    std::ostringstream terminal;
    Console console(terminal, false);

    const CapturedErrors errors;
    Writer writer;
    for (const auto damage : {&withImageDataChanged, &withABrokenNote}) {
        folder.write("page-0.png", damage(folder.read("whole.png")));
        writer.during("the pictures", [&] { decodeEachWay(folder); });
    }
    writer.during("the window", [] { const Window window("test"); });
    writer.during("the audio device", [&] { const Mixer mixer(folder.path(), {}, console); });
    const std::string written = writer.stop();
    ::unsetenv("AUDIODEV");  // NOLINT(concurrency-mt-unsafe): the test's other threads are done.

    EXPECT_TRUE(errors.text() == written) << lostAndForeign(written, errors.text());
    EXPECT_THAT(terminal.str(), HasSubstr("no audio device"));
}

/// A compositor's socket, where a client that connects can be sent an error on its display and be cut off, as
/// a compositor ends the connection of a client that broke the protocol.
class FailingCompositor {
public:
    FailingCompositor() : listening_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = folder_ / "wayland-0";
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API takes any address so.
        const auto* any = reinterpret_cast<const sockaddr*>(&address);
        if (::bind(listening_, any, sizeof(address)) != 0 || ::listen(listening_, 1) != 0) {
            throw std::runtime_error("cannot listen on " + path);
        }
    }
    FailingCompositor(const FailingCompositor&) = delete;
    FailingCompositor& operator=(const FailingCompositor&) = delete;
    ~FailingCompositor() { ::close(listening_); }

    std::string socket() const { return folder_ / "wayland-0"; }

    /// Takes the client that connected, and sends it the error: on the display, object 1, event 0, whose
    /// arguments are the object at fault, the code, and the words, each in the machine's own byte order.
    void fail(std::uint32_t code, const std::string& words) const {
        std::vector<std::uint32_t> event{1, 0, 1, code, static_cast<std::uint32_t>(words.size() + 1)};
        const std::size_t wordsAt = event.size();
        event.resize(wordsAt + (words.size() + 4) / 4);
        std::memcpy(&event[wordsAt], words.data(), words.size());
        event[1] = static_cast<std::uint32_t>(event.size() * 4) << 16;
        const int client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        ASSERT_GE(client, 0);
        EXPECT_EQ(::write(client, event.data(), event.size() * 4), std::ssize(event) * 4);
        ::close(client);
    }

private:
    ScratchFolder folder_;
    int listening_;
};

// Where the window is on Wayland, a compositor that ends the game gives its reason only in the library's
// line, which may be long.
TEST(ErrorStream, OnceTheWindowIsOpenTheWaylandLibrarysLinesReachItWhole) {
    const OnDisplay display;
    const Window window("test");
    const FailingCompositor compositor;
    std::string words = "xdg_surface@12 was given a buffer before its first configure";
    while (words.size() < 3000) words += ", and again";

    const CapturedErrors errors;
    // The same library as the window's, which holds it loaded with the handler that the window gave it.
    const SystemLibrary wayland("libwayland-client.so.0");
    void* connection = wayland.find<void*(const char*)>("wl_display_connect")(compositor.socket().c_str());
    ASSERT_NE(connection, nullptr);
    compositor.fail(1, words);
    EXPECT_EQ(wayland.find<int(void*)>("wl_display_roundtrip")(connection), -1);
    wayland.find<void(void*)>("wl_display_disconnect")(connection);
    EXPECT_EQ(errors.text(), "wl_display@1: error 1: " + words + "\n");
}

TEST(ErrorStream, TheGamesOwnLinesGoOutWholeAmongAnotherThreads) {
    const CapturedErrors errors;
    Writer writer;
    writer.during("the game's lines", [] {
        Terminal terminal;
        Console console(terminal.stream(), true);
        for (int i = 0; i < 300; ++i) {
            console.warn("Save.sav is not a save file; it is kept as Save.sav.damaged");
            console.write("Showing room 1");
            std::this_thread::sleep_for(std::chrono::microseconds(10));
        }
    });
    writer.stop();
    std::istringstream lines(errors.text());
    int ours = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("line ")) continue;
        EXPECT_THAT(line, testing::AnyOf("skyclash: warning: Save.sav is not a save file; it is kept as "
                                         "Save.sav.damaged",
                                         "Showing room 1"));
        ++ours;
    }
    EXPECT_EQ(ours, 600);
}

}  // namespace
}  // namespace skyclash::test
