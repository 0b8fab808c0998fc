/*
 * Plays the app on a test device and adds its frame times, drawing cost and growth to a
 * FigureTable. The public functions start apps of their own, drive them through GamePlayer or
 * SandboxPlayer, and take their numbers from a FrameRecorder, an offscreen canvas or a census of
 * live objects. A recorder keeps only frames that run during its lifetime, so the place where it
 * is created decides what is measured. Each figure's limit text and verdict come from the same
 * constant.
 */
#include "AppFigures.h"

#include "FrameRecorder.h"
#include "Measures.h"
#include "Platform/Core/Engine.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Tweens/TweenPlayer.h"
#include "Support/App/GamePlayer.h"
#include "Support/App/SandboxPlayer.h"
#include "Support/Device/OffscreenCanvas.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

using namespace Platform;
using Measures::Format;

namespace AppFigures {

namespace {

// Upper limits in the units of their names; a figure equal to its limit still holds. They are
// printed without decimals, so a limit of 1.6 would be shown as 2 while the verdict still used
// 1.6.
constexpr double framesMedianLimitMs = 1;
constexpr double longestFrameLimitMs = 16;
constexpr double boardDrawingLimitRatio = 4;
constexpr double growthLimitMiB = 5;
constexpr int turnsTimedOnTheBoard = 6;
// Flings alternate in direction, so an even count gives as many one way as the other: here six
// each.
constexpr int sandboxFlings = 12;
constexpr int timedDrawings = 60;
constexpr int gamesInARun = 20;

std::vector<PlayerProfile> FiveSeats() {
    return {GamePlayer::Human("Ada"), GamePlayer::Computer("Bob"), GamePlayer::Computer("Cleo"),
            GamePlayer::Computer("Dan"), GamePlayer::Computer("Eve")};
}

// Takes seconds, as the clock helpers return them: 0.0163 becomes "16.300 ms".
std::string Milliseconds(double seconds) {
    return Format(seconds * 1000, 3) + " ms";
}

// Leaves out frames that built or unloaded a scene, whose cost is loading and not animation.
// Median throws on an empty list, so a recording in which nothing moved raises an error instead of
// passing with a zero.
double MedianOfAnimatedFrames(const std::vector<FrameRecorder::Frame>& frames) {
    std::vector<double> seconds;
    for (const auto& frame : frames) {
        if (frame.wasAnimating && !frame.changedScene) {
            seconds.push_back(frame.seconds);
        }
    }
    return Measures::Median(seconds);
}

void AddFrameMedian(FigureTable& table, const std::string& name, const std::vector<FrameRecorder::Frame>& frames) {
    const double median = MedianOfAnimatedFrames(frames);
    const auto animated = std::ranges::count_if(frames, &FrameRecorder::Frame::wasAnimating);
    table.Add({fmt::format("Update and draw list, {} (median of {} frames)", name, animated), Milliseconds(median),
               Format(framesMedianLimitMs, 0) + " ms", median * 1000 <= framesMedianLimitMs});
}

struct DrawingTimes {
    double firstSeconds = 0;
    double secondSeconds = 0;

