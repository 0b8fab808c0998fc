#pragma once

#include "Platform/Core/FileDescriptor.h"

#include <filesystem>
#include <string>

namespace Platform {

/// The folder of the player's files. It is its owner's alone, and this app's alone for as long as the object lives.
class DataFolder {
public:
    /// "varnel" in the XDG data home. Throws when the environment names no home.
    static std::filesystem::path DefaultPath();

    /// Creates the folder if need be. Throws one line for the player when it cannot be used, or another app has it.
    /// The folder itself is locked, and so is its lock file, which a folder shared over the network keeps for all its
    /// users. What stands in the lock file's place and cannot be locked is set aside, and said so, once. A lock that
    /// cannot be taken for any other reason lets this run go on without it, and says so.
    explicit DataFolder(const std::filesystem::path& path);

    /// Absolute.
    const std::filesystem::path& path() const { return path_; }

    /// Random, and made once for each folder. It is the device account's credential. One that is stored but cannot be
    /// read now is left as it is, and another serves this run.
    const std::string& deviceId() const { return deviceId_; }

    /// Each may be closed, where the system could not take it.
    struct Locks {
        FileDescriptor folder;
        FileDescriptor file;
    };

private:
    std::filesystem::path path_;
    Locks locks_;
    std::string deviceId_;
};

} // namespace Platform
