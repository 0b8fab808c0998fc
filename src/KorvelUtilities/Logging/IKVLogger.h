#pragma once

#include <exception>
#include <string_view>

namespace KorvelUtilities::Logging {

/// A destination for what is logged through `KVLog`.
class IKVLogger {
public:
    virtual ~IKVLogger() = default;

    virtual void Log(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void LogError(std::string_view name, std::string_view message) = 0;
};

} // namespace KorvelUtilities::Logging
