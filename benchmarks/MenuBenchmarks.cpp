#include "Platform/Scene/DrawListBuilder.h"
#include "Support/App/TestApp.h"

#include <benchmark/benchmark.h>

using namespace Platform;

namespace {

/// Builds the draw list after each frame and counts those that differ from the one before, as a window would.
class DrawCounter {
public:
    DrawCounter() { builder_.Build(shown_); }

    void RunFrame(TestApp& app, double seconds) {
        app.RunFrame(seconds);
        builder_.Build(next_);
        drawnCount += next_ != shown_;
        std::swap(next_, shown_);
    }

    int drawnCount = 0;

private:
    DrawListBuilder builder_;
    DrawList shown_;
    DrawList next_;
};

/// The main menu once its intro is over. First a minute passes with no event, frame by frame as the engine asks for
/// them: "wakeUps" counts those frames and "drawn" those of them that a window would draw. Then the time is that of
/// a frame woken for nothing, as by a moving pointer.
void MenuAtRest(benchmark::State& state) {
    TestApp app;
    app.Launch();
    app.WaitForScene("mainMenu");
    app.Settle();

    DrawCounter resting;
    int wakeUpCount = 0;
    const double end = app.engine().now() + 60;
    for (auto due = app.engine().nextFrameTime(); due && *due < end; due = app.engine().nextFrameTime()) {
        resting.RunFrame(app, *due - app.engine().now());
        ++wakeUpCount;
    }
    state.counters["wakeUps"] = wakeUpCount;
    state.counters["drawn"] = resting.drawnCount;

    DrawCounter woken;
    for ([[maybe_unused]] auto iteration : state) {
        woken.RunFrame(app, TestEngine::frameSeconds);
    }
    state.counters["drawnWhenWoken"] = woken.drawnCount;
}

BENCHMARK(MenuAtRest)->Unit(benchmark::kMillisecond);

} // namespace
