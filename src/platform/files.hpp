#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Nothing when the file is missing or cannot be read. Never throws.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Makes the folders, writes aside and renames, so that nobody ever reads half a file. Never throws.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Whether `name`, put after a folder, names a file inside that folder.
bool isPlainFileName(std::string_view name);

}  // namespace platform
