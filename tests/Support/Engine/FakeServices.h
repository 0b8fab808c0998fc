#pragma once

#include "Platform/Core/Services/IAudio.h"
#include "Platform/Core/Services/ICrashReports.h"
#include "Platform/Core/Services/IDisplay.h"
#include "Platform/Core/Services/IKeyStorage.h"
#include "Platform/Core/Services/IPushService.h"
#include "Platform/Core/Services/IShareSheet.h"
#include "Platform/Core/Services/IStoreReview.h"
#include "Platform/Core/Services/ISystem.h"
#include "Platform/Core/Services/IWebSocket.h"
#include "Platform/Core/WindowRequests.h"

#include <functional>

#include <map>
#include <mutex>

// The device's services as plain data that a test sets and reads.

/// A screen and its window, with a window system that grants whatever the app asks unless a test says otherwise. It
/// answers at once or some frames later, and the screen takes each size that the window reports.
struct FakeDisplay : Platform::IDisplay, Platform::IWindowSystem {
    Platform::PixelSize screenSize() const override { return size; }
    Platform::Rect safeArea() const override;
    Platform::ScreenOrientation orientation() const override { return currentOrientation; }
    std::vector<Platform::PixelSize> resolutions() const override { return modes; }
    Platform::PixelSize resolution() const override { return requests().resolution(); }
    void SetResolution(Platform::PixelSize newSize) override { requests().RequestSize(newSize); }
    bool isFullScreen() const override { return requests().isFullScreen(); }
    void SetFullScreen(bool isFullScreen) override { requests().RequestFullScreen(isFullScreen); }
    void SetSleepAllowed(bool isAllowed) override { isSleepAllowed = isAllowed; }

    /// At the start of a frame, as the real window does: the answers that are due arrive, then the requests are
    /// carried out.
    void BeginFrame();

    /// Whether a request waits to be carried out, or for its answer.
    bool isBusy() const { return requests().isPending() || !answers_.empty(); }

    /// As the player or the window manager does it, unasked.
    void ReportWindowSize(Platform::PixelSize windowSize);

    /// As at a new start of the app: a window of that size, out of full screen, that has been asked nothing.
    void OpenNewWindow(Platform::PixelSize windowSize);

    void ResizeWindow(Platform::PixelSize newSize) override;
    void MakeWindowFullScreen(bool isFullScreen) override;

    /// The screen's, and the window's as it last reported it.
    Platform::PixelSize size{1280, 720};

    /// How many frames the window system takes to answer each request.
    int answerFrames = 0;

    /// What the window system makes of a new size.
    std::function<Platform::PixelSize(Platform::PixelSize)> resizing = [](Platform::PixelSize asked) { return asked; };
    /// A full-screen window takes this size, unless the window system refuses.
    Platform::PixelSize fullScreenSize{1920, 1080};
    bool refusesFullScreen = false;
    bool isWindowFullScreen = false;
    Platform::PixelSize windowedSize;

    /// What cut-outs cover, in pixels: at the left and bottom, and at the right and top.
    Platform::Vec2 lowInsets;
    Platform::Vec2 highInsets;

    Platform::ScreenOrientation currentOrientation = Platform::ScreenOrientation::LandscapeLeft;
    std::vector<Platform::PixelSize> modes{{1024, 768}, {1280, 720}, {1280, 720}, {1600, 900}, {1920, 1080}};
    bool isSleepAllowed = true;

private:
    struct PendingAnswer {
        int frame;
        std::function<void()> carryOut;
    };

    /// Made at first use, so that they start from the size that a test has given the window.
    Platform::WindowRequests& requests() const;
    void AnswerLater(std::function<void()> carryOut);

    mutable std::optional<Platform::WindowRequests> requests_;
    std::vector<PendingAnswer> answers_;
    int frame_ = 0;
};

struct FakeSystem : Platform::ISystem {
    std::string dataFolder() const override { return folder; }
    std::string deviceId() const override { return id; }
    std::string appVersion() const override { return version; }
    bool isDesktop() const override { return desktop; }
    bool isScreenSizeGiven() const override { return screenSizeGiven; }
    int serverPort() const override { return port; }
    bool isNetworkReachable() const override { return reachable; }
    std::chrono::system_clock::time_point utcNow() const override { return time; }
    unsigned NewRandomSeed() override { return nextSeed++; }
    void OpenLink(const std::string& url) override { openedLinks.push_back(url); }
    std::string clipboardText() const override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    void Quit() override { hasQuit = true; }

    std::string folder;
    std::string id = "test-device";
    std::string version = "1.0.0";
    bool desktop = false;
    bool screenSizeGiven = false;
    int port = 8000;
    bool reachable = true;
    std::chrono::system_clock::time_point time = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1);
    unsigned nextSeed = 1;
    std::vector<std::string> openedLinks;
    std::string clipboard;
    bool hasQuit = false;
};

struct FakeAudio : Platform::IAudio {
    struct Played {
        std::string path;
        float volume = 1;
        float pitch = 1;
        bool isLoop = false;
    };

    std::unique_ptr<Platform::IAudioSource> CreateSource() override;

    /// How often the sound with that resource path has been started.
    int CountOf(std::string_view path) const;

    /// The present volume of the source that started a loop last.
    float loopVolume() const { return *loopVolume_; }

    std::vector<Played> played;

private:
    class Source;

    std::shared_ptr<float> loopVolume_ = std::make_shared<float>(0);
};

struct FakeCrashReports : Platform::ICrashReports {
    void CheckDependencies(std::function<void(const Availability&)> onAnswer) override { onAnswer(availability); }
    void ReportUncaughtExceptionsAsFatal() override {}
    void Log(const std::string& line) override;
    void Record(const std::string& type, const std::string& message) override;

    std::vector<std::string> lines() const;

    /// Each as "type: message".
    std::vector<std::string> records() const;

    Availability availability{true, "Available"};

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> records_;
};

struct FakeKeyStorage : Platform::IKeyStorage {
    std::optional<std::vector<std::uint8_t>> LoadOrCreateKey(const std::string& name, std::size_t size) override;

    std::map<std::string, std::vector<std::uint8_t>> keys;
    bool isAvailable = true;
};

struct FakePushService : Platform::IPushService {
    void Start(const std::string& appId) override { startedWith = appId; }
    void SetEvents(Events newEvents) override { events = std::move(newEvents); }
    std::optional<std::string> subscriptionId() const override { return id; }
    bool hasPermission() const override { return permission; }
    void RequestPermission(std::function<void(bool)> onAnswer) override;

    std::optional<std::string> startedWith;
    Events events;
    std::optional<std::string> id;
    bool permission = false;
    int promptCount = 0;
};

struct FakeStoreReview : Platform::IStoreReview {
    void RequestReviewFlow(std::function<void(Result)> onAnswer) override { onAnswer(result); }
    void LaunchReviewFlow(std::function<void(Result)> onEnd) override;

    Result result = Result::Unavailable;
    int launchCount = 0;
};

struct FakeShareSheet : Platform::IShareSheet {
    bool ShareScreenshot(const std::string& fileName, const std::string& subject) override {
        shared.emplace_back(fileName, subject);
        return true;
    }

    std::vector<std::pair<std::string, std::string>> shared;
};

/// Hands on to `target`. Without one there is no server: a socket stays connecting for ever.
struct FakeWebSockets : Platform::IWebSocketFactory {
    std::unique_ptr<Platform::IWebSocket> Create(const std::string& url, Platform::IWebSocket::Events events) override;

    Platform::IWebSocketFactory* target = nullptr;
};
