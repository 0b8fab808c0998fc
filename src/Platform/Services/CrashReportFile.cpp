#include "Platform/Services/CrashReportFile.h"

#include "Platform/Core/File.h"
#include "Platform/Core/Log.h"

#include <fmt/chrono.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <exception>

namespace Platform {
namespace {

namespace fs = std::filesystem;

std::atomic<CrashReportFile*> fatalReporter = nullptr;
std::terminate_handler previousHandler = nullptr;

} // namespace

CrashReportFile::CrashReportFile(const fs::path& dataFolder, std::size_t maxSize)
    : path_(dataFolder / fileName), maxSize_(maxSize) {
    Open();
}

CrashReportFile::~CrashReportFile() {
    if (CrashReportFile* self = this; fatalReporter.compare_exchange_strong(self, nullptr)) {
        std::set_terminate(previousHandler);
    }
}

void CrashReportFile::CheckDependencies(std::function<void(const Availability&)> onAnswer) {
    std::unique_lock lock(mutex_);
    const bool isWritable = file_.good();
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
    // Flushed at once: the last lines before a crash are the ones that matter.
    file_.clear();
    file_ << entry << std::flush;
    size_ += entry.size();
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
    file_.open(path_, std::ios::app | std::ios::binary);
    std::error_code failure;
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write, failure);
    const std::uintmax_t size = fs::file_size(path_, failure);
    size_ = failure ? 0 : size;
}

void CrashReportFile::DropOlderHalf() {
    file_.close();
    try {
        const std::string text = File::ReadAllBytes(path_);
        const std::size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), maxSize_ / 2));
        File::WriteAllBytes(path_, lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
    } catch (const std::system_error&) {
        // With no room for a shorter copy, the limit matters more than the history.
        std::error_code ignored;
        fs::resize_file(path_, 0, ignored);
    }
    Open();
}

} // namespace Platform
