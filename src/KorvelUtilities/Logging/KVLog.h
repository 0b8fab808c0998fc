#pragma once

#include <exception>
#include <string_view>

namespace Platform {
enum class StoredFileFate;
}

namespace KorvelUtilities::Logging {

/// The one logging facade. Callable from any thread.
class KVLog {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);

    /// `name` is a stable CamelCase name under which crash reports group the error.
    static void LogError(std::string_view name, std::string_view message);
    static void LogException(const std::exception& exception);
    static void LogException(const std::exception_ptr& exception);
    static void Assert(bool condition, std::string_view errorName, std::string_view message);

    /// Says on the standard error what is wrong with a file of the data folder, as the exception tells it, and what
    /// the app does about it, in the words of `Platform::StoredFileFaultLine`; and logs the exception, which crash
    /// reports group under its type.
    static void LogStoredFileFault(const std::exception& fault, Platform::StoredFileFate fate);

    /// Development traces. They are handed passwords and tokens, so they are silent in every build.
    static void LogInEditorOnly(std::string_view /*message*/) {}
    static void LogWarningInEditorOnly(std::string_view /*message*/) {}
};

} // namespace KorvelUtilities::Logging
