#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

/// The folder beside an entry where its links lead, so that what they name lies in another folder.
inline std::filesystem::path LinkTargetFolderOf(const std::filesystem::path& path) {
    return path.string() + ".elsewhere";
}

/// What a link at the path finally names.
inline std::filesystem::path LinkTargetOf(const std::filesystem::path& path) {
    return LinkTargetFolderOf(path) / path.filename();
}

/// A link at the path to its target, which `makeTarget` makes. Absolute, as a player would make one.
inline void LinkTo(const std::filesystem::path& path,
                   const std::function<void(const std::filesystem::path&)>& makeTarget) {
    std::filesystem::create_directory(LinkTargetFolderOf(path));
    makeTarget(LinkTargetOf(path));
    std::filesystem::create_symlink(std::filesystem::absolute(LinkTargetOf(path)), path);
}

/// Whatever stood at the path, and where its links led, goes first.
inline void ClearStandIn(const std::filesystem::path& path) {
    std::filesystem::remove_all(path);
    std::filesystem::remove_all(LinkTargetFolderOf(path));
}

/// What may stand where the app keeps a file and cannot be read as one, each made so that reading it would wait for
/// ever, cost a gigabyte or fail, with the error that reading it as a stored file gives.
struct FileStandIn {
    /// What writing a new file in its place does.
    enum class Writing { replacesIt, goesThroughTheLink, isRefused };

    std::string name;
    std::function<void(const std::filesystem::path&)> make;
    std::errc error;
    Writing writing;

    void Replace(const std::filesystem::path& path) const {
        ClearStandIn(path);
        make(path);
    }
};

inline const std::vector<FileStandIn>& FileStandIns() {
    namespace fs = std::filesystem;
    using enum FileStandIn::Writing;
    const auto pipe = [](const fs::path& path) { mkfifo(path.c_str(), S_IRUSR | S_IWUSR); };
    const auto folder = [](const fs::path& path) { fs::create_directory(path); };
    static const std::vector<FileStandIn> standIns{
        {"a pipe", pipe, std::errc::not_supported, replacesIt},
        {"a folder", folder, std::errc::is_a_directory, isRefused},
        {"a sparse gigabyte",
         [](const fs::path& path) {
             { const std::ofstream created(path); }
             fs::resize_file(path, std::uintmax_t{1} << 30);
         },
         std::errc::file_too_large, replacesIt},
        {"a link to nothing", [](const fs::path& path) { LinkTo(path, [](const fs::path&) {}); }, std::errc::no_link,
         goesThroughTheLink},
        {"a link to a pipe", [pipe](const fs::path& path) { LinkTo(path, pipe); }, std::errc::not_supported,
         goesThroughTheLink},
        {"a link to a folder", [folder](const fs::path& path) { LinkTo(path, folder); }, std::errc::is_a_directory,
         isRefused},
        // As the system refuses a file that it may not open, or cannot read: tests run as an owner who may open all.
        {"a link through a file",
         [](const fs::path& path) {
             LinkTo(path, [](const fs::path& target) { std::ofstream(target) << "somebody else's"; });
             fs::remove(path);
             fs::create_symlink(LinkTargetOf(path) / "inside", path);
         },
         std::errc::not_a_directory, isRefused},
        {"a loop of links", [](const fs::path& path) { fs::create_symlink(path.filename(), path); },
         std::errc::too_many_symbolic_link_levels, isRefused},
    };
    return standIns;
}

/// A link that the app reads and writes through, and keeps.
struct FileLinkStandIn {
    std::string name;
    std::function<void(const std::filesystem::path&, const std::string& bytes)> make;

    void Replace(const std::filesystem::path& path, const std::string& bytes) const {
        ClearStandIn(path);
        make(path, bytes);
    }
};

inline const std::vector<FileLinkStandIn>& FileLinkStandIns() {
    namespace fs = std::filesystem;
    static const std::vector<FileLinkStandIn> links{
        {"a link to a file elsewhere",
         [](const fs::path& path, const std::string& bytes) {
             LinkTo(path, [&](const fs::path& target) { std::ofstream(target, std::ios::binary) << bytes; });
         }},
        {"a link to a link to a file",
         [](const fs::path& path, const std::string& bytes) {
             LinkTo(path, [&](const fs::path& target) {
                 const fs::path file = target.string() + ".file";
                 std::ofstream(file, std::ios::binary) << bytes;
                 fs::create_symlink(file.filename(), target);
             });
         }},
    };
    return links;
}

/// The bytes at the end of a link, through every link. Nothing is read that is no regular file, which might wait,
/// nor a stand-in as large as the sparse gigabyte, which would take minutes under the sanitizers.
inline std::string BytesBehind(const std::filesystem::path& path) {
    constexpr std::uintmax_t largestStoredFile = 16 * 1024 * 1024;
    std::error_code unreachable;
    if (!std::filesystem::is_regular_file(path, unreachable)) {
        return "(no file)";
    }
    if (std::filesystem::file_size(path, unreachable) > largestStoredFile) {
        return "(too large)";
    }
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The kind of entry, and a regular file's size: what shows that nothing replaced, followed or cut it.
inline std::pair<std::filesystem::file_type, std::uintmax_t> EntryAt(const std::filesystem::path& path) {
    const auto status = std::filesystem::symlink_status(path);
    return {status.type(), status.type() == std::filesystem::file_type::regular ? std::filesystem::file_size(path) : 0};
}
