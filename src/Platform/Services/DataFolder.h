#pragma once

#include "Platform/Services/FileDescriptor.h"

#include <filesystem>
#include <string>

namespace Platform {

/// The folder of the player's files. It is its owner's alone, and this app's alone for as long as the object lives.
class DataFolder {
public:
    /// "varnel" in the XDG data home. Throws when the environment names no home.
    static std::filesystem::path DefaultPath();

    /// Creates the folder if need be. Throws one line for the player when it cannot be used, or another app has it;
    /// a lock that cannot be taken for any other reason lets this run go on without it, and says so.
    explicit DataFolder(const std::filesystem::path& path);

    /// Absolute.
    const std::filesystem::path& path() const { return path_; }

    /// Random, and made once for each folder. It is the device account's credential. One that is stored but cannot be
    /// read now is left as it is, and another serves this run.
    const std::string& deviceId() const { return deviceId_; }

private:
    std::filesystem::path path_;
    FileDescriptor lock_;
    std::string deviceId_;
};

} // namespace Platform
