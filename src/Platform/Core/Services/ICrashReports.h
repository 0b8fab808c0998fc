#pragma once

#include <functional>
#include <string>

namespace Platform {

/// Keeps a trail of log lines and records of faults. Any thread may write to it.
class ICrashReports {
public:
    struct Availability {
        bool isAvailable = false;
        std::string status;
    };

    virtual ~ICrashReports() = default;

    /// Answers, at once or later, whether reports can be kept.
    virtual void CheckDependencies(std::function<void(const Availability&)> onAnswer) = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;

    virtual void Log(const std::string& line) = 0;

    /// Records a fault that the app survived.
    virtual void Record(const std::string& type, const std::string& message) = 0;
};

} // namespace Platform
