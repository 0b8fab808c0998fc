/*
 * Passes static log calls to a single logger, which sends them on to crash reports. Failed
 * assertions and thrown objects that are not standard exceptions are turned into named errors on
 * the way.
 */
#include "KorvelUtilities/Logging/KVLog.h"

#include "KorvelUtilities/Logging/CrashReportingLogger.h"
#include "Platform/Core/StandardError.h"
#include "Platform/Core/StoredFileFault.h"

namespace KorvelUtilities::Logging {

namespace {

IKVLogger& logger() {
    // Built at the first call, which C++ makes safe when several threads arrive at once.
    static CrashReportingLogger instance;
    return instance;
}

} // namespace

void KVLog::Log(std::string_view message) {
    logger().Log(message);
}

void KVLog::LogWarning(std::string_view message) {
    logger().LogWarning(message);
}

void KVLog::LogError(std::string_view name, std::string_view message) {
    logger().LogError(name, message);
}

void KVLog::LogException(const std::exception& exception) {
    logger().LogException(exception);
}

void KVLog::LogException(const std::exception_ptr& exception) {
    // An exception_ptr can only be examined by throwing it again. It must not be null, which
    // rethrow_exception does not allow.
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        LogException(error);
    } catch (...) {
        LogError("UnknownException", "Something other than a standard exception was thrown.");
    }
}

void KVLog::Assert(bool condition, std::string_view errorName, std::string_view message) {
    if (!condition) {
        LogError(errorName, message);
    }
}

void KVLog::LogStoredFileFault(const std::exception& fault, Platform::StoredFileFate fate) {
    // The fault's own text goes to standard error here, so it should hold nothing private from the
    // file.
    Platform::SayOnStandardError(Platform::StoredFileFaultLine(fault.what(), fate));
    LogException(fault);
}

} // namespace KorvelUtilities::Logging
