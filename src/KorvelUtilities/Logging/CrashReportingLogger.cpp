/*
 * Turns log calls and the engine's own log messages into text lines for the crash-report service,
 * adding a record of type name and message for errors and exceptions. One atomic pointer to the
 * service is shared by the loggers and the hook on the engine's log. Initialize sets it and the
 * end of the engine's lifetime clears it; while it is null, output is dropped.
 */
#include "KorvelUtilities/Logging/CrashReportingLogger.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Services/ICrashReports.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <array>
#include <atomic>
#include <cstdlib>

namespace KorvelUtilities::Logging {

using Platform::LogKind;

namespace {

/// Null until initialised.
std::atomic<Platform::ICrashReports*> service = nullptr;

/// The exception's class, without its namespaces.
std::string TypeNameOf(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : mangled;
    // The search for the last colon starts at the first "<", so colons inside template arguments
    // don't count: "a::Fault<b::C>" gives "Fault<b::C>". Without a colon, rfind returns npos, and
    // adding 1 wraps it to 0, which keeps the whole name.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

void SendLine(const std::string& line) {
    if (auto* reports = service.load()) {
        reports->Log(line);
    }
}

void SendRecord(const std::exception& exception) {
    if (auto* reports = service.load()) {
        reports->Record(TypeNameOf(exception), exception.what());
    }
}

std::string DecoratedMessage(const Platform::LogMessage& message) {
    constexpr std::array tags{"ERROR", "ASSERT", "WARNING", "LOG", "EXCEPTION"};
    // The kind's number is the index, so the tags must stand in the order of LogKind's values;
    // at() throws for a number past the last tag.
    return fmt::format("[{}] {}\n\n {}", tags.at(static_cast<std::size_t>(message.kind)), message.text,
                       message.stackTrace);
}

void HandleLog(const Platform::LogMessage& message) {
    switch (message.kind) {
    case LogKind::Log:
        SendLine(message.text);
        break;
    case LogKind::Warning:
        SendLine(DecoratedMessage(message));
        break;
    case LogKind::Error:
    case LogKind::Assert:
    case LogKind::Exception:
        SendLine(DecoratedMessage(message));
        SendRecord(CrashReportingLogger::ThirdPartyException(message.text));
        break;
    }
}

} // namespace

void CrashReportingLogger::Initialize() {
    auto& engine = Platform::Engine::Current();
    // Only a change from null adds the listener and the clean-up. A repeated call for the same
    // engine just stores the pointer again, so messages are not sent twice.
    if (service.exchange(&engine.services().crashReports) == nullptr) {
        Platform::ListenToLog(engine, HandleLog);
        engine.lifetime().Add([] { service = nullptr; });
    }
}

void CrashReportingLogger::Log(std::string_view message) {
    SendLine(std::string(message));
}

void CrashReportingLogger::LogWarning(std::string_view message) {
    SendLine(fmt::format("[WARNING] {}", message));
}

void CrashReportingLogger::LogException(const std::exception& exception) {
    // A standard exception carries no stack trace to follow this.
    SendLine("[ERROR] stack trace: ");
    SendRecord(exception);
}

void CrashReportingLogger::LogError(std::string_view name, std::string_view message) {
    // LogError("SaveFailed", "disk full") sends the line "[ERROR] message: disk full", then the
    // stack trace line, then a record of type "LogErrorException" with the message "SaveFailed".
    SendLine(fmt::format("[ERROR] message: {}", message));
    LogException(LogErrorException(std::string(name)));
}

} // namespace KorvelUtilities::Logging
