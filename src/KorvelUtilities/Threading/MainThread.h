#pragma once

#include <functional>

namespace KorvelUtilities::Threading {

/// Hands work from any thread to the main thread, where all app state lives.
class MainThread {
public:
    /// Start-up's first step. The main thread's context is the engine's queue of posted work, so all there is to do
    /// is to throw if there is no engine yet, here rather than later on some worker.
    static void AssignCurrentContextAsMain();

    /// Posts `action` for the next frame. It never runs inside this call, and actions run in the order posted.
    static void Run(std::function<void()> action);
};

} // namespace KorvelUtilities::Threading
