#include "Platform/Core/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <system_error>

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

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(handle_); }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 16384> chunk{};
        while (const auto count = Checked("read", [&] { return ::read(handle_, chunk.data(), chunk.size()); })) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
        return bytes;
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

} // namespace

std::string ReadAllBytes(const fs::path& path) {
    return Descriptor(path, O_RDONLY).ReadAll();
}

void WriteAllBytes(const fs::path& path, std::string_view bytes) {
    const auto temporaryPath = TemporaryPathFor(path);
    try {
        const Descriptor file(temporaryPath, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.Sync();
        fs::rename(temporaryPath, path);
    } catch (const std::system_error&) {
        ::unlink(temporaryPath.c_str());
        throw;
    }
    Descriptor(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    ++syncedWriteCount;
}

std::size_t SyncedWriteCount() {
    return syncedWriteCount;
}

std::vector<fs::path> List(const fs::path& folder) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::error_code unreadable;
        if (entry.is_regular_file(unreadable) && !IsTemporary(entry.path())) {
            paths.push_back(entry.path());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

} // namespace Platform::File
