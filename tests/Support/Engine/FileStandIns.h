#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

/// What may stand where the app keeps a file, each made so that reading it as a file would wait for ever, cost a
/// gigabyte or reach outside the folder, with the error that reading it as a stored file gives.
struct FileStandIn {
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
    std::errc error;

    /// Whatever stood at the path goes first.
    void Replace(const std::filesystem::path& path) const {
        std::filesystem::remove_all(path);
        make(path);
    }
};

/// A link's target lies beside it, with this added to its name.
inline constexpr std::string_view linkTargetSuffix = ".target";

inline const std::vector<FileStandIn>& FileStandIns() {
    namespace fs = std::filesystem;
    static const std::vector<FileStandIn> standIns{
        {"a pipe", [](const fs::path& path) { mkfifo(path.c_str(), S_IRUSR | S_IWUSR); }, std::errc::not_supported},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }, std::errc::is_a_directory},
        {"a link",
         [](const fs::path& path) {
             const fs::path target = path.string() + std::string(linkTargetSuffix);
             std::ofstream(target) << "somebody else's";
             fs::create_symlink(target, path);
         },
         std::errc::too_many_symbolic_link_levels},
        {"a sparse gigabyte",
         [](const fs::path& path) {
             { const std::ofstream created(path); }
             fs::resize_file(path, std::uintmax_t{1} << 30);
         },
         std::errc::file_too_large},
    };
    return standIns;
}

/// The kind of entry, and a regular file's size: what shows that nothing replaced, followed or cut it.
inline std::pair<std::filesystem::file_type, std::uintmax_t> EntryAt(const std::filesystem::path& path) {
    const auto status = std::filesystem::symlink_status(path);
    return {status.type(), status.type() == std::filesystem::file_type::regular ? std::filesystem::file_size(path) : 0};
}