    /// Of each pair drawn one after the other, which met the same load on the machine.
    double ratio = 0;
};

/// The real renderer's median times for two lists, drawn by turns, each waiting for the driver to finish.
DrawingTimes TimeDrawings(OffscreenCanvas& canvas, const DrawList& first, const DrawList& second) {
    const auto time = [&canvas](const DrawList& list) {
        const auto start = Measures::Clock::now();
        canvas.Draw(list, canvas.size().ToVec2());
        return Measures::SecondsSince(start);
    };
    // Untimed rounds: whatever the renderer sets up when it first meets a list is paid here and
    // stays out of the medians.
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        time(first);
        time(second);
    }
    std::vector<double> firstSeconds;
    std::vector<double> secondSeconds;
    std::vector<double> ratios;
    for (int drawing = 0; drawing < timedDrawings; ++drawing) {
        firstSeconds.push_back(time(first));
        secondSeconds.push_back(time(second));
        // Dividing within the pair cancels load that slows both: 4 ms against 1 ms and 8 ms
        // against 2 ms both give 4. The median of these ratios need not equal the ratio of the two
        // medians.
        ratios.push_back(firstSeconds.back() / secondSeconds.back());
    }
    return {Measures::Median(firstSeconds), Measures::Median(secondSeconds), Measures::Median(ratios)};
}

/// The board's largest picture, stretched over the whole screen.
DrawList OneFullScreenPicture(const DrawList& board, Vec2 screenSize) {
    // The cross product of the two edge vectors, which also holds for rotated quads: across (3, 0)
    // and up (0, 2) give 6. The absolute value keeps mirrored quads from counting as negative.
    const auto area = [](const Quad& quad) { return std::abs(quad.across.x * quad.up.y - quad.across.y * quad.up.x); };
    const Quad* largest = nullptr;
    for (const Quad& quad : board.quads) {
        // Only quads filled with a picture compete, and on equal areas the earlier one stays.
        if (quad.fill == Quad::Fill::Picture && (!largest || area(quad) > area(*largest))) {
            largest = &quad;
        }
    }
    if (!largest) {
        throw std::runtime_error("The board shows no picture");
    }
    // Works on a copy, so the board's own list stays as it was for the comparison. Position,
    // edges, colours and clip are replaced to cover the whole screen in plain white; the other
    // fields stay those of the board's picture.
    Quad picture = *largest;
    picture.origin = {};
    picture.across = {screenSize.x, 0};
    picture.up = {0, screenSize.y};
    picture.colors.fill({255, 255, 255, 255});
    picture.clip = Placement::noMask;
    return {.quads = {picture}};
}

void MeasureDrawingTheBoard(FigureTable& table, TestApp& app) {
    DrawList board;
    // The list is built from what is on show at this moment, so the app must still be standing at
    // the board.
    DrawListBuilder().Build(board);
    const DrawList picture = OneFullScreenPicture(board, app.display.size.ToVec2());

    OffscreenCanvas canvas(app.display.size);
    // The board goes first, so the ratio is board over picture: 2 ms against 0.5 ms gives 4, which
    // just holds.
    const auto [boardSeconds, pictureSeconds, ratio] = TimeDrawings(canvas, board, picture);
    table.Add({"Drawing the five-seat board, offscreen (median)",
               fmt::format("{:.2f} times one full-screen picture (medians {} against {}; {} quads)", ratio,
                           Milliseconds(boardSeconds), Milliseconds(pictureSeconds), board.quads.size()),
               Format(boardDrawingLimitRatio, 0) + " times", ratio <= boardDrawingLimitRatio});
}

void ScrollTheSandbox(TestApp& app) {
    SandboxPlayer sandbox(app);
    sandbox.Open();
    app.Settle();
    const Vec2 middle = TestDevice::CenterOf(SandboxPlayer::screen()->cardCollectionView);
    for (int fling = 0; fling < sandboxFlings; ++fling) {
        // Even flings drag from 250 right of the middle to 250 left of it, odd ones back again, so
        // the row does not simply run to one end and stop there.
        const Vec2 sweep(fling % 2 == 0 ? -500 : 500, 0);
        app.Drag(middle - sweep * 0.5f, middle + sweep * 0.5f);
        // Lets the scrolling run out before the next drag, so that its frames are recorded too.
        app.RunUntil([&app] { return !app.engine().isBusy(); });
    }
}

std::string Describe(const FrameRecorder::Frame& frame) {
    return Milliseconds(frame.seconds) + (frame.changedScene ? ", a scene change" : "") +
           (frame.syncedDisk ? ", a disk sync" : "");
}

void ReturnToTheMenu(TestApp& app, GamePlayer& player) {
    player.ContinueToFinalScores();
    app.Tap(GameScreens::finalScoringScreen()->toMainMenuButton);
    app.WaitForScene("mainMenu");
    // Lets the menu come to rest, so that a census taken next does not count tweens still running
    // from the change of scene.
    app.Settle();
}

// One reading of what would keep rising if a game left something behind. Two readings compare only
// when both are taken at the same resting point.
struct Census {
    double heapMiB = 0;
    std::size_t nodes = 0;
    std::size_t tweens = 0;
    std::size_t subscriptions = 0;
};

Census TakeCensus(TestApp& app) {
    return {Measures::HeapInUseMiB(), Node::liveCount(), app.engine().tweens().activeCount(), Disposable::liveCount()};
}

} // namespace

