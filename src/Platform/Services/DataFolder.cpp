#include "Platform/Services/DataFolder.h"

#include "Platform/Core/File.h"
#include "Platform/Core/StoredFileFault.h"
#include "Platform/Services/RandomSecret.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cstdio>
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

bool IsTakenByAnother(int error) {
    return error == EWOULDBLOCK || error == EAGAIN || error == EACCES;
}

[[noreturn]] void RefuseAsTaken(const fs::path& folder) {
    Refuse(folder, "another window has it; give a second player their own with --data-dir");
}

/// The folder's own lock, which nothing that stands in it can take away. A folder shared over the network may not
/// keep it, so the lock file is locked too.
FileDescriptor LockFolder(const fs::path& folder) {
    FileDescriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle.isOpen()) {
        return handle;
    }
    if (flock(handle.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            RefuseAsTaken(folder);
        }
        return FileDescriptor(-1);
    }
    return handle;
}

/// A free name beside the lock file for what stood in its place, which is kept, for it was not the app's to remove.
bool SetAside(const fs::path& path) {
    for (int number = 1; number < 100; ++number) {
        const fs::path aside = path.string() + ".set-aside" + (number == 1 ? "" : "-" + std::to_string(number));
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

/// Opens the lock file, and sets aside once whatever else stands there, a folder, a pipe, a link to a device or to
/// nothing, which a lock could not be taken on. Only under the folder's lock, so that no other copy is setting aside
/// the lock file that this one has just made.
FileDescriptor OpenLockFile(const fs::path& path, bool mayRepair) {
    try {
        return File::OpenStoredFileInPlace(path, O_RDWR, "lock");
    } catch (const File::UnreadableStoredFile& refusal) {
        if (!mayRepair || !SetAside(path)) {
            SayStoredFileFault(LogKind::Warning, refusal.what(), StoredFileFate::unused);
            return FileDescriptor(-1);
        }
        SayStoredFileFault(LogKind::Warning, refusal.what(), StoredFileFate::setAside);
    }
    try {
        return File::OpenStoredFileInPlace(path, O_RDWR, "lock");
    } catch (const File::UnreadableStoredFile& refusal) {
        SayStoredFileFault(LogKind::Warning, refusal.what(), StoredFileFate::unused);
        return FileDescriptor(-1);
    }
}

/// The system releases a lock with its process, so a crash leaves nothing stale behind. Only another running copy
/// stops the start: where neither lock can be taken, for any other reason, this run goes on without them.
DataFolder::Locks Lock(const fs::path& folder) {
    DataFolder::Locks locks{LockFolder(folder), FileDescriptor(-1)};
    locks.file = OpenLockFile(folder / ".lock", locks.folder.isOpen());
    if (struct flock whole{.l_type = F_WRLCK, .l_whence = SEEK_SET};
        locks.file.isOpen() && fcntl(locks.file.get(), F_OFD_SETLK, &whole) != 0) {
        if (IsTakenByAnother(errno)) {
            RefuseAsTaken(folder);
        }
        locks.file = FileDescriptor(-1);
    }
    if (!locks.folder.isOpen() && !locks.file.isOpen()) {
        SayStoredFileFault(LogKind::Warning, "Cannot lock " + folder.string(), StoredFileFate::doneWithout);
    }
    return locks;
}

/// One that cannot be read is left as it is, for it may be readable again, and one that cannot be stored serves this
/// run: the device account that such a run makes is its own alone.
std::string LoadOrCreateDeviceId(const fs::path& folder) {
    try {
        return EncodeSecret(LoadOrCreateSecret(folder / "device-id", deviceIdBytes));
    } catch (const std::system_error& error) {
        SayStoredFileFault(LogKind::Error, error.what(), StoredFileFate::leftForALaterRun);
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
    : path_(MakePrivate(path)), locks_(Lock(path_)), deviceId_(LoadOrCreateDeviceId(path_)) {}

} // namespace Platform
