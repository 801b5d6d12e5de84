// The small things that the operating system provides: folders, the browser and fresh seeds.
#pragma once

#include <filesystem>
#include <random>

#include "platform/console.h"

namespace skyclash {

/// Beside the program in a build folder, or in the shared data of its installation.
/// Throws PlatformError if it is in neither place.
std::filesystem::path findAssetFolder();

/// The game's own folder among the user's data. Throws PlatformError if the user has no home.
std::filesystem::path userDataFolder();

class SystemBrowser final : public Browser {
public:
    explicit SystemBrowser(Console& console) : console_(console) {}
    void open(std::string_view address) override;

private:
    Console& console_;
};

class SystemSeeds final : public Seeds {
public:
    std::uint64_t fresh() override { return std::uniform_int_distribution<std::uint64_t>()(source_); }

private:
    std::random_device source_;
};

}  // namespace skyclash
