#pragma once

#include <filesystem>
#include <string>

namespace Platform {

/// The "file:" link that opens a file of this device, whatever characters its path has.
std::string FileLink(const std::filesystem::path& file);

} // namespace Platform