void MeasureBoardAndSandbox(FigureTable& table) {
    {
        TestApp app;
        GamePlayer player(app);
        player.OpenLocalGame(FiveSeats());
        {
            // Created after the game has opened, so the opening is not among the frames. Its own
            // scope ends it before the offscreen drawing and while the app it hooks into is still
            // alive.
            FrameRecorder recorder(app);
            for (int turn = 0; turn < turnsTimedOnTheBoard; ++turn) {
                // The remainder keeps the index within the market when there are more turns than
                // cards in it.
                player.PlayTurn(turn % GameConstants::numberOfCardsInMarket);
            }
            AddFrameMedian(table, "five-seat board in mid-animation", recorder.frames);
        }
        MeasureDrawingTheBoard(table, app);
    }

    // The first app is gone by now, as its block has closed, so the two never run side by side.
    TestApp app;
    MenuPlayer(app).Launch();
    FrameRecorder recorder(app);
    ScrollTheSandbox(app);
    AddFrameMedian(table, "scrolling sandbox", recorder.frames);
}

void MeasureWholeGame(FigureTable& table) {
    TestApp app;
    GamePlayer player(app);
    const auto game = player.CreateLocalGame(FiveSeats());
    // Created before the game is opened, so the frames that load the game scene are kept as well
    // and can be reported aside.
    FrameRecorder recorder(app);
    player.Open(game);
    player.PlayToWinners();
    player.ContinueToFinalScores();

    const auto& frames = recorder.frames;
    const auto bySeconds = [](const auto& frame) { return frame.seconds; };
    const auto longest = std::ranges::max_element(frames, {}, bySeconds);
    // The verdict rests on this frame alone. Frames that changed a scene or synced the disk appear
    // only in the text, through the longest of them all.
    const auto longestOfTheRest = std::ranges::max(
        frames | std::views::filter([](const auto& frame) { return !frame.changedScene && !frame.syncedDisk; }), {},
        bySeconds);
    // A frame that did both counts once.
    const auto aside =
        std::ranges::count_if(frames, [](const auto& frame) { return frame.changedScene || frame.syncedDisk; });
    table.Add({fmt::format("Longest frame outside the GL driver in a whole five-seat game ({} frames, {} aside)",
                           frames.size(), aside),
               fmt::format("{} (with those aside: {})", Milliseconds(longestOfTheRest.seconds), Describe(*longest)),
               Format(longestFrameLimitMs, 0) + " ms", longestOfTheRest.seconds * 1000 <= longestFrameLimitMs});
}

void MeasureGrowth(FigureTable& table) {
    TestApp app;
    GamePlayer player(app);
    std::vector<Census> afterGame;
    // One app lives through all the games, since growth would not show if each game started
    // afresh.
    for (int game = 1; game <= gamesInARun; ++game) {
        player.OpenLocalGame(FiveSeats());
        player.PlayToWinners();
        ReturnToTheMenu(app, player);
        afterGame.push_back(TakeCensus(app));
    }

    // The baseline is the second game, so what the first one loads once and keeps does not count
    // as growth. This needs at least two games in a run; at() throws otherwise.
    const Census& second = afterGame.at(1);
    const Census& last = afterGame.back();
    const double heapGrowth = last.heapMiB - second.heapMiB;
    // Signed, because a count may also fall: from 100 to 98 gives -2, where unsigned subtraction
    // would wrap to a huge number.
    const auto grown = [](std::size_t before, std::size_t after) {
        return static_cast<long long>(after) - static_cast<long long>(before);
    };
    // The heap may grow up to its limit, but a single node, tween or subscription more than after
    // the second game misses the figure.
    table.Add({fmt::format("Growth from the 2nd to the {}th five-seat game, back in the menu", gamesInARun),
               fmt::format("{} MiB of heap ({} to {}); {} nodes, {} tweens, {} subscriptions", Format(heapGrowth, 2),
                           Format(second.heapMiB, 2), Format(last.heapMiB, 2), grown(second.nodes, last.nodes),
                           grown(second.tweens, last.tweens), grown(second.subscriptions, last.subscriptions)),
               Format(growthLimitMiB, 0) + " MiB, and no nodes, tweens or subscriptions",
               heapGrowth <= growthLimitMiB && last.nodes <= second.nodes && last.tweens <= second.tweens &&
                   last.subscriptions <= second.subscriptions});
}

} // namespace AppFigures
