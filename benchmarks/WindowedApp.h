#pragma once

#include "Platform/Device/Desktop.h"
#include "Platform/Scene/Component.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

/// The whole app in a real window at 1280x720, run step by step by its real frame loop, with a hand that taps
/// through the real hit-testing.
class WindowedApp {
public:
    /// With no port, the app's connection goes where the game's settings say.
    explicit WindowedApp(const std::filesystem::path& dataFolder, std::optional<int> serverPort = std::nullopt,
                         std::optional<std::filesystem::path> trustFile = std::nullopt);

    Platform::Engine& engine() { return desktop_.engine(); }
    std::size_t drawnFrameCount() { return desktop_.frameLoop().drawnFrameCount(); }

    /// Runs frames until the condition holds after one, and throws when that takes longer than the limit.
    void RunUntil(const std::function<bool()>& isDone, double limitInSeconds = 120);
    void RunFrames(int count);

    /// Also waits until no frame has been drawn for a while.
    void RunUntilAtRest(const std::function<bool()>& isDone);

    void Tap(Platform::AnyNode node);
    void Drag(Platform::Vec2 from, Platform::Vec2 to);

private:
    /// The frame loop sleeps while nothing is due, and asks whether it is done only after a frame: this wakes it now
    /// and then, which costs a frame that draws nothing.
    class Alarm {
    public:
        Alarm();
        ~Alarm();

    private:
        std::mutex mutex_;
        std::condition_variable stopped_;
        bool isStopping_ = false;
        std::thread thread_;
    };

    Platform::Desktop desktop_;
    Alarm alarm_;
};
