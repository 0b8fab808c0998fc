#pragma once

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

/// While it lives no file grows beyond a few bytes. The process is killed for trying, or sees a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(sighandler_t onOverflow = SIG_IGN) : previousHandler_(std::signal(SIGXFSZ, onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limit{.rlim_cur = 8, .rlim_max = previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    sighandler_t previousHandler_;
    rlimit previous_{};
};

/// While it lives the folder and what it holds cannot be written, created in or removed from, on this thread and on
/// those that it starts; even as root, whose right to override that it suspends.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        SetWritable(false);
        SetOverride(false);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    ~ReadOnlyFolder() {
        SetOverride(true);
        SetWritable(true);
    }

private:
    void SetWritable(bool isWritable) const {
        using std::filesystem::perm_options;
        using std::filesystem::perms;
        const perm_options change = isWritable ? perm_options::add : perm_options::remove;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
            std::filesystem::permissions(entry.path(), perms::owner_write | perms::group_write | perms::others_write,
                                         change);
        }
        std::filesystem::permissions(folder_, perms::owner_write | perms::group_write | perms::others_write, change);
    }

    /// Only the effective set changes, so the permitted set can bring the right back.
    static void SetOverride(bool isOn) {
        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, data);
        const unsigned bits = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_FOWNER);
        data[0].effective = isOn ? data[0].effective | (bits & data[0].permitted) : data[0].effective & ~bits;
        syscall(SYS_capset, &header, data);
    }

    std::filesystem::path folder_;
};
