/*
 * Plays the window system and other device services for tests, recording what the app asks and
 * answering from fields that a test sets. Requests to the display gather in `WindowRequests`, and
 * `BeginFrame` carries them out by calling back into the window methods. Their answers run at once
 * or wait in a queue counted in frames, and end in `ReportWindowSize`, which updates both the
 * screen size and the requests.
 */
#include "Support/Engine/FakeServices.h"

#include "Platform/Core/Resources.h"

#include <algorithm>
#include <random>
#include <utility>

using namespace Platform;

Rect FakeDisplay::safeArea() const {
    return Rect::Between(lowInsets, size.ToVec2() - highInsets);
}

void FakeDisplay::BeginFrame() {
    ++frame_;
    // The queue is emptied first because an answer may ask for something new, which would
    // otherwise grow the vector during the loop. With `answerFrames` 2, a request carried out in
    // frame 5 is answered at the start of frame 7.
    for (auto& answer : std::exchange(answers_, {})) {
        if (answer.frame <= frame_) {
            answer.carryOut();
        } else {
            answers_.push_back(std::move(answer));
        }
    }
    requests().CarryOut(*this);
}

void FakeDisplay::ReportWindowSize(PixelSize windowSize) {
    size = windowSize;
    requests().FollowWindow(windowSize);
}

void FakeDisplay::OpenNewWindow(PixelSize windowSize) {
    size = windowSize;
    isWindowFullScreen = false;
    // Answers meant for the old window would otherwise resize this one. Dropping the requests
    // makes `requests()` rebuild them from the new size.
    answers_.clear();
    requests_.reset();
}

void FakeDisplay::ResizeWindow(PixelSize newSize) {
    AnswerLater([this, newSize] {
        // Checked when the answer arrives, not when the size was asked for. In full screen the
        // size is only kept for the return to a window, and nothing is reported.
        if (isWindowFullScreen) {
            windowedSize = resizing(newSize);
        } else {
            ReportWindowSize(resizing(newSize));
        }
    });
}

void FakeDisplay::MakeWindowFullScreen(bool isFullScreen) {
    AnswerLater([this, isFullScreen] {
        if (refusesFullScreen || isFullScreen == isWindowFullScreen) {
            return;
        }
        isWindowFullScreen = isFullScreen;
        if (isFullScreen) {
            // Must come before the report, which overwrites `size`.
            windowedSize = size;
        }
        ReportWindowSize(isFullScreen ? fullScreenSize : windowedSize);
    });
}

WindowRequests& FakeDisplay::requests() const {
    return requests_ ? *requests_ : requests_.emplace(size);
}

void FakeDisplay::AnswerLater(std::function<void()> carryOut) {
    if (answerFrames == 0) {
        carryOut();
    } else {
        answers_.push_back({frame_ + answerFrames, std::move(carryOut)});
    }
}

// Shares its volume with `loopVolume_`, so later changes to a loop's volume show there, and the
// last one can still be read once the source is gone.
class FakeAudio::Source final : public IAudioSource {
public:
    explicit Source(FakeAudio& audio) : audio_(audio) {}

    float volume() const override { return *volume_; }
    void SetVolume(float volume) override { *volume_ = volume; }
    void PlayOnce(const Sound& sound, float pitch) override { audio_.played.push_back({sound.path, *volume_, pitch}); }

    void PlayLoop(const Sound& sound) override {
        audio_.played.push_back({.path = sound.path, .volume = *volume_, .isLoop = true});
        audio_.loopVolume_ = volume_;
    }

private:
    FakeAudio& audio_;
    std::shared_ptr<float> volume_ = std::make_shared<float>(1);
};

std::unique_ptr<IAudioSource> FakeAudio::CreateSource() {
    return std::make_unique<Source>(*this);
}

int FakeAudio::CountOf(std::string_view path) const {
    return static_cast<int>(std::ranges::count(played, path, &Played::path));
}

void FakeCrashReports::Log(const std::string& line) {
    const std::scoped_lock lock(mutex_);
    lines_.push_back(line);
}

void FakeCrashReports::Record(const std::string& type, const std::string& message) {
    const std::scoped_lock lock(mutex_);
    records_.push_back(type + ": " + message);
}

std::vector<std::string> FakeCrashReports::lines() const {
    const std::scoped_lock lock(mutex_);
    return lines_;
}

std::vector<std::string> FakeCrashReports::records() const {
    const std::scoped_lock lock(mutex_);
    return records_;
}

std::optional<std::vector<std::uint8_t>> FakeKeyStorage::LoadOrCreateKey(const std::string& name, std::size_t size) {
    if (!isAvailable) {
        return std::nullopt;
    }
    auto& key = keys[name];
    // A key that is already long enough comes back unchanged; a new or shorter one is filled up
    // with random bytes and kept under its name.
    for (std::random_device random; key.size() < size;) {
        key.push_back(static_cast<std::uint8_t>(random()));
    }
    return key;
}

void FakePushService::RequestPermission(std::function<void(bool)> onAnswer) {
    ++promptCount;
    if (onAnswer) {
        onAnswer(permission);
    }
}

void FakeStoreReview::LaunchReviewFlow(std::function<void(Result)> onEnd) {
    ++launchCount;
    onEnd(result);
}

namespace {

// Connecting changes only the state and raises no event, so it never opens and `Send` always
// throws.
class UnansweredSocket final : public IWebSocket {
public:
    WebSocketState state() const override { return state_; }
    void Connect() override { state_ = WebSocketState::Connecting; }
    void Close() override { state_ = WebSocketState::Closed; }
    void Send(std::vector<std::uint8_t>) override { throw std::runtime_error("The connection is not open"); }
    void Ping(std::function<void(bool)> onResult) override { onResult(false); }

private:
    WebSocketState state_ = WebSocketState::Closed;
};

} // namespace

std::unique_ptr<IWebSocket> FakeWebSockets::Create(const std::string& url, IWebSocket::Events events) {
    return target ? target->Create(url, std::move(events)) : std::make_unique<UnansweredSocket>();
}
