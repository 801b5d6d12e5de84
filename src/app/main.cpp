// The program: it reads the options, and joins the game to the platform.
#include <cstdlib>
#include <iostream>

#include "app/options.h"
#include "common/fonts.h"
#include "common/sounds.h"
#include "flow/room_layouts.h"
#include "flow/start_up.h"
#include "platform/desktop.h"

namespace skyclash {
namespace {

// The locals build on each other: the console writes to the terminal's stream, the desktop takes
// the console, and the game works through the desktop's ports. C++ destroys them in reverse order,
// so each outlives what was built on it; keep the declarations in this order.
void play(const Options& options) {
    Terminal terminal;
    Console console(terminal.stream(), options.verbose);
    Desktop desktop({.title = "Skyclash",
                     .assetFolder = findAssetFolder(),
                     .saveFolder = options.saveFolder ? *options.saveFolder : userDataFolder(),
                     .fonts = fontCatalog,
                     .sounds = soundCatalog,
                     .firstAtlases = firstScreenAtlases},
                    console);
    Game game(desktop.ports(), options.settings, buildRoom);
    desktop.run(game);
}

}  // namespace
}  // namespace skyclash

int main(int argc, char* argv[]) {
    skyclash::settleProcessorFeatures();
    try {
        const auto options = skyclash::parseOptions({argv, static_cast<std::size_t>(argc)}, std::cout);
        // Without options, --help or --version has been answered, and the program ends
        // successfully without building the desktop.
        if (options) skyclash::play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "skyclash: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
