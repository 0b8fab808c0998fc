#pragma once

#include "Platform/Core/DisposeBag.h"

#include <exception>
#include <functional>
#include <string>

namespace Platform {

enum class LogKind { Error, Assert, Warning, Log, Exception };

struct LogMessage {
    LogKind kind = LogKind::Log;
    std::string text;
    std::string stackTrace;
};

/// The platform's own log stream. It prints nothing: listeners decide where messages go. Any thread may log.
void Log(LogKind kind, std::string text);
void LogException(const std::exception_ptr& exception);

/// The listener runs on whichever thread logged, and must not log through this stream itself.
Subscription ListenToLog(Owner owner, std::function<void(const LogMessage&)> listener);

/// The exception's own message.
std::string Describe(const std::exception_ptr& exception);

/// The frame loop's catch-all: whatever the action throws is logged and the app goes on.
template <class Action>
void RunGuarded(Action&& action) {
    try {
        action();
    } catch (...) {
        LogException(std::current_exception());
    }
}

} // namespace Platform
