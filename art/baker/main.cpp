// The baker: turns the painters of art/ into the game's atlases, or into contact sheets.
#include <CLI/CLI.hpp>
#include <iostream>
#include <regex>
#include <set>

#include "art/baker/atlas_files.h"
#include "art/baker/contact_sheet.h"
#include "common/sprites.h"

namespace skyclash::art {
namespace {

constexpr int iconSide = 256;

// Both commands fill this one struct. The output is a folder for a bake and a file for a sheet,
// and the ground stays text until writeSheet parses it.
struct Request {
    std::filesystem::path output;
    std::vector<std::string> patterns;
    std::string ground = "8a92a8";
    bool listSizes = false;
    SheetOptions sheet;
};

Gallery wholeGallery() {
    Gallery gallery;
    for (const auto add : {addFighterArt, addEffectArt, addHudArt, addSceneryArt, addMenuArt}) add(gallery);
    return gallery;
}

/// The sprites whose whole name, or whose atlas's, matches a pattern, in the order of the patterns.
std::vector<Sprite> spritesMatching(const std::vector<std::string>& patterns) {
    // The sprites are pointers into the catalog, so it must outlive them. A sprite that matches
    // two patterns is listed twice, which lets a sheet show it twice.
    std::vector<Sprite> sprites;
    for (const std::string& pattern : patterns) {
        const std::regex expression(pattern);
        for (const SpriteInfo& sprite : spriteCatalog()) {
            // The whole name has to match: "sAura" leaves out sAuraBurst, while "sAura.*" takes
            // both.
            const bool matches =
                regex_match(sprite.name, expression) || regex_match(sprite.atlas, expression);
            // A sprite without an atlas has no picture to paint, so it is passed over even when
            // its name matches.
            if (matches && !sprite.atlas.empty()) sprites.push_back(&sprite);
        }
    }
    if (sprites.empty()) throw std::runtime_error("no sprite matches");
    return sprites;
}

/// An atlas is written whole, so each sprite brings along those that share its atlas.
std::vector<Sprite> withAtlasMates(const std::vector<Sprite>& chosen) {
    std::set<std::string> atlases;
    for (const Sprite sprite : chosen) atlases.insert(sprite->atlas);
    std::vector<Sprite> sprites;
    // Going through the catalog again lists each of its entries at most once, even if the patterns
    // chose it twice. Duplicates would otherwise add extra rows to the index.
    for (const SpriteInfo& sprite : spriteCatalog()) {
        if (atlases.contains(sprite.atlas)) sprites.push_back(&sprite);
    }
    return sprites;
}

// Paints frame 0 directly at the icon's size, without the density or the trimming that paintAll
// applies. Bounds that are not square would be stretched.
void writeIcon(const Gallery& gallery, const std::filesystem::path& file) {
    const Sprite icon = spriteNamed("sWindowIcon");
    saveStraight(paintFrame(*icon, gallery.at(icon->name), 0, iconSide, iconSide), file);
}

// Checks the names first and the painted frames second, and touches the output only if neither has
// faults. Art that fails these checks therefore leaves the previous atlases in place.
Faults bake(const Request& request) {
    const Gallery gallery = wholeGallery();
    const bool everything = request.patterns.empty();
    // The whole catalog is checked, even when patterns limit the bake.
    Faults faults = findUnmatched(spriteCatalog(), gallery);
    if (!faults.empty()) return faults;
    const auto sprites =
        everything ? spritesMatching({".*"}) : withAtlasMates(spritesMatching(request.patterns));
    const std::vector<Painting> paintings = paintAll(sprites, gallery, faults);
    if (!faults.empty()) return faults;

    // Clears out files that this bake would not overwrite, such as page 1 of an atlas that now
    // fits on page 0. A bake with patterns must keep the folder, since it writes only some of the
    // atlases.
    if (everything) std::filesystem::remove_all(request.output / "atlases");
    for (const auto& [atlas, bytes] : writeAtlases(paintings, request.output / "atlases")) {
        if (request.listSizes) std::cout << atlas << ": " << bytes / 1000 << " kB of texels\n";
    }
    // The icon comes last, and only in a whole bake: the build takes it as the sign that all is up to date.
    if (everything) writeIcon(gallery, request.output / "icon.png");
    return {};
}

Faults writeSheet(const Request& request) {
    Faults faults;
    // Faults do not stop a sheet: it is still written, so that the faulty frames can be looked at,
    // and run then reports them and returns failure.
    const std::vector<Painting> paintings =
        paintAll(spritesMatching(request.patterns), wholeGallery(), faults);
    SheetOptions options = request.sheet;
    // Reads the text as a hexadecimal number. Text that does not start with one makes stoul throw,
    // and main reports it.
    options.ground = rgb(std::stoul(request.ground, nullptr, 16));
    saveStraight(contactSheet(paintings, options), request.output);
    return faults;
}

// The options hold references to the request's fields and fill them during parsing, so the request
// has to live at least until then.
void describeBake(CLI::App& command, Request& request) {
    command.add_option("folder", request.output, "The game's asset folder")->required();
    command.add_option("patterns", request.patterns,
                       "Only the atlases of these sprites (regular expressions)");
    command.add_flag("--sizes", request.listSizes, "List the memory that each atlas takes");
}

void describeSheet(CLI::App& command, Request& request) {
    SheetOptions& sheet = request.sheet;
    command.add_option("file", request.output, "The PNG file to write")->required();
    // Patterns are required here, unlike in a bake: an empty list matches nothing, and
    // spritesMatching would throw.
    command.add_option("patterns", request.patterns, "Sprite or atlas names (regular expressions)")
        ->required();
    command.add_option("--ground", request.ground, "The colour behind the frames, as RRGGBB");
    command.add_option("--zoom", sheet.zoom, "Sheet pixels a world pixel")->check(CLI::PositiveNumber);
    command.add_option("--width", sheet.width, "The width at which rows wrap");
    // A step of 0 would keep the frame loop in layOut from ever ending.
    command.add_option("--every", sheet.every, "Show only every so many frames")->check(CLI::PositiveNumber);
    command.add_flag("--stack", sheet.stacked, "Draw the sprites over one another, in the order given");
    command.add_flag("--origins", sheet.origins, "Mark origins and collision shapes");
    command.add_flag("--silhouettes", sheet.silhouettes, "Show only the shapes, in black");
}

int run(int argc, char** argv) {
    Request request;
    CLI::App app("Bakes the pictures of Skyclash.");
    // Exactly one command must be given, so run can take anything but "bake" to be "sheet".
    app.require_subcommand(1);
    describeBake(*app.add_subcommand("bake", "Write the atlases and the window's icon"), request);
    describeSheet(*app.add_subcommand("sheet", "Write a contact sheet"), request);
    // On a parse error or a request for help, the macro returns from run with the exit code of
    // CLI11.
    CLI11_PARSE(app, argc, argv);

    const Faults faults = app.got_subcommand("bake") ? bake(request) : writeSheet(request);
    for (const std::string& fault : faults) std::cerr << "baker: " << fault << '\n';
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace skyclash::art

// Exceptions from the worker threads arrive here too, because inParallel throws them again on the
// calling thread.
int main(int argc, char** argv) {
    try {
        return skyclash::art::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "baker: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
