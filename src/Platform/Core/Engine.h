#pragma once

#include "Platform/Core/DisposeBag.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Services/Services.h"

#include <optional>
#include <string>

namespace Platform {

class Input;
class Resources;
class SceneManager;
class Scheduler;
class TweenPlayer;
class Workers;

template <class T>
class Observable;

/// The frame loop's state, and the way to everything that the platform offers. There is one at a time, driven by the
/// real window or by a test. Apart from `Post` and `workers`, it is for the main thread only.
class Engine {
public:
    Engine(Services services, std::string resourceFolder);
    ~Engine();

    /// Throws when there is none.
    static Engine& Current();
    static bool Exists();

    /// Runs the action on the main thread in the next frame, in order and never inline. Any thread may post.
    void Post(std::function<void()> action);

    /// Seconds since start-up, as of this frame.
    double now() const;

    /// Owns what lasts as long as the app.
    DisposeBag& lifetime();

    const Services& services() const { return services_; }
    Resources& resources();
    Scheduler& scheduler();
    Workers& workers();
    TweenPlayer& tweens();
    SceneManager& scenes();
    Input& input();

    /// True when the app goes to the background, false when it comes back.
    Observable<bool> pauseChanged() const;
    void SetPaused(bool isPaused);

    /// Each new size of the screen, at the start of the first frame that has it.
    Observable<PixelSize> screenSizeChanged() const;

    double frameInterval() const { return frameInterval_; }
    void SetTargetFrameRate(int framesPerSecond) { frameInterval_ = 1.0 / framesPerSecond; }

    /// Everything that a frame does short of drawing.
    void RunFrame(double frameTime);

    /// Whether something moves or waits for the very next frame. Timers do not count.
    bool isBusy() const;

    /// Whether nothing is busy but endless animations.
    bool isSettled() const;

    /// When the next frame is needed if no event comes first; none when the app can sleep for good.
    std::optional<double> nextFrameTime() const;

    /// Called, on the posting thread, when posted work should end the device's sleep.
    void SetWakeUp(std::function<void()> wakeUp);

private:
    struct State;

    bool hasPendingWork() const;
    void NoticeScreenSize();
    std::vector<std::function<void()>> TakePostedWork();

    Services services_;
    double frameInterval_ = 1.0 / 60;
    std::unique_ptr<State> state_;
};

} // namespace Platform
