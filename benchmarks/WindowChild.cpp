/*
 * Runs one task in a window of its own process and prints what it measured, a name and a number to
 * a line, for the parent to read. RunChild picks the task: a bare GL window for scale, the app up
 * to its first picture, a local game played by taps and drags, or the app against a server. The
 * app tasks drive a WindowedApp by predicates over the engine's scenes, so that a step begins only
 * once the screen can take it. Moments are printed on the steady clock, from which the parent
 * subtracts its own start time.
 */
#include "Controllers/AppDependencies.h"
#include "Controllers/AppState.h"
#include "FloodingServer.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/UIKit/UIUtilities/InteractionState.h"
#include "Measures.h"
#include "Platform/Device/Window.h"
#include "Platform/Scene/DrawListBuilder.h"
#include "Platform/Scene/Input.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Streams/Timers.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketArtCardView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingBuilderView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/MainMenuScreens.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"
#include "View/UIUtils/Objects.h"
#include "WindowFigures.h"
#include "WindowedApp.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

using namespace Platform;
using KorvelUtilities::BGEngine::AIDifficulty;

namespace WindowFigures {

namespace {

constexpr PixelSize screenSize{1280, 720};
// The row titles that AddRest writes in the parent say "5 s" in words, so the number and that text
// change together.
constexpr double restSeconds = 5;
constexpr int turnsPlayedInTheWindow = 4;

// The name must hold no whitespace, since the parent reads the output back as pairs split at
// whitespace. Flushing each line keeps it from being lost when MemoryCeiling ends the process by
// std::_Exit.
void Report(std::string_view name, double value) {
    fmt::print("{} {}\n", name, value);
    std::fflush(stdout);
}

/// The steady clock is the same in every process.
void ReportTime(std::string_view name) {
    // A double holds whole nanoseconds exactly up to 2^53, which is about 104 days of the clock;
    // past that the rounding is still only nanoseconds.
    Report(
        name,
        static_cast<double>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(Measures::Clock::now().time_since_epoch()).count()));
}

bool HasNode(const Node& node, std::string_view name) {
    return node.name == name ||
           std::ranges::any_of(node.children(), [name](const auto& child) { return HasNode(*child, name); });
}

bool ShowsNode(Engine& engine, std::string_view name) {
    return std::ranges::any_of(engine.scenes().loaded(), [name](const auto& scene) {
        return std::ranges::any_of(scene->roots(), [name](const auto& root) { return HasNode(*root, name); });
    });
}

// While scenes change, two may be loaded at once, and then neither is alone. The size is tested
// first, so the newest scene is asked for only when there is one.
bool IsAlone(Engine& engine, std::string_view sceneName) {
    return engine.scenes().loaded().size() == 1 && engine.scenes().newest().name() == sceneName;
}

bool TakesInput(Engine& engine) {
    return !InteractionState::isInteractionForbidden() && engine.isSettled();
}

// The order matters: the windows belong to the game scene, so they are looked at only once that
// scene is known to be the one loaded. A single window in transition makes the board busy.
bool IsBoardIdle(Engine& engine) {
    if (!IsAlone(engine, "game") || !TakesInput(engine)) {
        return false;
    }
    return std::ranges::none_of(Objects::gameScene.uiVarnel->windows(),
                                [](const auto& window) { return window->navigationController->isInTransition(); });
}

/// Lets the app rest, and reports how many frames it drew and how much of a core it used meanwhile.
void MeasureRest(WindowedApp& app, std::string_view place) {
    const auto start = Measures::Clock::now();
    const std::size_t drawnFrames = app.drawnFrameCount();
    const double cpuSeconds = Measures::CpuSeconds();
    // The run may overshoot its time a little, so the CPU share is taken of the seconds that
    // really passed: 0.1 CPU seconds over 5 s is 2%.
    app.RunUntil([&] { return Measures::SecondsSince(start) >= restSeconds; });
    const double seconds = Measures::SecondsSince(start);
    // The place becomes the start of the name, as in menuRestFrames, and AddRest builds the same
    // names to find the figures.
    Report(fmt::format("{}RestFrames", place), static_cast<double>(app.drawnFrameCount() - drawnFrames));
    Report(fmt::format("{}RestCpuPercent", place), (Measures::CpuSeconds() - cpuSeconds) / seconds * 100);
}

void OpenFiveSeatGame() {
    const std::vector<PlayerProfile> seats{
        {PlayerType::Human, "Ada"},
        {PlayerType::AI, "Bob", AIDifficulty::Easy},
        {PlayerType::AI, "Cleo", AIDifficulty::Easy},
        {PlayerType::AI, "Dan", AIDifficulty::Easy},
        {PlayerType::AI, "Eve", AIDifficulty::Easy},
    };
    AppDependencies& services = AppDependencies::active();
    const auto game = services.gameRepositoryController.AddNewLocalGame(
        services.gameFactory.CreateNewLocalGameData(seats, {}, false));
    MainMenuSceneDirector::active->StartGameInteraction(game);
}

/// As a person would: paints once three cards are in hand, and otherwise takes a card and ends the turn.
void PlayTurn(WindowedApp& app, int column) {
    // This wait follows each tap and drag, because the next step uses views that the last one
    // opens, moves or closes, such as the take button on the expanded card.
    const auto waitForIdle = [&app] { app.RunUntil([&app] { return IsBoardIdle(app.engine()); }); };
    GameDependencies& rules = GameSceneDirector::active->gameDependencies();
    const PlayerId player = AppState::Gameplay::presentedPlayerId.value();
    const ActionPermissibilityCalculator& permissions = rules.actionPermissibilityCalculator;

    if (permissions.CanFinishPainting(player)) {
        app.Tap(GameScreens::gameplayScreen()->paintingPreview);
        waitForIdle();
        const PaintingCreatorScreen& creator = *GameScreens::paintingCreatorScreen();
        // The card in inventory slot 0 goes to painting slot 0, and so on. Both centres are read
        // anew on each pass, once the board is idle, so a view that an earlier drag moved is found
        // where it is now.
        for (int layer = 0; layer < GameConstants::numberOfCardsInPainting; ++layer) {
            app.Drag(AnyNode(creator.inventorySlotViews.at(layer))->worldBounds().center(),
                     AnyNode(creator.paintingSlotViews().at(layer))->worldBounds().center());
            waitForIdle();
        }
        app.Tap(creator.paintingBuilderView->finishPaintingButton);
        waitForIdle();
        return;
    }

    // Column 0 is the fallback and is not asked about itself, so this relies on its card being one
    // that the player can take.
    if (!permissions.CanTakeArtCard(player, PositionData::MarketArtCard(column, 0))) {
        column = 0;
    }
    app.Tap(GameScreens::MarketArtCardViewAtColumn(column)->artCardView);
    waitForIdle();
    app.Tap(GameScreens::expandedMarketCardScreen()->takeCardButton);
    waitForIdle();
    // The turn may already have passed on once the card is taken, so the button is tapped only
    // while this player is on turn and may end it.
    if (rules.gameStateController.playerOnTurn() == player && permissions.CanEndTurn(player)) {
        app.Tap(GameScreens::hudScreen()->endTurnButton);
        waitForIdle();
    }
}

void RunApp(const std::filesystem::path& dataFolder, bool isWholeVisit) {
    WindowedApp app(dataFolder);
    Engine& engine = app.engine();
    // The frame count alone would also accept a frame drawn before the intro's view is in a scene.
    app.RunUntil([&] { return app.drawnFrameCount() > 0 && ShowsNode(engine, "InitialScreen - View"); });
    ReportTime("firstFrameNanoseconds");

    // The intro fades in from black, so its first frame shows nothing yet.
    DrawList list;
    std::size_t drawnFrames = app.drawnFrameCount();
    // Passes when the present scenes give at least one quad and a frame was drawn since the check
    // before. If 1 frame was counted then and 2 now, the exchange hands back 1 and stores 2, so
    // the counts differ.
    app.RunUntil([&] {
        DrawListBuilder().Build(list);
        const std::size_t drawnBefore = std::exchange(drawnFrames, app.drawnFrameCount());
        return drawnFrames != drawnBefore && !list.quads.empty();
    });
    ReportTime("firstPictureNanoseconds");
    if (!isWholeVisit) {
        return;
    }

    app.RunUntilAtRest([&] { return IsAlone(engine, "mainMenu") && TakesInput(engine); });
    MeasureRest(app, "menu");

    OpenFiveSeatGame();
    app.RunUntilAtRest([&] { return IsBoardIdle(engine); });
    MeasureRest(app, "board");

    // Turns 0 to 3 ask for columns 0, 2, 4 and 6, wrapped round by the number of cards in the
    // market. The peak is read after them, so it covers the launch and the menu as well as the
    // game.
    for (int turn = 0; turn < turnsPlayedInTheWindow; ++turn) {
        PlayTurn(app, turn * 2 % GameConstants::numberOfCardsInMarket);
    }
    Report("turnsPlayed", turnsPlayedInTheWindow);
    Report("peakMiB", Measures::PeakResidentMiB());
}

// A match does not end the descent, so a node inside another of the same name is found too. The
// pointers do not own the nodes and hold only as long as the tree keeps them.
void FindNodes(Node& node, std::string_view name, std::vector<Node*>& found) {
    if (node.name == name) {
        found.push_back(&node);
    }
    for (const auto& child : node.children()) {
        FindNodes(*child, name, found);
    }
}

/// One of the root menu's buttons, once a tap on it would reach it. Posted work may never run out under a flood, so
/// the menu is ready when it takes taps, not when it has settled.
Node* TappableMenuButton(Engine& engine) {
    if (!IsAlone(engine, "mainMenu") || InteractionState::isInteractionForbidden()) {
        return nullptr;
    }
    std::vector<Node*> containers;
    for (const auto& root : engine.scenes().newest().roots()) {
        FindNodes(*root, "ButtonsContainer", containers);
    }
    std::vector<Node*> buttons;
    for (Node* const container : containers) {
        FindNodes(*container, "Option", buttons);
    }
    const auto isTappable = [](const Node* button) {
        // Asks who would get a click at the button's centre, so a button covered by something else
        // is passed over. The handler may sit below the button or around it, hence the test both
        // ways.
        const Node* const handler = Input::FindHandlerAt(button->worldBounds().center(), PointerAction::Click);
        return button->isActiveInHierarchy() && handler && (handler->IsWithin(*button) || button->IsWithin(*handler));
    };
    const auto tappable = std::ranges::find_if(buttons, isTappable);
    return tappable == buttons.end() ? nullptr : *tappable;
}

bool HasServices() {
    try {
        AppDependencies::active();
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

/// Ends the process, with its peak memory reported, once it holds more than the machine can spare.
class MemoryCeiling {
public:
    // Checks every 20 ms on a thread of its own, so it can act while the app's loop is held up in
    // a long frame. The exit status is success because RunTask throws on any other, and the
    // figures printed so far would be lost.
    MemoryCeiling()
        : watch_([](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  if (Measures::ResidentMiB() > memoryCeilingMiB) {
                      ReportTime("stoppedNanoseconds");
                      Report("peakMiB", Measures::PeakResidentMiB());
                      std::_Exit(EXIT_SUCCESS);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}

private:
    static constexpr double memoryCeilingMiB = 3072;

    std::jthread watch_;
};

/// Against a server of the parent's: reaches the menu, opens a tab by a tap, and stays until the time is up, counting
/// the pushes of the server's game that reach the app's streams. What does not come in that time goes unreported.
/// Frames a second at the slowest whole second between the two moments, or over the whole span when it is shorter.
double SlowestFramesASecond(const std::vector<Measures::Clock::time_point>& frames, Measures::Clock::time_point from,
                            Measures::Clock::time_point to) {
    const auto countBetween = [&](Measures::Clock::time_point start, Measures::Clock::time_point end) {
        return static_cast<double>(
            std::ranges::count_if(frames, [&](auto frame) { return frame >= start && frame < end; }));
    };
    const auto second = std::chrono::duration_cast<Measures::Clock::duration>(std::chrono::seconds(1));
    // A span below a second is scaled up: 12 frames in 0.4 s count as 30 a second.
    if (to - from < second) {
        return countBetween(from, to) / std::chrono::duration<double>(to - from).count();
    }
    double slowest = countBetween(from, from + second);
    // The one-second windows slide by a tenth, so a stall is not hidden by falling across the
    // border of two seconds. In a span of 2.35 s they start at 0, 0.1 and so on up to 1.3, and the
    // last 0.05 s lies in none. A half-second stall at 60 frames a second brings the result down
    // to about 30.
    for (auto start = from; start + second <= to; start += second / 10) {
        slowest = std::min(slowest, countBetween(start, start + second));
    }
    return slowest;
}

// The seconds run from the top of this function, so building the app and waiting for its services
// use up some of them.
void RunAgainstServer(const std::filesystem::path& dataFolder, std::span<const std::string_view> arguments,
                      bool countsFrames) {
    const auto start = Measures::Clock::now();
    // Declared before the app, so it is destroyed after it and watches the app's teardown too.
    const MemoryCeiling ceiling;
    if (arguments.size() != 3) {
        throw std::invalid_argument("A task against a server needs its seconds, port and certificate");
    }
    const double seconds = std::stod(std::string(arguments[0]));
    WindowedApp app(dataFolder, std::stoi(std::string(arguments[1])), std::filesystem::path(arguments[2]));
    Engine& engine = app.engine();
    // The first scene makes the services, and the connection opens a frame after the intro has loaded.
    app.RunUntil(HasServices);
    // The counter and the last moment are declared before the bag, so that they outlive the
    // subscription that writes to them.
    std::size_t pushesHandled = 0;
    auto lastPush = Measures::Clock::now();
    DisposeBag pushes;
    AppDependencies::active()
        .server.api.OtherPlayerMadeMove(std::string(FloodingServer::pushedGameId))
        .Subscribe(pushes, [&](const auto&) {
            ++pushesHandled;
            lastPush = Measures::Clock::now();
        });
    // As an animation would, so that the loop has a frame to turn sixty times a second.
    if (countsFrames) {
        Interval(1.0 / 60).Subscribe(pushes, [] {});
    }
    const auto connecting = Measures::Clock::now();
    std::vector<Measures::Clock::time_point> frames;
    // Turns the loop until the condition holds or the time is up, noting the moment of each check
    // as a frame. The condition is asked again at the end, as the loop may have stopped for the
    // time alone.
    const auto comesInTime = [&](const std::function<bool()>& isDone) {
        // A frame of an app that falls behind may take long, so the limit is generous.
        app.RunUntil(
            [&] {
                frames.push_back(Measures::Clock::now());
                return isDone() || Measures::SecondsSince(start) >= seconds;
            },
            2 * seconds);
        return isDone();
    };
    if (comesInTime([&] { return TappableMenuButton(engine) != nullptr; })) {
        ReportTime("menuNanoseconds");
        // Taken before the tap, so that the answer time includes delivering it. The button is then
        // looked up again, since the wait kept no pointer to it.
        ReportTime("tapNanoseconds");
        app.Tap(TappableMenuButton(engine));
        if (comesInTime([] { return MainMenuScreens::rootScreen()->openedTab().has_value(); })) {
            ReportTime("tapAnsweredNanoseconds");
        }
    }
    // This condition never holds, so the loop turns until the time is up and pushes are still
    // counted after the tap.
    comesInTime([] { return false; });
    Report("pushesHandled", static_cast<double>(pushesHandled));
    if (countsFrames) {
        Report("pushesTookSeconds", std::chrono::duration<double>(lastPush - connecting).count());
        Report("slowestFramesASecond", SlowestFramesASecond(frames, connecting, lastPush));
    }
    Report("peakMiB", Measures::PeakResidentMiB());
}

/// A window that clears itself to one colour, and nothing more.
void RunBareWindow() {
    // Prints the same names as the app's tasks do, so RunTask works out launchSeconds for both in
    // one way.
    Window window("Varnel", screenSize);
    glClearColor(0.3f, 0.1f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Present();
    ReportTime("firstFrameNanoseconds");
    Report("peakMiB", Measures::PeakResidentMiB());
}

} // namespace

void RunChild(std::string_view task, const std::filesystem::path& dataFolder,
              std::span<const std::string_view> serverArguments) {
    if (task == "bare") {
        RunBareWindow();
    } else if (task == "server" || task == "server-counting-frames") {
        RunAgainstServer(dataFolder, serverArguments, task == "server-counting-frames");
    } else if (task == "launch" || task == "app") {
        RunApp(dataFolder, task == "app");
    } else {
        throw std::invalid_argument(fmt::format("There is no task \"{}\" in a window", task));
    }
}

} // namespace WindowFigures
