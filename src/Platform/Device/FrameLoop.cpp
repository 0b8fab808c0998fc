/*
 * Each turn carries out the window's pending requests, runs the engine for the present clock
 * reading, matches text input to the focus, draws if needed and then waits. SDL's events are
 * handled in that wait alone, so what arrives during a frame counts for the next one. The handlers
 * just set the flags for quitting, pausing and redrawing, which the following steps read.
 */
#include "Platform/Device/FrameLoop.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Resources.h"
#include "Platform/Core/Services/IAudio.h"
#include "Platform/Device/ForwardToInput.h"
#include "Platform/Device/QuitSignals.h"
#include "Platform/Device/Window.h"
#include "Platform/Scene/Input.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace Platform {

FrameLoop::FrameLoop(Engine& engine, Window& window) : engine_(engine), window_(window) {
    // Both hooks go into an engine that outlives the loop, and this one captures the loop itself,
    // so the destructor clears them.
    engine_.resources().onSpriteRequested = [this](const Sprite& sprite) { renderer_.Prefetch(sprite); };
    // The event carries nothing: it only ends the wait in `HandleEventsUntil`. SDL lets other
    // threads push events.
    engine_.SetWakeUp([] {
        SDL_Event event{.type = SDL_USEREVENT};
        SDL_PushEvent(&event);
    });
}

FrameLoop::~FrameLoop() {
    engine_.SetWakeUp(nullptr);
    engine_.resources().onSpriteRequested = nullptr;
}

void FrameLoop::Run() {
    RunWhile([] { return true; });
}

void FrameLoop::RunWhile(const std::function<bool()>& shouldGoOn) {
    // A signal that came before the window opened could not say so with an event.
    isQuitting_ |= IsQuitRequested();
    while (!isQuitting_) {
        window_.BeginFrame();
        engine_.RunFrame(ReadClock());
        FollowKeyboardFocus();
        DrawIfChanged();
        if (!shouldGoOn()) {
            return;
        }
        WaitForNextFrame();
    }
}

double FrameLoop::ReadClock() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void FrameLoop::WaitForNextFrame() {
    // However fast events come, frames do not.
    std::this_thread::sleep_for(std::chrono::duration<double>(engine_.now() + engine_.frameInterval() - ReadClock()));

    // With a request pending, the deadline is one that the sleep above has already reached, so the
    // events there are handled without waiting and the request is carried out in the next frame.
    HandleEventsUntil(window_.hasPendingRequest() ? engine_.now() : engine_.nextFrameTime());
    while (isPaused_ && !isQuitting_) {
        HandleEventsUntil(std::nullopt);
    }
}

void FrameLoop::HandleEventsUntil(std::optional<double> deadline) {
    // Rounded up, so that the loop does not wake just before the deadline: 4.2 ms become 5. A past
    // deadline gives 0, a very distant one still fits an `int`, and -1 makes SDL wait without
    // limit.
    const int milliseconds =
        deadline ? static_cast<int>(std::clamp(std::ceil((*deadline - ReadClock()) * 1000), 0.0, 1e9)) : -1;
    SDL_Event event;
    // Only the first call waits. The others empty the queue, so that one frame answers a whole
    // burst.
    for (bool hasEvent = SDL_WaitEventTimeout(&event, milliseconds); hasEvent; hasEvent = SDL_PollEvent(&event)) {
        isQuitting_ |= event.type == SDL_QUIT;
        mustRedraw_ |= window_.FollowSizeEvent(event);
        if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window.event);
        }
        ForwardToInput(event, window_, engine_.input());
    }
}

void FrameLoop::HandleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED) {
        SetPaused(true);
    } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN) {
        SetPaused(false);
    }
    mustRedraw_ |= kind == SDL_WINDOWEVENT_EXPOSED;
}

void FrameLoop::SetPaused(bool isPaused) {
    // SDL may report one change by several events, so only a real change reaches the audio and the
    // engine.
    if (std::exchange(isPaused_, isPaused) != isPaused) {
        engine_.services().audio.SetPaused(isPaused);
        engine_.SetPaused(isPaused);
        mustRedraw_ = true;
    }
}

/// An input method must be on while a field is edited, and must not swallow keys otherwise.
void FrameLoop::FollowKeyboardFocus() {
    const bool isTyping = engine_.input().keyboardNode() != nullptr;
    if (isTyping != static_cast<bool>(SDL_IsTextInputActive())) {
        isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

void FrameLoop::DrawIfChanged() {
    const Vec2 screenSize = window_.screenSize().ToVec2();
    const Rect viewport = window_.viewport();
    RunGuarded([&] { builder_.Build(nextList_, viewport.size.x / screenSize.x); });
    // The flag is taken first, because `||` would skip it when the lists differ, and the same
    // picture would then be drawn again.
    if (std::exchange(mustRedraw_, false) || nextList_ != shownList_) {
        std::swap(nextList_, shownList_);
        renderer_.Draw(shownList_, screenSize, viewport);
        window_.Present();
        ++drawnFrameCount_;
    }
}

} // namespace Platform
