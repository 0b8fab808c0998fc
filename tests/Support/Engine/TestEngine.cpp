/*
 * Drives a real engine frame by frame on a simulated clock and turns logged errors into test
 * failures. Simulated time passes through RunFrame, which moves the fake system's time and asks
 * the engine for a frame the same step later. RunUntil jumps to the next frame that is needed,
 * whereas Settle takes ordinary steps. Errors gather from the log listener and the crash reports,
 * and the destructor checks them against the allowed and expected texts.
 */
#include "Support/Engine/TestEngine.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Workers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Platform;

namespace {

constexpr int quietFramesOfASettledApp = 4;
constexpr double longestSettlingSeconds = 300;
constexpr std::string_view missingResourceWarning = "Could not find asset";

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace

TestEngine::TestEngine() {
    system.folder = dataFolder();
    // Listening begins before Start, so errors logged while the engine is being built count too.
    ListenToLog(logListener_, [this](const LogMessage& message) {
        if (message.kind != LogKind::Log && message.kind != LogKind::Warning) {
            AddError(message.text);
        }
    });
    Start();
}

TestEngine::~TestEngine() {
    // Subscriptions end before the engine they may refer to. The engine goes before the errors are
    // read, so whatever its shutdown logs is judged as well.
    lifetime_.Dispose();
    engine_.reset();

    for (const auto& error : UnexpectedErrors()) {
        ADD_FAILURE() << "Unexpected error: " << error;
    }
    const auto errors = AllErrors();
    for (const auto& expected : expectedErrors_) {
        if (std::ranges::none_of(errors, [&](const auto& error) { return Contains(error, expected); })) {
            ADD_FAILURE() << "Expected an error containing: " << expected;
        }
    }
}

std::string TestEngine::resourceFolder() {
    return VARNEL_RESOURCE_FOLDER;
}

void TestEngine::RunFrame(double seconds) {
    engine_->workers().WaitUntilIdle();
    display.BeginFrame();
    system.time += std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    const auto frame = [&] { engine_->RunFrame(engine_->now() + seconds); };
    // The system time has already moved here, so a wrapper has to call the frame or the engine
    // falls behind it.
    frameWrapper ? frameWrapper(frame) : frame();
    engine_->workers().WaitUntilIdle();
}

void TestEngine::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame();
    }
}

void TestEngine::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, double limitInSeconds) {
    const double deadline = engine_->now() + limitInSeconds;
    while (!condition()) {
        // The margin absorbs rounding in the summed steps, which could otherwise demand one more,
        // vanishingly short frame. The condition is tested first, so one that comes true in the
        // last frame still counts.
        if (engine_->now() >= deadline - 1e-7) {
            return false;
        }
        RunNextNeededFrame(deadline);
    }
    return true;
}

void TestEngine::Settle() {
    const double deadline = engine_->now() + longestSettlingSeconds;
    for (int quietFrames = 0; quietFrames < quietFramesOfASettledApp;) {
        if (engine_->now() > deadline) {
            FAIL() << "The app never comes to rest";
        }
        RunFrame();
        // A single restless frame sets the count back to 0, so the four quiet frames have to be
        // consecutive.
        quietFrames = engine_->isSettled() && !display.isBusy() ? quietFrames + 1 : 0;
    }
}

void TestEngine::Restart() {
    lifetime_.Clear();
    engine_.reset();
    push.events = {};
    Start();
}

void TestEngine::ExpectError(std::string text) {
    expectedErrors_.push_back(text);
    AllowError(std::move(text));
}

void TestEngine::AllowError(std::string text) {
    allowedErrors_.push_back(std::move(text));
}

std::vector<std::string> TestEngine::UnexpectedErrors() const {
    auto errors = AllErrors();
    std::erase_if(errors, [this](const auto& error) {
        return std::ranges::any_of(allowedErrors_, [&](const auto& allowed) { return Contains(error, allowed); });
    });
    return errors;
}

void TestEngine::AddError(std::string text) {
    const std::scoped_lock lock(errorMutex_);
    errors_.push_back(std::move(text));
}

void TestEngine::Start() {
    engine_ = std::make_unique<Engine>(
        Services{display, system, audio, crashReports, keyStorage, push, storeReview, shareSheet, webSockets},
        resourceFolder());
}

void TestEngine::RunNextNeededFrame(double deadline) {
    engine_->workers().WaitUntilIdle();
    // With the clock at 10, the deadline at 15 and the next frame due at 12, the step is 2
    // seconds; due at 20, it is cut to 5. A busy display gets ordinary frames instead.
    const double nextFrameTime =
        display.isBusy() ? engine_->now() + frameSeconds : engine_->nextFrameTime().value_or(deadline);
    RunFrame(std::min(nextFrameTime, deadline) - engine_->now());
}

std::vector<std::string> TestEngine::AllErrors() const {
    auto errors = crashReports.records();
    std::ranges::copy_if(crashReports.lines(), std::back_inserter(errors),
                         [](const auto& line) { return Contains(line, missingResourceWarning); });

    const std::scoped_lock lock(errorMutex_);
    errors.insert(errors.end(), errors_.begin(), errors_.end());
    return errors;
}
