/*
 * Appends time-stamped lines to a size-limited file, and can hook the process's terminate handler
 * to write a last one. Log does the formatting, makes room if needed and writes, all other entries
 * going through it; the mutex guards the descriptor, the size and the fault. When the file cannot
 * be opened, entries are dropped and the reason is kept for CheckDependencies.
 */
#include "Platform/Services/CrashReportFile.h"

#include "Platform/Core/File.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/StandardError.h"
#include "Platform/Core/StoredFileFault.h"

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

// The one instance that the terminate handler writes to; a handler has no argument to carry it.
std::atomic<CrashReportFile*> fatalReporter = nullptr;
std::terminate_handler previousHandler = nullptr;

/// Whether it is now empty.
bool EmptyIfRegular(const fs::path& path) {
    // Without O_NONBLOCK, opening a pipe that nobody reads would wait here forever.
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    return file.isOpen() && fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) && ftruncate(file.get(), 0) == 0;
}

} // namespace

CrashReportFile::CrashReportFile(const fs::path& dataFolder, std::size_t maxSize)
    : path_(dataFolder / fileName), maxSize_(maxSize) {
    Open();
    if (!file_.isOpen()) {
        // Said only here, for the reports cannot be told.
        SayStoredFileFault(LogKind::Warning, fault_, StoredFileFate::unused);
    }
}

CrashReportFile::~CrashReportFile() {
    // Unhooks only if this instance is still the registered one. The exchange overwrites its first
    // argument on failure, hence the local copy.
    if (CrashReportFile* self = this; fatalReporter.compare_exchange_strong(self, nullptr)) {
        std::set_terminate(previousHandler);
    }
}

void CrashReportFile::CheckDependencies(std::function<void(const Availability&)> onAnswer) {
    std::unique_lock lock(mutex_);
    const Availability answer{file_.isOpen(), file_.isOpen() ? "Available" : fault_};
    // Released first, so that the callback does not hold up other threads that log.
    lock.unlock();
    onAnswer(answer);
}

void CrashReportFile::ReportUncaughtExceptionsAsFatal() {
    // The old handler is saved only when no reporter was set. Saving it on a second call would
    // store RecordTermination as its own predecessor, and it would call itself.
    if (fatalReporter.exchange(this) == nullptr) {
        previousHandler = std::set_terminate(RecordTermination);
    }
}

// The text is cut to a quarter of the limit, so an entry fits after the older half has gone: at
// 1048576 bytes, at most 524288 stay and about 262144 are added.
void CrashReportFile::Log(const std::string& line) {
    // One entry a line, whatever it quotes, so that no text that came from outside can pass for an entry of its own.
    const std::string entry =
        fmt::format("{:%F %T} {}\n", fmt::gmtime(std::time(nullptr)), ShownOnATerminal(line).substr(0, maxSize_ / 4));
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
    // Taken out of the variable, so a second termination during the write does not report again.
    if (CrashReportFile* const reporter = fatalReporter.exchange(nullptr)) {
        const std::exception_ptr exception = std::current_exception();
        reporter->Log("[FATAL] " + (exception ? Describe(exception) : "The app was terminated"));
    }
    if (previousHandler != nullptr) {
        previousHandler();
    }
    // Reached when there is no earlier handler or it returned; a terminate handler must not
    // return.
    std::abort();
}

void CrashReportFile::Open() {
    size_ = 0;
    try {
        file_ = File::OpenStoredFileInPlace(path_, O_WRONLY | O_APPEND, "write");
    } catch (const std::system_error& refusal) {
        file_ = FileDescriptor(-1);
        fault_ = refusal.what();
        return;
    }
    struct stat status {};
    fstat(file_.get(), &status);
    fchmod(file_.get(), S_IRUSR | S_IWUSR);
    // Text from earlier runs counts towards the limit.
    size_ = static_cast<std::size_t>(status.st_size);
}

void CrashReportFile::Append(std::string_view entry) {
    if (!file_.isOpen()) {
        return;
    }
    // A write may take only part of the entry, so the rest is tried again, and the size grows by
    // what was really written.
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
        // The tail can begin inside a line, so everything up to the first line end goes: "ef\n12
        // b\n" leaves "12 b\n". Without a line end nothing is kept.
        const std::size_t lineEnd = text.find('\n');
        File::WriteAllBytes(path_, lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
    } catch (const std::system_error&) {
        // With no room for a shorter copy, the limit matters more than the history.
        EmptyIfRegular(path_);
    }
    // Needed after success and failure alike: the descriptor was closed above, and the size has to
    // be read anew.
    Open();
}

} // namespace Platform
