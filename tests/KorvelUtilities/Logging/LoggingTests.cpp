/*
 * Sends messages through the log functions and checks which of them reach the crash reports that a
 * TestEngine collects, and in what form. In the first two tests the expected error is announced
 * with ExpectError, and Initialize is called once the engine exists.
 */
#include "KorvelUtilities/Logging/ConsoleDebugLogger.h"
#include "KorvelUtilities/Logging/CrashReportingLogger.h"
#include "KorvelUtilities/Logging/KVLog.h"
#include "Platform/Core/Log.h"
#include "Support/Engine/TestEngine.h"

#include <gmock/gmock.h>

namespace KorvelUtilities::Logging {
namespace {

using Platform::LogKind;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Logging, ErrorsBecomeLinesAndARecordNamedAfterThem) {
    TestEngine test;
    test.ExpectError("CardMissing");
    CrashReportingLogger::Initialize();

    KVLog::Log("dealt");
    KVLog::LogWarning("slow");
    // Neither this message nor the assertion that holds leaves a line below.
    KVLog::LogInEditorOnly("password");
    KVLog::Assert(true, "Fine", "fine");
    KVLog::Assert(false, "CardMissing", "no such card");

    // The failed assertion gives two lines, one for the message and one for the stack trace, while
    // its name appears in the record alone.
    EXPECT_THAT(test.crashReports.lines(),
                ElementsAre("dealt", "[WARNING] slow", "[ERROR] message: no such card", "[ERROR] stack trace: "));
    EXPECT_THAT(test.crashReports.records(), ElementsAre("LogErrorException: CardMissing"));
}

TEST(Logging, TheEnginesOwnLogReachesTheCrashReports) {
    TestEngine test;
    test.ExpectError("broke");
    CrashReportingLogger::Initialize();

    Platform::Log(LogKind::Log, "plain");
    Platform::Log(LogKind::Warning, "odd");
    Platform::Log(LogKind::Exception, "broke");

    EXPECT_THAT(test.crashReports.lines(), ElementsAre("plain", "[WARNING] odd\n\n ", "[EXCEPTION] broke\n\n "));
    EXPECT_THAT(test.crashReports.records(), ElementsAre("ThirdPartyException: broke"));
}

TEST(Logging, DropsEverythingBeforeInitialisationAndAfterItsEngine) {
    TestEngine test;
    KVLog::LogError("TooEarly", "");
    CrashReportingLogger::Initialize();
    // Initialize counts for the engine before the restart, so the second error is dropped like the
    // first.
    test.Restart();
    KVLog::LogError("TooLate", "");
    EXPECT_THAT(test.crashReports.lines(), IsEmpty());
}

TEST(Logging, TheConsoleStampsItsLinesToAHundredthOfASecond) {
    using namespace std::chrono_literals;
    TestEngine test;
    // The 78 milliseconds are cut to .07, not rounded to .08.
    test.system.time = std::chrono::sys_days(std::chrono::days(20'000)) + 17h + 5min + 9s + 78ms;
    EXPECT_EQ(ConsoleDebugLogger::TimestampedMessage("hello"), "[17:05:09.07] hello");
}

} // namespace
} // namespace KorvelUtilities::Logging
