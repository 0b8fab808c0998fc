#pragma once

#include <functional>

namespace KorvelUtilities::Threading {

/// Hands work from any thread to the main thread, where all app state lives.
class MainThread {
public:
    /// Called first thing at start-up, on the main thread, before any worker exists.
    static void AssignCurrentContextAsMain();

    /// Posts `action` for the next frame. It never runs inside this call, and actions run in the order posted.
    static void Run(std::function<void()> action);
};

} // namespace KorvelUtilities::Threading
