#include "Platform/Core/File.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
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

    int handle() const { return handle_; }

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

bool IsTemporary(const fs::path& path) {
    const auto name = path.filename().string();
    return name.starts_with('.') && name.ends_with(temporarySuffix);
}

/// Whether the entry, beginning with ".", the target's name and ".", is a copy that a write of the target made, or that
/// an older version of the app made there.
bool IsTemporaryCopyOf(std::string_view prefix, std::string_view name) {
    return name.starts_with(prefix) && name.ends_with(temporarySuffix) &&
           name.size() >= prefix.size() + temporarySuffix.size() - 1;
}

/// Shares neither its beginning nor its end with the real name, so no search for stored files finds it. Each write has
/// a name of its own, for two apps may write the same file at once, through links from two data folders.
fs::path NewTemporaryPathFor(const fs::path& target) {
    std::array<unsigned char, 6> random{};
    if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
        // The name only has to differ from those of the writes under way, which the exclusive creation checks.
        static std::atomic<unsigned> counter;
        const unsigned unique = counter++ ^ static_cast<unsigned>(::getpid()) << 12U;
        std::memcpy(random.data(), &unique, sizeof unique);
    }
    constexpr std::string_view digits = "0123456789abcdef";
    std::string suffix;
    for (const unsigned char byte : random) {
        suffix += digits[byte >> 4U];
        suffix += digits[byte & 0xfU];
    }
    return target.parent_path() / ("." + target.filename().string() + "." + suffix + std::string(temporarySuffix));
}

bool IsSameEntry(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Whether the name still stands for the open file.
bool StillNames(const fs::path& path, int handle) {
    struct stat entry {};
    struct stat opened {};
    return ::lstat(path.c_str(), &entry) == 0 && ::fstat(handle, &opened) == 0 && IsSameEntry(entry, opened);
}

/// Locks a range of the whole file, without waiting unless told to.
bool LockWhole(int handle, short type, bool waits) {
    struct flock whole {};
    whole.l_type = type;
    whole.l_whence = SEEK_SET;
    while (::fcntl(handle, waits ? F_OFD_SETLKW : F_OFD_SETLK, &whole) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

/// What a write that was killed left beside the target. A write under way holds a lock on its copy until the copy has
/// taken the target's place, so a copy that can be locked has no writer left. Whatever else took such a name is
/// cleared away too, being no copy of anybody's, but never a folder, which was not the app's to remove.
void RemoveAbandonedCopies(const fs::path& target) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string prefix = "." + target.filename().string() + ".";
    // Read by name alone, for a folder of finished games holds many files, and each save looks through them all.
    std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
    if (!entries) {
        return;
    }
    while (const dirent* entry = ::readdir(entries.get())) {
        if (!IsTemporaryCopyOf(prefix, entry->d_name)) {
            continue;
        }
        const fs::path path = folder / entry->d_name;
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) {
            continue;
        }
        if (!S_ISREG(status.st_mode)) {
            ::unlink(path.c_str());
            continue;
        }
        const int copy = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (copy < 0) {
            continue;
        }
        if (LockWhole(copy, F_RDLCK, /*waits=*/false) && StillNames(path, copy)) {
            ::unlink(path.c_str());
        }
        ::close(copy);
    }
}

struct TemporaryCopy {
    Descriptor file;
    fs::path path;
};

/// A new file beside the target, which no other write takes or clears away while this one lives.
TemporaryCopy NewTemporaryCopy(const fs::path& target) {
    constexpr int attempts = 8;
    for (int attempt = 1;; ++attempt) {
        fs::path path = NewTemporaryPathFor(target);
        try {
            // Made afresh, so that no link is followed and no pipe waited on.
            Descriptor file(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW);
            // Another write may have found the copy unlocked in the moment before, and cleared it away. Where the
            // system keeps no locks, no write clears away another's.
            if (!LockWhole(file.handle(), F_WRLCK, /*waits=*/true) || StillNames(path, file.handle())) {
                return {std::move(file), std::move(path)};
            }
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists || attempt == attempts) {
                throw;
            }
        }
        if (attempt == attempts) {
            throw std::system_error(EEXIST, std::generic_category(), "Cannot make a copy of " + target.string());
        }
    }
}

