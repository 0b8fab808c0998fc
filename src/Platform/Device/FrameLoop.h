#pragma once

#include "Platform/Render/Renderer.h"
#include "Platform/Scene/DrawListBuilder.h"

#include <chrono>
#include <functional>

namespace Platform {

class Engine;
class Window;

/// Drives an engine from a real window. It paces the frames itself, draws only those that differ from the last, and
/// sleeps while nothing is due.
class FrameLoop {
public:
    FrameLoop(Engine& engine, Window& window);
    ~FrameLoop();

    /// Returns when the window is closed or the app quits.
    void Run();

    /// Like `Run`, but also returns as soon as `shouldGoOn`, asked after each frame has been drawn or skipped, is
    /// false.
    void RunWhile(const std::function<bool()>& shouldGoOn);

    std::size_t drawnFrameCount() const { return drawnFrameCount_; }

private:
    double ReadClock() const;
    void WaitForNextFrame();

    /// Sleeps until the deadline, if there is one, or the first event, and handles all events that are there.
    void HandleEventsUntil(std::optional<double> deadline);
    void HandleWindowEvent(int kind);
    void SetPaused(bool isPaused);
    void FollowKeyboardFocus();
    void DrawIfChanged();

    Engine& engine_;
    Window& window_;
    Renderer renderer_;
    DrawListBuilder builder_;
    DrawList nextList_;
    DrawList shownList_;

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool mustRedraw_ = true;
    bool isPaused_ = false;
    bool isQuitting_ = false;
    std::size_t drawnFrameCount_ = 0;
};

} // namespace Platform
