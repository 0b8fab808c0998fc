/*
 * Runs the main loop one frame at a time and gives access to the parts that take part in it. Other
 * threads hand work over through a locked list, which RunFrame empties on the main thread before
 * input, timers, tweens and late updates get their turn. Between frames, nextFrameTime tells the
 * caller how long it may sleep, and a post can cut that sleep short through the wake-up callback.
 */
#include "Platform/Core/Engine.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Resources.h"
#include "Platform/Core/Scheduler.h"
#include "Platform/Core/Services/IDisplay.h"
#include "Platform/Core/Workers.h"
#include "Platform/Scene/Input.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Tweens/TweenPlayer.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Platform {

namespace {

/// A stalled frame slows animations down instead of making them jump.
constexpr double longestAnimationStep = 0.1;

std::atomic<Engine*> current = nullptr;

} // namespace

struct Engine::State {
    explicit State(std::string resourceFolder) : resources(std::move(resourceFolder)) {}

    // Guards both the posted actions and the wake-up callback.
    std::mutex postMutex;
    std::vector<std::function<void()>> posted;
    std::function<void()> wakeUp;

    Resources resources;
    Scheduler scheduler;
    TweenPlayer tweens;
    SceneManager scenes;
    Input input;
    Workers workers;
    Subject<bool> pauseChanged;
    Subject<PixelSize> screenSizeChanged;
    // Empty until the first frame has looked at the display.
    std::optional<PixelSize> screenSize;
    bool wasAnimating = false;
    DisposeBag lifetime;
};

Engine::Engine(Services services, std::string resourceFolder)
    : services_(services), state_(std::make_unique<State>(std::move(resourceFolder))) {
    // Throwing here skips the destructor, so the engine that is already running stays the current
    // one.
    if (Exists()) {
        throw std::logic_error("There can be only one engine at a time");
    }
    current = this;
}

Engine::~Engine() {
    // Whatever ends here may still call the engine, so all of it ends before any member does.
    state_->workers.WaitUntilIdle();
    state_->scenes.DestroyEverything();
    state_->lifetime.Dispose();
    state_->tweens.EndAll();
    state_->scheduler.CancelAll();
    // Ending the scenes and the rest may have started more work, so the workers are waited for
    // again.
    state_->workers.WaitUntilIdle();
    // Actions still posted are dropped without being run. The current engine is cleared only
    // afterwards, so whatever their destruction calls can still find it.
    TakePostedWork();
    current = nullptr;
}

Engine& Engine::Current() {
    Engine* engine = current;
    if (!engine) {
        throw std::logic_error("No engine is running");
    }
    return *engine;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Post(std::function<void()> action) {
    const std::scoped_lock lock(state_->postMutex);
    state_->posted.push_back(std::move(action));
    // Only the first action in an empty list wakes the device; later ones are taken by the same
    // frame. The callback runs with the lock held, so it must not call Post or SetWakeUp itself.
    if (state_->wakeUp && state_->posted.size() == 1) {
        state_->wakeUp();
    }
}

void Engine::SetWakeUp(std::function<void()> wakeUp) {
    const std::scoped_lock lock(state_->postMutex);
    state_->wakeUp = std::move(wakeUp);
}

double Engine::now() const {
    return state_->scheduler.now();
}

DisposeBag& Engine::lifetime() {
    return state_->lifetime;
}

Resources& Engine::resources() {
    return state_->resources;
}

Scheduler& Engine::scheduler() {
    return state_->scheduler;
}

Workers& Engine::workers() {
    return state_->workers;
}

TweenPlayer& Engine::tweens() {
    return state_->tweens;
}

SceneManager& Engine::scenes() {
    return state_->scenes;
}

Input& Engine::input() {
    return state_->input;
}

Observable<bool> Engine::pauseChanged() const {
    return state_->pauseChanged;
}

void Engine::SetPaused(bool isPaused) {
    RunGuarded([&] { state_->pauseChanged.OnNext(isPaused); });
}

Observable<PixelSize> Engine::screenSizeChanged() const {
    return state_->screenSizeChanged;
}

void Engine::NoticeScreenSize() {
    const PixelSize size = services_.display.screenSize();
    // The first size is only recorded: with nothing stored, value_or gives the new size, which
    // equals itself. After that, a change from 800 by 600 to 600 by 800 is announced once.
    if (std::exchange(state_->screenSize, size).value_or(size) != size) {
        RunGuarded([&] { state_->screenSizeChanged.OnNext(size); });
    }
}

void Engine::RunFrame(double frameTime) {
    // Time spent asleep is not part of an animation that starts in this frame.
    const double longestStep = state_->wasAnimating ? longestAnimationStep : frameInterval_;
    // Worked out before BeginFrame, while now() still gives the previous frame's time. Half a
    // second after that frame, the step is 0.1 if something was animating, or a single frame
    // interval if not.
    const auto step = static_cast<float>(std::min(frameTime - now(), longestStep));

    state_->scheduler.BeginFrame(frameTime);
    NoticeScreenSize();
    state_->scenes.ActivateLoadedScenes();
    // The whole list is taken at once and the lock released, so an action may post again; what it
    // posts waits for the next frame.
    for (const auto& action : TakePostedWork()) {
        RunGuarded(action);
    }
    state_->input.Dispatch();
    state_->scheduler.RunDueTimers();
    state_->tweens.Update(step);
    state_->scenes.RunLateUpdates(step);
    state_->scenes.DestroyDoomed();

    // Kept for the next frame, which chooses its longest step by it.
    state_->wasAnimating = state_->tweens.isPlayingAny() || state_->scenes.isBusy();
}

bool Engine::isBusy() const {
    return hasPendingWork() || state_->tweens.isPlayingAny();
}

bool Engine::isSettled() const {
    return !hasPendingWork() && !state_->tweens.isPlayingAnyFinite();
}

std::optional<double> Engine::nextFrameTime() const {
    const double earliest = now() + frameInterval_;
    if (isBusy()) {
        return earliest;
    }
    const auto dueTime = state_->scheduler.nextDueTime();
    // A timer never brings a frame forward of the frame rate. At 5.0 seconds and 60 frames per
    // second, one due at 5.001 waits until about 5.017, while one due at 8 sets the time to 8.
    return dueTime ? std::optional(std::max(*dueTime, earliest)) : std::nullopt;
}

bool Engine::hasPendingWork() const {
    const std::scoped_lock lock(state_->postMutex);
    return !state_->posted.empty() || state_->input.isBusy() || state_->scenes.isBusy();
}

std::vector<std::function<void()>> Engine::TakePostedWork() {
    const std::scoped_lock lock(state_->postMutex);
    // Leaves an empty list behind, so the next post counts as the first and wakes the device
    // again.
    return std::exchange(state_->posted, {});
}

} // namespace Platform
