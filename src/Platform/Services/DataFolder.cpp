#include "Platform/Services/DataFolder.h"

#include "Platform/Core/Log.h"
#include "Platform/Services/RandomSecret.h"

#include <fcntl.h>
#include <sys/file.h>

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

/// The system releases the lock with its process, so a crash leaves nothing stale behind. The folder itself is
/// locked, so that no file of it can stand in the way.
FileDescriptor Lock(const fs::path& folder) {
    FileDescriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock.isOpen() || flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        Refuse(folder, errno == EWOULDBLOCK ? "another window has it; give a second player their own with --data-dir"
                                            : std::generic_category().message(errno));
    }
    return lock;
}

/// One that cannot be stored serves this run, and the device account that it makes is this run's alone.
std::string LoadOrCreateDeviceId(const fs::path& folder) {
    try {
        return EncodeSecret(LoadOrCreateSecret(folder / "device-id", deviceIdBytes));
    } catch (const std::system_error& error) {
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
