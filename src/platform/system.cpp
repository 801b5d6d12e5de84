// Finds the game's folders, and opens addresses.
#include "platform/system.h"

#include "platform/sdl.h"

namespace skyclash {
namespace {

namespace fs = std::filesystem;

// Works out folders from the program's own place and from the environment, and hands addresses to
// the browser. The asset folder has to exist already, whereas the user's data folder is only
// named, neither checked nor made. A variable that is unset comes out as an empty path, like one
// set to nothing, so callers need to test only the path.
fs::path pathFromEnvironment(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr ? value : "";
}

}  // namespace

fs::path findAssetFolder() {
    // SDL leaves it to the caller to free this string.
    const Owned<char, SDL_free> program(SDL_GetBasePath());
    if (!program) failWithSdlError("cannot find the program's folder");
    const fs::path built = fs::path(program.get()) / "assets";
    const fs::path installed = (fs::path(program.get()) / SKYCLASH_INSTALLED_ASSETS).lexically_normal();
    for (const fs::path& folder : {built, installed}) {
        std::error_code ignored;
        if (fs::is_directory(folder, ignored)) return folder;
    }
    throw PlatformError("the assets are neither in " + built.string() + " nor in " + installed.string());
}

// Not SDL_GetPrefPath: that fails on a read-only home, where the game should still start.
fs::path userDataFolder() {
    // An unset, empty or relative value is passed over in favour of HOME.
    if (const fs::path data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "skyclash";
    }
    const fs::path home = pathFromEnvironment("HOME");
    if (home.empty()) throw PlatformError("HOME is not set: name a folder for the save with --save-dir");
    return home / ".local/share/skyclash";
}

void SystemBrowser::open(std::string_view address) {
    // The view need not end in a null character, which SDL's C string needs.
    const std::string text(address);
    if (SDL_OpenURL(text.c_str()) != 0) console_.warn("cannot open " + text + ": " + SDL_GetError());
}

}  // namespace skyclash
