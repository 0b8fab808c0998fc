#include "Support/App/GamePlayer.h"
#include "Support/App/MenuPlayer.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/MainMenuScene/MainMenuScreens.h"

#include <benchmark/benchmark.h>

using namespace Platform;

namespace {

constexpr PixelSize shapes[] = {{2000, 800}, {1280, 720}};

/// Each iteration gives the window the other shape and runs until the app has settled at it: the time is that of
/// all the frames that the new layout takes, and "frames" counts them. "rebuilt" is the share of the iterations in
/// which `screen` was built anew.
void LayOutAgainAndSettle(benchmark::State& state, TestApp& app, const std::function<const void*()>& screen) {
    int frameCount = 0;
    app.frameWrapper = [&frameCount](const std::function<void()>& frame) {
        ++frameCount;
        frame();
    };
    std::size_t shape = 0;
    int rebuiltCount = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const void* old = screen();
        app.display.ReportWindowSize(shapes[shape++ % std::size(shapes)]);
        app.Settle();
        rebuiltCount += screen() != old;
    }
    app.frameWrapper = nullptr;
    state.counters["frames"] = benchmark::Counter(frameCount, benchmark::Counter::kAvgIterations);
    state.counters["rebuilt"] = benchmark::Counter(rebuiltCount, benchmark::Counter::kAvgIterations);
}

/// The Play tab of the main menu, with the local set-up shown.
void MenuLaidOutAgain(benchmark::State& state) {
    TestApp app;
    MenuPlayer player(app);
    player.Launch();
    player.OpenTab(MainMenuRootOption::Play);
    LayOutAgainAndSettle(state, app, [] { return MainMenuScreens::rootScreen(); });
}

/// A game of two at its board, with a card of the market enlarged over it.
void BoardLaidOutAgain(benchmark::State& state) {
    TestApp app;
    GamePlayer player(app);
    player.OpenLocalGame({GamePlayer::Human("Ada"), GamePlayer::Human("Ben")});
    player.OpenMarketCard(0);
    LayOutAgainAndSettle(state, app, [] { return GameScreens::hudScreen(); });
}

BENCHMARK(MenuLaidOutAgain)->Unit(benchmark::kMillisecond);
BENCHMARK(BoardLaidOutAgain)->Unit(benchmark::kMillisecond);

} // namespace
