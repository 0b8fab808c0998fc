#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file reading and writing. Failures are thrown as `std::system_error`.
namespace Platform::File {

std::string ReadAllBytes(const std::filesystem::path& path);

/// Replaces the file in one step: a kill, a power cut or a full disk leaves the old content whole.
/// Only the owner may read the new file.
void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes);

/// How many files `WriteAllBytes` has synced to the disk in this process, so that a measurement can tell the frames
/// that waited for the disk.
std::size_t SyncedWriteCount();

/// The files of a folder in name order, without what an interrupted write left behind.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

} // namespace Platform::File
