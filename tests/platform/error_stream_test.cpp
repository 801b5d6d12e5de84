// The libraries' chatter kept off the terminal, and the game's own lines kept on it, whatever the timing.
#include <fcntl.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <optional>

#include "platform/background.h"
#include "platform/console.h"
#include "platform/graphics/atlases.h"
#include "tests/platform/on_display.h"

namespace skyclash::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Catches what is written to the standard error stream while it lives.
class ErrorStream {
public:
    ErrorStream() : saved_(::dup(STDERR_FILENO)) {
        const int file = ::open((folder_ / "errors").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ErrorStream(const ErrorStream&) = delete;
    ErrorStream& operator=(const ErrorStream&) = delete;
    ~ErrorStream() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

    std::string text() const { return folder_.read("errors"); }

private:
    ScratchFolder folder_;
    int saved_;
};

/// As a library writes: straight to the descriptor, past every stream of the program's.
void chatter(std::string_view text) {
    EXPECT_EQ(::write(STDERR_FILENO, text.data(), text.size()), std::ssize(text));
}

std::string chunk(std::string_view type, std::string_view body, std::uint32_t checksum) {
    const auto bigEndian = [](std::size_t number) {
        std::string bytes;
        for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(number >> shift);
        return bytes;
    };
    return bigEndian(body.size()).append(type).append(body).append(bigEndian(checksum));
}

// Two ways that a stored picture goes bad, each of which the PNG decoder reports on the error stream by
// itself: a byte of the image data changed, which fails the picture, and a note whose checksum is wrong,
// which it skips with a warning.
std::string withImageDataChanged(std::string png) {
    png.at(png.find("IDAT") + 4) ^= 0x55;
    return png;
}

std::string withABrokenNote(std::string png) {
    constexpr std::size_t afterHeader = 8 + 25;
    return png.insert(afterHeader, chunk("tEXt", std::string("Comment\0damaged", 15), 0));
}

TEST(Quiet, APictureDecodingOnAThreadSaysNothingOnTheErrorStreamWhenEverItRuns) {
    const PictureDecoders decoders;
    const ScratchFolder folder;
    saveStripes(folder / "whole.png", 64, {{255, 0, 0, 128}, {0, 0, 255, 255}});
    folder.write("page.json", R"({"pages":["page-0.png"],"sprites":{}})");
    const std::array<std::string_view, 1> atlas{"page"};

    for (const auto& [damage, fails] : {std::pair{&withImageDataChanged, true}, {&withABrokenNote, false}}) {
        folder.write("page-0.png", damage(folder.read("whole.png")));
        const ErrorStream errors;
        // As the first screen's pages and the icon decode at start-up: begun before the window opens and
        // finished whenever their threads are done, perhaps after every other silenced span has ended.
        AtlasDecoding early(folder.path(), atlas);
        auto icon = inBackground([file = folder / "page-0.png"] { return loadPicture(file); });
        if (fails) {
            EXPECT_THAT([&] { early.pages().at(0).picture.get(); },
                        ThrowsMessage<PlatformError>(HasSubstr("page-0.png")));
            EXPECT_THAT([&] { icon.get(); }, ThrowsMessage<PlatformError>(HasSubstr("page-0.png")));
        } else {
            EXPECT_EQ(early.pages().at(0).picture.get().pixels->w, 128);
            EXPECT_EQ(icon.get()->w, 128);
        }
        chatter("after\n");
        EXPECT_EQ(errors.text(), "after\n") << "fails: " << fails;
    }
}

TEST(Quiet, TheStreamComesBackWhenTheLastSilenceEndsInWhateverOrderTheyEnd) {
    const ErrorStream errors;
    std::optional<QuietLibraries> window(std::in_place);
    std::optional<QuietLibraries> decoding(std::in_place);
    window.reset();
    chatter("while the page still decodes\n");
    decoding.reset();
    chatter("after\n");
    EXPECT_EQ(errors.text(), "after\n");
}

TEST(Quiet, TheGamesOwnLinesReachTheTerminalWhileTheLibrariesAreSilenced) {
    const ErrorStream errors;
    Terminal terminal;
    Console console(terminal.stream(), true);
    // As a picture decodes on its thread while the game's thread reads a damaged save.
    const auto decoding = inBackground([] { return std::make_unique<QuietLibraries>(); }).get();
    chatter("libpng warning: of no use to the player\n");
    console.warn("Save.sav is not a save file; it is kept as Save.sav.damaged");
    console.write("Showing room 1");
    Terminal madeWhileSilent;
    Console(madeWhileSilent.stream(), false).warn("no ads will show");
    EXPECT_EQ(errors.text(),
              "skyclash: warning: Save.sav is not a save file; it is kept as Save.sav.damaged\n"
              "Showing room 1\n"
              "skyclash: warning: no ads will show\n");
}

}  // namespace
}  // namespace skyclash::test
