// Saves the pictures of a fight's two big moments as the window shows them: the first frames of a special's
// cinematic in every arena, and the end of a fight won in the air and on the ground, from the knock-out to
// the room's end. Run it on a display:
//     DISPLAY=:1 build/release/bench/fight_pictures FOLDER
#include <SDL_image.h>

#include <iostream>

#include "common/fonts.h"
#include "platform/console.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/pictures.h"
#include "tests/support/match.h"

namespace skyclash::test {
namespace {

constexpr int arenasShown = 6;
constexpr int cinematicFramesShown = 3;

std::string threeDigits(int number) {
    std::string digits = std::to_string(number);
    return std::string(3 - std::min<std::size_t>(digits.size(), 3), '0') + digits;
}

class Camera {
public:
    explicit Camera(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
    }

    using Picture = Owned<SDL_Surface, SDL_FreeSurface>;

    Picture look(const Match& match) {
        painter_.paint(match.game.drawList());
        const Vec2 size = window_.sizeInPixels();
        Picture picture(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                                       0, SDL_PIXELFORMAT_RGB24));
        SDL_RenderReadPixels(window_.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                             picture->pitch);
        window_.present();
        return picture;
    }

    void keep(const Picture& picture, const std::string& name) const {
        const std::filesystem::path file = folder_ / (name + ".png");
        if (IMG_SavePNG(picture.get(), file.c_str()) != 0)
            throw std::runtime_error("cannot save " + file.string());
        std::cout << file.string() << '\n';
    }

    void take(const Match& match, const std::string& name) { keep(look(match), name); }

private:
    std::filesystem::path folder_;
    Shutdown sdl_{SDL_Quit};
    PictureDecoders decoders_;
    Window window_{"fight pictures"};
    Console console_{std::cerr, false};
    Typefaces faces_{SKYCLASH_ASSET_DIR "/fonts", fontCatalog};
    Painter painter_{window_, SKYCLASH_ASSET_DIR, faces_, console_};
};

/// Player one in the air on the left, the opponent on the floor on the right, as a special begins.
void cinematicIn(Camera& camera, int arena) {
    Match match;
    match.game.setBackground(RoomId::Fight_LocalVS, match.global.mapas.at(arena));
    match.place({640, midAir}, {1180, floorLevel});
    match.launch(Side::Player1, Slot::First);
    match.runUntil([&] { return match.mode() != FightMode::Running; }, 3);
    for (int frame = 1; frame <= cinematicFramesShown; ++frame) {
        camera.take(match, "cinematic-arena" + std::to_string(arena) + "-frame" + std::to_string(frame));
        match.run();
    }
}

struct Ending {
    const char* name;
    int arena;
    Vec2 player1;
    Vec2 player2;
    Side loser;
};

/// From the knock-out to the room's end, a picture every half second and one of the last frame.
void endingOf(Camera& camera, const Ending& ending) {
    constexpr int picturesEvery = 15;
    Match match;
    match.game.setBackground(RoomId::Fight_LocalVS, match.global.mapas.at(ending.arena));
    match.place(ending.player1, ending.player2);
    match.fighter(ending.loser).hp = 0;
    std::optional<Camera::Picture> last;
    for (int frame = 0; match.run().game.inRoom(RoomId::Fight_LocalVS); ++frame) {
        last = camera.look(match);
        if (frame % picturesEvery == 0)
            camera.keep(*last, "end-" + std::string(ending.name) + "-" + threeDigits(frame));
    }
    camera.keep(*last, "end-" + std::string(ending.name) + "-last");
}

}  // namespace
}  // namespace skyclash::test

int main(int argc, char** argv) {
    using namespace skyclash;
    using namespace skyclash::test;
    settleProcessorFeatures();
    if (argc != 2) {
        std::cerr << "usage: fight_pictures FOLDER\n";
        return 2;
    }
    try {
        Camera camera(argv[1]);
        for (int arena = 0; arena < arenasShown; ++arena) cinematicIn(camera, arena);
        const std::array endings{
            Ending{"won-in-the-air", 1, {700, ceilingLevel}, {900, midAir}, Side::Player2},
            Ending{"lost-in-the-air", 3, {700, midAir}, {900, ceilingLevel}, Side::Player1},
            Ending{"won-on-the-ground", 5, {780, floorLevel}, {840, floorLevel}, Side::Player2},
        };
        for (const Ending& ending : endings) endingOf(camera, ending);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
