#pragma once

#include <filesystem>
#include <string_view>

namespace LocalServer {

/// Creates the folder for its owner only, unless it exists, and returns it.
std::filesystem::path EnsurePrivateFolder(const std::filesystem::path& folder);

/// Writes a file that only its owner can read. It appears whole or not at all.
void WritePrivateFile(const std::filesystem::path& file, std::string_view content);

} // namespace LocalServer
