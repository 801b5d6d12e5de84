// The command line, which is the game's only configuration.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>

#include "common/settings.h"

namespace skyclash {

struct Options {
    Settings settings;
    std::optional<std::filesystem::path> saveFolder;
    bool verbose = false;
};

/// `arguments` starts with the program's name. Returns nothing once it has answered --help or --version on
/// `out`. For bad input it throws a std::runtime_error whose message is one line.
std::optional<Options> parseOptions(std::span<const char* const> arguments, std::ostream& out);

}  // namespace skyclash
