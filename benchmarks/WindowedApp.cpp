/*
 * Drives the real app window step by step: each public step comes down to RunUntil, which keeps
 * the desktop's frame loop going while a condition is unmet and throws once a time limit has
 * passed. Taps and drags change the engine's pointer and then run frames, so that the app gets to
 * see each change. A second thread posts events meanwhile, so that the loop comes back to ask the
 * condition even when the app is still.
 */
#include "WindowedApp.h"

#include "Measures.h"
#include "Platform/Scene/Input.h"
#include "Platform/Scene/Node.h"
#include "View/Application/StartVarnel.h"

#include <SDL.h>
#include <fmt/core.h>

using namespace Platform;

namespace {

constexpr PixelSize screenSize{1280, 720};
constexpr auto alarmInterval = std::chrono::milliseconds(250);
constexpr double quietSecondsOfARestingApp = 1.5;
constexpr int dragFrames = 10;

Options WindowOptions(const std::filesystem::path& dataFolder, std::optional<int> serverPort,
                      std::optional<std::filesystem::path> trustFile) {
    Options options;
    options.screenSize = screenSize;
    options.dataFolder = dataFolder;
    options.serverPort = serverPort.value_or(options.serverPort);
    options.trustFile = std::move(trustFile);
    return options;
}

} // namespace

// The thread member is declared last, so the mutex, the condition variable and the flag exist
// before the thread touches them. A wait that times out with the flag unset posts an event, about
// four a second.
WindowedApp::Alarm::Alarm()
    : thread_([this] {
          std::unique_lock lock(mutex_);
          while (!stopped_.wait_for(lock, alarmInterval, [this] { return isStopping_; })) {
              SDL_Event event{.type = SDL_USEREVENT};
              SDL_PushEvent(&event);
          }
      }) {}

WindowedApp::Alarm::~Alarm() {
    {
        // The flag changes under the mutex, so the thread can't miss it between its check and its
        // sleep. The lock must be gone before the join, as the thread needs the mutex to wake up.
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    stopped_.notify_one();
    thread_.join();
}

WindowedApp::WindowedApp(const std::filesystem::path& dataFolder, std::optional<int> serverPort,
                         std::optional<std::filesystem::path> trustFile)
    : desktop_("Varnel", WindowOptions(dataFolder, serverPort, std::move(trustFile))) {
    desktop_.SetIcon("Images/2x/Icons/AppIcon");
    StartVarnel();
}

void WindowedApp::RunUntil(const std::function<bool()>& isDone, double limitInSeconds) {
    const auto start = Measures::Clock::now();
    bool hasTimedOut = false;
    desktop_.frameLoop().RunWhile([&] {
        // Past the limit the condition is no longer asked, so one that comes true too late still
        // ends in the exception.
        hasTimedOut = Measures::SecondsSince(start) > limitInSeconds;
        return !hasTimedOut && !isDone();
    });
    if (hasTimedOut) {
        throw std::runtime_error(fmt::format("Waited {} s in the window for what never came", limitInSeconds));
    }
}

void WindowedApp::RunFrames(int count) {
    int frame = 0;
    // The count rises at each asking: 3 ends at the third, and 1 or less at the first.
    RunUntil([&] { return ++frame >= count; });
}

void WindowedApp::RunUntilAtRest(const std::function<bool()>& isDone) {
    std::size_t drawnFrames = drawnFrameCount();
    auto lastDrawing = Measures::Clock::now();
    RunUntil([&] {
        // A newly drawn frame starts the quiet time afresh. An app that never stops drawing runs
        // into RunUntil's default limit and throws.
        if (drawnFrameCount() != drawnFrames) {
            drawnFrames = drawnFrameCount();
            lastDrawing = Measures::Clock::now();
        }
        return isDone() && Measures::SecondsSince(lastDrawing) >= quietSecondsOfARestingApp;
    });
}

void WindowedApp::Tap(AnyNode node) {
    engine().input().MovePointer(node->worldBounds().center());
    engine().input().PressPointer();
    // The press gets a frame of its own before the release.
    RunFrames(1);
    engine().input().ReleasePointer();
    RunFrames(1);
}

void WindowedApp::Drag(Vec2 from, Vec2 to) {
    engine().input().MovePointer(from);
    engine().input().PressPointer();
    RunFrames(1);
    for (int frame = 1; frame <= dragFrames; ++frame) {
        // The steps run from a tenth of the way to the whole of it, so the pointer is exactly at
        // the end before the release.
        engine().input().MovePointer(Lerp(from, to, static_cast<float>(frame) / dragFrames));
        RunFrames(1);
    }
    engine().input().ReleasePointer();
    RunFrames(1);
}
