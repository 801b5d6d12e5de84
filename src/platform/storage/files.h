// Whole files, read and replaced so that a crash or a power cut never leaves half of one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace skyclash {

// All of these throw std::system_error when the system refuses.

/// The file's bytes, or nothing if there is no such file.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Leaves either the old file or the new one, whatever happens. Makes the folder if need be.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Renames the file to the first free name of "<file>.damaged", "<file>.damaged-2" and so on.
std::filesystem::path putAside(const std::filesystem::path& file);

}  // namespace skyclash
