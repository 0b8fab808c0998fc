#pragma once

#include "KorvelUtilities/Logging/IKVLogger.h"

#include <string>

namespace KorvelUtilities::Logging {

/// Writes time-stamped lines to the engine's log. For development: the app does not install it.
class ConsoleDebugLogger : public IKVLogger {
public:
    void Log(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogException(const std::exception& exception) override;
    void LogError(std::string_view name, std::string_view message) override;

    /// "[HH:mm:ss.ff] " in UTC, then the message.
    static std::string TimestampedMessage(std::string_view message);
};

} // namespace KorvelUtilities::Logging
