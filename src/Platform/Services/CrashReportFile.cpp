#include "Platform/Services/CrashReportFile.h"

#include "Platform/Core/File.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/StandardError.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <exception>

namespace Platform {
namespace {

namespace fs = std::filesystem;

std::atomic<CrashReportFile*> fatalReporter = nullptr;
std::terminate_handler previousHandler = nullptr;

/// Whether it is now empty.
bool EmptyIfRegular(const fs::path& path) {
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    return file.isOpen() && fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) && ftruncate(file.get(), 0) == 0;
}

} // namespace

CrashReportFile::CrashReportFile(const fs::path& dataFolder, std::size_t maxSize)
    : path_(dataFolder / fileName), maxSize_(maxSize) {
    Open();
    if (!file_.isOpen()) {
        SayOnStandardError("Cannot write " + path_.string() + "; no crash report is kept");
    }
}

CrashReportFile::~CrashReportFile() {
    if (CrashReportFile* self = this; fatalReporter.compare_exchange_strong(self, nullptr)) {
        std::set_terminate(previousHandler);
    }
}

void CrashReportFile::CheckDependencies(std::function<void(const Availability&)> onAnswer) {
    std::unique_lock lock(mutex_);
    const bool isWritable = file_.isOpen();
    lock.unlock();
    onAnswer({isWritable, isWritable ? "Available" : "Cannot write " + path_.string()});
}

void CrashReportFile::ReportUncaughtExceptionsAsFatal() {
    if (fatalReporter.exchange(this) == nullptr) {
        previousHandler = std::set_terminate(RecordTermination);
    }
}

void CrashReportFile::Log(const std::string& line) {
    const std::string entry =
        fmt::format("{:%F %T} {}\n", fmt::gmtime(std::time(nullptr)), line.substr(0, maxSize_ / 4));
    const std::scoped_lock lock(mutex_);
    if (size_ + entry.size() > maxSize_) {
        DropOlderHalf();
    }
    // Written at once: the last lines before a crash are the ones that matter.
    Append(entry);
}

void CrashReportFile::Record(const std::string& type, const std::string& message) {
    Log("[NON-FATAL] " + type + ": " + message);
}

void CrashReportFile::RecordTermination() {
    if (CrashReportFile* const reporter = fatalReporter.exchange(nullptr)) {
        const std::exception_ptr exception = std::current_exception();
        reporter->Log("[FATAL] " + (exception ? Describe(exception) : "The app was terminated"));
    }
    if (previousHandler != nullptr) {
        previousHandler();
    }
    std::abort();
}

void CrashReportFile::Open() {
    // Without waiting for a pipe's reader. Through a link, only to a regular file.
    file_ =
        FileDescriptor(open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR));
    struct stat status {};
    if (file_.isOpen() && (fstat(file_.get(), &status) != 0 || !S_ISREG(status.st_mode))) {
        file_ = FileDescriptor(-1);
    }
    if (file_.isOpen()) {
        fchmod(file_.get(), S_IRUSR | S_IWUSR);
    }
    size_ = file_.isOpen() ? static_cast<std::size_t>(status.st_size) : 0;
}

void CrashReportFile::Append(std::string_view entry) {
    if (!file_.isOpen()) {
        return;
    }
    while (!entry.empty()) {
        const auto count = write(file_.get(), entry.data(), entry.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return;
        }
        entry.remove_prefix(static_cast<std::size_t>(count));
        size_ += static_cast<std::size_t>(count);
    }
}

void CrashReportFile::DropOlderHalf() {
    if (!file_.isOpen()) {
        return;
    }
    file_ = FileDescriptor(-1);
    try {
        const std::string text = File::ReadStoredFileTail(path_, maxSize_ / 2);
        const std::size_t lineEnd = text.find('\n');
        File::WriteAllBytes(path_, lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
    } catch (const std::system_error&) {
        // With no room for a shorter copy, the limit matters more than the history.
        EmptyIfRegular(path_);
    }
    Open();
}

} // namespace Platform
