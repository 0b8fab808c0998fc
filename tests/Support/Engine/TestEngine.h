#pragma once

#include "Platform/Core/Engine.h"
#include "Support/Engine/FakeServices.h"
#include "Support/Engine/TemporaryFolder.h"

/// The real engine on a hand-driven clock, with fake services and a temporary data folder. An error that reaches the
/// platform's log or the crash reports fails the test unless it was expected, and so does a missing resource.
class TestEngine {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    TestEngine();
    virtual ~TestEngine();

    static std::string resourceFolder();

    Platform::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_.path(); }

    /// For the test's own subscriptions. It ends before the engine does.
    Platform::DisposeBag& lifetime() { return lifetime_; }

    /// Waits for the workers first, so that their results arrive in a frame that the test can count on.
    void RunFrame(double seconds = frameSeconds);

    /// Runs each frame, without the waits for workers, so that a measurement can time it. For measuring the app, never
    /// for a test.
    std::function<void(const std::function<void()>& frame)> frameWrapper;
    void RunFrames(int count);

    /// Skips the frames in which nothing would happen, as the real loop does.
    void RunFor(double seconds);

    /// Returns whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, double limitInSeconds = 60);

    /// Runs until nothing has moved for a few frames; endless animations and timers do not count. Fails the test
    /// when that takes minutes.
    void Settle();

    /// Ends the engine and starts a new one on the same data folder and services.
    void Restart();

    /// The test fails unless some error contains this text; those that do are forgiven.
    void ExpectError(std::string text);

    /// Forgives the errors that contain this text, whether or not there are any.
    void AllowError(std::string text);

    /// The errors so far that nothing forgives.
    std::vector<std::string> UnexpectedErrors() const;

    /// Reports an error as if it had been logged. Any thread may call it.
    void AddError(std::string text);

    FakeDisplay display;
    FakeSystem system;
    FakeAudio audio;
    FakeCrashReports crashReports;
    FakeKeyStorage keyStorage;
    FakePushService push;
    FakeStoreReview storeReview;
    FakeShareSheet shareSheet;
    FakeWebSockets webSockets;

private:
    void Start();
    void RunNextNeededFrame(double deadline);
    std::vector<std::string> AllErrors() const;

    TemporaryFolder dataFolder_;
    mutable std::mutex errorMutex_;
    std::vector<std::string> errors_;
    std::vector<std::string> expectedErrors_;
    std::vector<std::string> allowedErrors_;
    Platform::DisposeBag logListener_;
    std::unique_ptr<Platform::Engine> engine_;
    Platform::DisposeBag lifetime_;
};
