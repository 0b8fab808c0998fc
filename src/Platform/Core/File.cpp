#include "Platform/Core/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace Platform::File {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view temporarySuffix = ".tmp";

std::atomic<std::size_t> syncedWriteCount;

/// An open file or folder. The standard streams cannot sync, and do not say why they failed.
class Descriptor {
public:
    Descriptor(fs::path path, int flags) : path_(std::move(path)) {
        handle_ = Checked("open", [&] { return ::open(path_.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR); });
    }

    Descriptor(Descriptor&& other) noexcept
        : path_(std::move(other.path_)), handle_(std::exchange(other.handle_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (handle_ >= 0) {
            ::close(handle_);
        }
    }

    std::string ReadAll() const { return ReadAtMost(std::string::npos); }

    /// Up to the end of the file, or `limit` bytes, whichever comes first.
    std::string ReadAtMost(std::size_t limit) const {
        std::string bytes;
        std::array<char, 16384> chunk{};
        while (bytes.size() < limit) {
            const std::size_t wanted = std::min(chunk.size(), limit - bytes.size());
            const auto count = Checked("read", [&] { return ::read(handle_, chunk.data(), wanted); });
            if (count == 0) {
                break;
            }
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

    struct stat Status() const {
        struct stat status {};
        Checked("examine", [&] { return ::fstat(handle_, &status); });
        return status;
    }

    void SeekTo(off_t offset) const {
        Checked("read", [&] { return ::lseek(handle_, offset, SEEK_SET); });
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const auto count = Checked("write", [&] { return ::write(handle_, bytes.data(), bytes.size()); });
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void Sync() const {
        Checked("sync", [&] { return ::fsync(handle_); });
    }

private:
    /// Makes a system call, again if a signal interrupted it.
    template <class Call>
    std::invoke_result_t<Call> Checked(const char* verb, Call call) const {
        while (true) {
            if (const auto result = call(); result >= 0) {
                return result;
            }
            if (const int error = errno; error != EINTR) {
                throw std::system_error(error, std::generic_category(),
                                        std::string("Cannot ") + verb + " " + path_.string());
            }
        }
    }

    fs::path path_;
    int handle_ = -1;
};

/// Shares neither its beginning nor its end with the real name, so no search for stored files finds it.
fs::path TemporaryPathFor(const fs::path& path) {
    return path.parent_path() / ("." + path.filename().string() + std::string(temporarySuffix));
}

bool IsTemporary(const fs::path& path) {
    const auto name = path.filename().string();
    return name.starts_with('.') && name.ends_with(temporarySuffix);
}

[[noreturn]] void Refuse(const fs::path& path, std::errc error, const std::string& reason) {
    const auto code = std::make_error_code(error);
    throw UnreadableStoredFile(code, "Cannot read " + path.string() + ", " + reason + ": " + code.message());
}

/// Gives every failure of a read the one type.
template <class Read>
std::string ReadingStoredFile(Read read) {
    try {
        return read();
    } catch (const UnreadableStoredFile&) {
        throw;
    } catch (const std::system_error& error) {
        throw UnreadableStoredFile(error.code(), error.what());
    }
}

/// A folder and the kinds of file that could make a reader wait for ever, or have an effect of their own.
void RefuseUnlessRegular(const fs::path& path, mode_t mode) {
    if (S_ISREG(mode)) {
        return;
    }
    if (S_ISDIR(mode)) {
        Refuse(path, std::errc::is_a_directory, "a folder where a file belongs");
    }
    Refuse(path, std::errc::not_supported,
           S_ISFIFO(mode) ? "a pipe where a file belongs" : "a device or socket where a file belongs");
}

/// What the path finally names, through any links. A link that names nothing is no missing file: it stands for one
/// that may only be out of reach for now.
struct stat StatusThroughLinks(const fs::path& path) {
    struct stat status {};
    while (::stat(path.c_str(), &status) != 0) {
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        if (struct stat entry{}; error == ENOENT && ::lstat(path.c_str(), &entry) == 0) {
            Refuse(path, std::errc::no_link, "a link to nothing");
        }
        if (error == ELOOP) {
            Refuse(path, std::errc::too_many_symbolic_link_levels, "a loop of links");
        }
        throw std::system_error(error, std::generic_category(), "Cannot read " + path.string());
    }
    return status;
}

/// What the entry names is looked at before it is opened, so that no device is ever opened, and once it is open, in
/// case it was swapped in between.
Descriptor OpenStoredFile(const fs::path& path) {
    RefuseUnlessRegular(path, StatusThroughLinks(path).st_mode);
    Descriptor file(path, O_RDONLY | O_NONBLOCK);
    RefuseUnlessRegular(path, file.Status().st_mode);
    return file;
}

/// Where a write through the links at the path ends: the file that they finally name, which need not exist yet.
fs::path FinalTarget(fs::path path) {
    // As many as the system follows.
    constexpr int maxLinks = 40;
    for (int links = 0; links <= maxLinks; ++links) {
        struct stat entry {};
        if (::lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) {
            return path;
        }
        path = path.parent_path() / fs::read_symlink(path);
    }
    throw std::system_error(ELOOP, std::generic_category(), "Cannot write " + path.string());
}

[[noreturn]] void RefuseSize(const fs::path& path, std::size_t maxSize) {
    Refuse(path, std::errc::file_too_large, "larger than the " + std::to_string(maxSize) + " bytes that it can hold");
}

} // namespace

std::string ReadAllBytes(const fs::path& path) {
    return Descriptor(path, O_RDONLY).ReadAll();
}

std::string ReadStoredFile(const fs::path& path, std::size_t maxSize) {
    return ReadingStoredFile([&] {
        const Descriptor file = OpenStoredFile(path);
        if (static_cast<std::uintmax_t>(file.Status().st_size) > maxSize) {
            RefuseSize(path, maxSize);
        }
        // One byte more tells a file that has grown since.
        std::string bytes = file.ReadAtMost(maxSize + 1);
        if (bytes.size() > maxSize) {
            RefuseSize(path, maxSize);
        }
        return bytes;
    });
}

std::string ReadStoredFileTail(const fs::path& path, std::size_t maxSize) {
    return ReadingStoredFile([&] {
        const Descriptor file = OpenStoredFile(path);
        const auto size = static_cast<std::uintmax_t>(file.Status().st_size);
        if (size > maxSize) {
            file.SeekTo(static_cast<off_t>(size - maxSize));
        }
        return file.ReadAtMost(maxSize);
    });
}

void WriteAllBytes(const fs::path& path, std::string_view bytes) {
    const fs::path target = FinalTarget(path);
    const auto temporaryPath = TemporaryPathFor(target);
    try {
        // What an interrupted write left, or whatever else took the name: the new file is made afresh, so that no
        // link is followed and no pipe waited on.
        ::unlink(temporaryPath.c_str());
        const Descriptor file(temporaryPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        file.WriteAll(bytes);
        file.Sync();
        fs::rename(temporaryPath, target);
    } catch (const std::system_error&) {
        ::unlink(temporaryPath.c_str());
        throw;
    }
    Descriptor(fs::absolute(target).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    ++syncedWriteCount;
}

void Remove(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        throw std::system_error(errno, std::generic_category(), "Cannot remove " + path.string());
    }
}

std::size_t SyncedWriteCount() {
    return syncedWriteCount;
}

std::vector<fs::path> List(const fs::path& folder) {
    auto paths = ListEntries(folder);
    std::erase_if(paths, [](const fs::path& path) {
        std::error_code unreadable;
        return !fs::is_regular_file(path, unreadable);
    });
    return paths;
}

std::vector<fs::path> ListEntries(const fs::path& folder) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!IsTemporary(entry.path())) {
            paths.push_back(entry.path());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

} // namespace Platform::File
