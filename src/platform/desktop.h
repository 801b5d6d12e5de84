// The whole platform: it provides a world's ports, and runs the world in a window.
#pragma once

#include "platform/audio/mixer.h"
#include "platform/controls.h"
#include "platform/frame_clock.h"
#include "platform/graphics/painter.h"
#include "platform/picture_ads.h"
#include "platform/storage/ini_storage.h"
#include "platform/system.h"
#include "runtime/world.h"

namespace skyclash {

/// Throws PlatformError when there is no display, or an asset is missing or damaged.
class Desktop {
public:
    struct Setup {
        const char* title = "";
        std::filesystem::path assetFolder;
        std::filesystem::path saveFolder;
        std::span<const Font* const> fonts;
        std::span<const Sound> sounds;
        /// What the first screen shows. These decode while the window opens.
        std::span<const std::string_view> firstAtlases;
    };

    Desktop(const Setup& setup, Console& console);

    Ports ports() { return {mixer_, storage_, ads_, browser_, seeds_, console_}; }

    /// Plays until the window is closed or the process is asked to end.
    void run(World& world);

    /// One turn of `run`: takes the input, runs so many frames and shows the last. False means quit.
    bool advance(World& world, int frames);

private:
    bool takeInput(World& world);
    void simulate(World& world, int frames);
    void show(const World& world);

    Shutdown sdl_{SDL_Quit};
    Console& console_;
    PictureDecoders decoders_;
    // These start on threads of their own before the window opens, which takes the longest.
    Typefaces typefaces_;
    AtlasDecoding firstAtlases_;
    std::future<Surface> icon_;
    Window window_;
    Painter painter_;
    Controls controls_{window_};
    PictureAds ads_{window_, console_};
    Mixer mixer_;
    IniStorage storage_;
    SystemBrowser browser_{console_};
    SystemSeeds seeds_;
    int roomsShown_ = 0;
};

}  // namespace skyclash
