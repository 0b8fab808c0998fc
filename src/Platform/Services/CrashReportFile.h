#pragma once

#include "Platform/Core/FileDescriptor.h"
#include "Platform/Core/Services/ICrashReports.h"

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace Platform {

/// Keeps log lines and records in one file of the data folder, each as one line shown as on a terminal: line ends
/// become blanks and controls are written out. At its size limit the older half goes. Only a regular file, or what a
/// link there names, is written to: with anything else in its place the reports cannot be kept, and say so.
class CrashReportFile final : public ICrashReports {
public:
    static constexpr std::string_view fileName = "crash-reports.log";

    explicit CrashReportFile(const std::filesystem::path& dataFolder, std::size_t maxSize = 1 << 20);
    ~CrashReportFile() override;

    void CheckDependencies(std::function<void(const Availability&)> onAnswer) override;
    void ReportUncaughtExceptionsAsFatal() override;
    void Log(const std::string& line) override;
    void Record(const std::string& type, const std::string& message) override;

private:
    [[noreturn]] static void RecordTermination();

    void Open();
    void Append(std::string_view entry);
    void DropOlderHalf();

    std::filesystem::path path_;
    std::size_t maxSize_;
    /// Recursive, because the app may be terminated in the middle of a write.
    std::recursive_mutex mutex_;
    FileDescriptor file_{-1};
    /// Why the file cannot be written, once it cannot.
    std::string fault_;
    std::size_t size_ = 0;
};

} // namespace Platform
