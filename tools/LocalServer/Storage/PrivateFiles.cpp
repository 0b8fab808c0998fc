/*
 * Makes folders and files that only their owner can use, and puts a file in place by renaming a
 * finished draft that lies beside it.
 */
#include "LocalServer/Storage/PrivateFiles.h"

#include <fstream>
#include <stdexcept>

namespace LocalServer {

namespace fs = std::filesystem;

fs::path EnsurePrivateFolder(const fs::path& folder) {
    // True only if the folder was created now, so one that exists keeps the permissions it has.
    if (fs::create_directories(folder)) {
        fs::permissions(folder, fs::perms::owner_all);
    }
    return folder;
}

void WritePrivateFile(const fs::path& file, std::string_view content) {
    const fs::path draft = fs::path(file) += ".new";
    std::ofstream stream(draft, std::ios::binary);
    if (stream) {
        // Narrowed while the draft is still empty, so that the content is never readable by
        // others.
        fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
        stream << content;
        // Closing flushes, so a full disk shows in the stream's state before the rename replaces
        // the old file.
        stream.close();
    }
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

} // namespace LocalServer
