#pragma once

#include "KorvelUtilities/Logging/IKVLogger.h"

#include <stdexcept>

namespace KorvelUtilities::Logging {

/// Turns log calls, and the engine's own log, into lines and records of the crash-report service.
/// Whatever is logged before `Initialize` is dropped.
class CrashReportingLogger : public IKVLogger {
public:
    /// The record of a `LogError` call; its message is the error's name.
    class LogErrorException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// The record of a fault that came through the engine's log.
    class ThirdPartyException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Call on the main thread, once the service is available. It holds for as long as the current engine lasts.
    static void Initialize();

    void Log(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogException(const std::exception& exception) override;
    void LogError(std::string_view name, std::string_view message) override;
};

} // namespace KorvelUtilities::Logging
