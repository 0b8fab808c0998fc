#include "Platform/Services/DataFolder.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/StandardError.h"
#include "Platform/Services/RandomSecret.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t deviceIdBytes = 20;

[[noreturn]] void Refuse(const fs::path& folder, const std::string& reason) {
    throw std::runtime_error("Cannot use the data folder " + folder.string() + ": " + reason);
}

fs::path MakePrivate(const fs::path& folder) {
    try {
        fs::create_directories(folder);
        // Such as the system's temporary folder, which must not be taken from everybody else.
        if ((fs::status(folder).permissions() & fs::perms::sticky_bit) != fs::perms::none) {
            Refuse(folder, "it is shared with other users");
        }
        fs::permissions(folder, fs::perms::owner_all);
        return fs::canonical(folder);
    } catch (const std::system_error& error) {
        Refuse(folder, error.code().message());
    }
}

/// The system releases the lock with its process, so a crash leaves nothing stale behind. It is a lock of the open
/// file, which a home folder shared over the network holds too; a folder's lock it would not. Opened without waiting
/// on a pipe that may stand there. Only another running copy stops the start: where the lock cannot be taken for any
/// other reason, this run goes on without it, and says so.
FileDescriptor Lock(const fs::path& folder) {
    const fs::path path = folder / ".lock";
    FileDescriptor lock(open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR));
    struct stat status {};
    std::string fault;
    if (!lock.isOpen() || fstat(lock.get(), &status) != 0) {
        fault = std::generic_category().message(errno);
    } else if (!S_ISREG(status.st_mode)) {
        fault = "it is no regular file";
    } else if (struct flock whole{.l_type = F_WRLCK, .l_whence = SEEK_SET};
               fcntl(lock.get(), F_OFD_SETLK, &whole) != 0) {
        if (errno == EAGAIN || errno == EACCES) {
            Refuse(folder, "another window has it; give a second player their own with --data-dir");
        }
        fault = std::generic_category().message(errno);
    }
    if (!fault.empty()) {
        const std::string line = "Cannot lock " + path.string() + ": " + fault + "; this run goes on without the lock";
        SayOnStandardError(line);
        Log(LogKind::Warning, line);
        return FileDescriptor(-1);
    }
    return lock;
}

/// One that cannot be read is left as it is, for it may be readable again, and one that cannot be stored serves this
/// run: the device account that such a run makes is its own alone.
std::string LoadOrCreateDeviceId(const fs::path& folder) {
    try {
        return EncodeSecret(LoadOrCreateSecret(folder / "device-id", deviceIdBytes));
    } catch (const std::system_error& error) {
        SayOnStandardError(std::string(error.what()) + "; a device id serves this run only");
        Log(LogKind::Error, std::string("DeviceIdNotStored: ") + error.what());
        return EncodeSecret(NewSecret(deviceIdBytes));
    }
}

} // namespace

fs::path DataFolder::DefaultPath() {
    // The convention has a relative path ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/') {
        return fs::path(dataHome) / "varnel";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return fs::path(home) / ".local/share/varnel";
    }
    throw std::runtime_error("There is no home folder; name a data folder with --data-dir");
}

DataFolder::DataFolder(const fs::path& path)
    : path_(MakePrivate(path)), lock_(Lock(path_)), deviceId_(LoadOrCreateDeviceId(path_)) {}

} // namespace Platform
