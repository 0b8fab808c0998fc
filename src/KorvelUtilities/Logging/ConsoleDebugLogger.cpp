#include "KorvelUtilities/Logging/ConsoleDebugLogger.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Services/ISystem.h"

#include <fmt/format.h>

namespace KorvelUtilities::Logging {

using Platform::LogKind;

void ConsoleDebugLogger::Log(std::string_view message) {
    Platform::Log(LogKind::Log, TimestampedMessage(message));
}

void ConsoleDebugLogger::LogWarning(std::string_view message) {
    Platform::Log(LogKind::Warning, TimestampedMessage(message));
}

void ConsoleDebugLogger::LogException(const std::exception& exception) {
    Platform::Log(LogKind::Exception, exception.what());
}

void ConsoleDebugLogger::LogError(std::string_view name, std::string_view message) {
    Platform::Log(LogKind::Error, TimestampedMessage(fmt::format("{}\n{}", name, message)));
}

std::string ConsoleDebugLogger::TimestampedMessage(std::string_view message) {
    using namespace std::chrono;
    const auto now = Platform::Engine::Current().services().system.utcNow();
    const hh_mm_ss time(floor<duration<int, std::centi>>(now - floor<days>(now)));
    return fmt::format("[{:02}:{:02}:{:02}.{:02}] {}", time.hours().count(), time.minutes().count(),
                       time.seconds().count(), time.subseconds().count(), message);
}

} // namespace KorvelUtilities::Logging