/// `verb` says what was to be done with the file.
[[noreturn]] void Refuse(const fs::path& path, std::errc error, const std::string& reason,
                         std::string_view verb = "read") {
    const auto code = std::make_error_code(error);
    throw UnreadableStoredFile(code, "Cannot " + std::string(verb) + " " + path.string() + ", " + reason + ": " +
                                         code.message());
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
void RefuseUnlessRegular(const fs::path& path, mode_t mode, std::string_view verb = "read") {
    if (S_ISREG(mode)) {
        return;
    }
    if (S_ISDIR(mode)) {
        Refuse(path, std::errc::is_a_directory, "a folder where a file belongs", verb);
    }
    Refuse(path, std::errc::not_supported,
           S_ISFIFO(mode) ? "a pipe where a file belongs" : "a device or socket where a file belongs", verb);
}

/// What the path finally names, through any links. A link that names nothing is no missing file: it stands for one
/// that may only be out of reach for now.
struct stat StatusThroughLinks(const fs::path& path, std::string_view verb = "read") {
    struct stat status {};
    while (::stat(path.c_str(), &status) != 0) {
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        if (struct stat entry{}; error == ENOENT && ::lstat(path.c_str(), &entry) == 0) {
            Refuse(path, std::errc::no_link, "a link to nothing", verb);
        }
        if (error == ELOOP) {
            Refuse(path, std::errc::too_many_symbolic_link_levels, "a loop of links", verb);
        }
        throw std::system_error(error, std::generic_category(), "Cannot " + std::string(verb) + " " + path.string());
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

FileDescriptor OpenStoredFileInPlace(const fs::path& path, int flags, std::string_view verb) {
    flags |= O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const auto refuse = [&](int error) {
        const std::error_code code(error, std::generic_category());
        throw UnreadableStoredFile(code, "Cannot " + std::string(verb) + " " + path.string() + ": " + code.message());
    };
    // Until one of the two opens finds what it looked for, in case the entry comes or goes in between.
    while (true) {
        bool isMissing = false;
        try {
            RefuseUnlessRegular(path, StatusThroughLinks(path, verb).st_mode, verb);
        } catch (const UnreadableStoredFile&) {
            throw;
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::no_such_file_or_directory) {
                refuse(error.code().value());
            }
            isMissing = true;
        }
        FileDescriptor file(isMissing ? ::open(path.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW, S_IRUSR | S_IWUSR)
                                      : ::open(path.c_str(), flags));
        if (file.isOpen()) {
            struct stat status {};
            if (::fstat(file.get(), &status) != 0) {
                refuse(errno);
            }
            RefuseUnlessRegular(path, status.st_mode, verb);
            return file;
        }
        if (const int error = errno; error != (isMissing ? EEXIST : ENOENT) && error != EINTR) {
            refuse(error);
        }
    }
}

void WriteAllBytes(const fs::path& path, std::string_view bytes) {
    try {
        const fs::path target = FinalTarget(path);
        RemoveAbandonedCopies(target);
        const auto [copy, temporaryPath] = NewTemporaryCopy(target);
        try {
            copy.WriteAll(bytes);
            copy.Sync();
            fs::rename(temporaryPath, target);
        } catch (const std::system_error&) {
            ::unlink(temporaryPath.c_str());
            throw;
        }
        Descriptor(fs::absolute(target).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    } catch (const std::system_error& error) {
        // The stored file's own name, which a player knows, and never that of its temporary copy.
        throw std::system_error(error.code(), "Cannot write " + path.string());
    }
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
