// Declares the options to CLI11, with the checks on their values.
#include "app/options.h"

#include <CLI/CLI.hpp>

namespace skyclash {
namespace {

constexpr int frameRateStep = 10;
constexpr int highestFrameRate = 120;

// A check returns what is wrong, or nothing.

std::string checkFrameRate(const std::string& text) {
    // The text is compared whole with "10", "20" and so on up to "120", so "060", "60.0" and "65"
    // are all refused.
    for (int rate = frameRateStep; rate <= highestFrameRate; rate += frameRateStep) {
        if (text == std::to_string(rate)) return {};
    }
    // The limits are spelt out here and in the option's help text, so a change to the constants
    // must reach both.
    return "\"" + text + "\" is not a multiple of 10 from 10 to 120";
}

// The address goes to the system's opener, which would run or open anything else just as readily.
std::string checkAddress(const std::string& text) {
    // Only this copy is lowered, so a scheme in capitals passes too and the option keeps the text
    // as typed.
    const std::string lowered = CLI::detail::to_lower(text);
    for (const std::string_view scheme : {"http://", "https://"}) {
        // The size test refuses a scheme with nothing after it.
        if (lowered.starts_with(scheme) && lowered.size() > scheme.size()) return {};
    }
    return "\"" + text + "\" is not an http:// or https:// address";
}

std::string checkFolder(const std::string& text) {
    return text.empty() ? "the folder's name is empty" : "";
}

// CLI11 keeps references to the fields of `options` and writes them during the parse, so `options`
// must outlive it. capture_default_str copies the value held at that moment into the help text, so
// the defaults must be in place before this runs.
void declare(CLI::App& app, Options& options) {
    Settings& settings = options.settings;
    app.set_version_flag("--version", "Skyclash " SKYCLASH_VERSION);
    app.add_option("--frame-rate", settings.frameRate, "Frames a second: a multiple of 10 from 10 to 120")
        ->type_name("N")
        ->check(checkFrameRate)
        ->capture_default_str();
    // When this is left out the field stays empty, and `play` falls back on userDataFolder().
    app.add_option("--save-dir", options.saveFolder, "Where Save.sav is kept [~/.local/share/skyclash]")
        ->type_name("FOLDER")
        ->check(checkFolder);
    app.add_option("--ad-unit", settings.adUnit, "A picture to show between fights [none]")
        ->type_name("FILE");

    const auto addProfile = [&app](const char* name, std::string& address, const std::string& site) {
        app.add_option(name, address, "What the " + site + " button opens")
            ->type_name("ADDRESS")
            ->check(checkAddress)
            ->capture_default_str();
    };
    addProfile("--twitch", settings.twitchAddress, "Twitch");
    addProfile("--twitter", settings.twitterAddress, "Twitter");
    addProfile("--instagram", settings.instagramAddress, "Instagram");

    app.add_flag("--verbose", options.verbose, "Write the debug log to the terminal");
}

}  // namespace

std::optional<Options> parseOptions(std::span<const char* const> arguments, std::ostream& out) {
    Options options;
    CLI::App app("Skyclash: a 2D fighting game in the open sky.", "skyclash");
    declare(app, options);
    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::Success& request) {
        // CLI11 throws --help and --version as a Success, and exit() prints the answer. Its other
        // parse errors pass through here: they derive from std::runtime_error and travel on to
        // `main`, which prints them and returns failure.
        app.exit(request, out);
        return std::nullopt;
    }
    return options;
}

}  // namespace skyclash
