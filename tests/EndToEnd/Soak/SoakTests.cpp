#include "KorvelUtilities/UIKit/UIUtilities/InteractionState.h"
#include "Support/App/GamePlayer.h"
#include "Support/App/OnlineTable.h"
#include "Support/App/RandomHands.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Platform {
void PrintTo(const PixelSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}
} // namespace Platform

namespace {

using KorvelUtilities::UIKit::InteractionState;

/// A whole number from the environment, or the fallback.
std::uint64_t Setting(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoull(value) : fallback;
}

/// The inputs a screen shape gets; a long run sets more.
const std::uint64_t inputCount = Setting("VARNEL_SOAK_INPUTS", 1500);
const std::uint64_t seed = Setting("VARNEL_SOAK_SEED", 1);

/// Often enough to tell where it broke; each check looks through all that has been logged.
constexpr int inputsBetweenChecks = 25;
/// The longest a computer's or an opponent's turn may keep the input locked once nothing moves.
constexpr double longestLockAtRest = 30;

/// Somebody who has never seen the app, and wants to see if it breaks: they tap, drag, type and press Escape at
/// random through every screen, online beside two headless opponents, now and then give the window another shape, and
/// sometimes the app is closed under them.
class Soak : public testing::TestWithParam<Platform::PixelSize> {
protected:
    Soak() {
        app.display.size = GetParam();
        app.system.nextSeed = seed;
        app.GoOnline();
        app.Launch();
        app.WaitForScene("mainMenu");
        table.emplace(app);
    }

    void DoSomething() {
        const int choice = hands.Next(100);
        if (choice < 4) {
            hands.Escape();
        } else if (choice < 8) {
            hands.Type();
        } else if (choice < 15) {
            hands.Drag();
        } else if (choice < 18) {
            hands.TurnWheel();
        } else if (choice < 22) {
            table->LetOpponentMove();
        } else if (choice == 22) {
            TroubleTheNetwork();
        } else if (choice == 23 && hands.Next(4) == 0) {
            Relaunch();
        } else if (choice == 24) {
            Reshape();
        } else {
            hands.Tap();
        }
        hands.Pause();
        if (app.system.hasQuit) {
            Relaunch();
        }
    }

    void ToggleNetwork() {
        isOffline = !isOffline;
        app.server().line().SetUnplugged(isOffline);
    }

    /// The app goes offline or back on, loses its connection, or finds the network slow or quick again.
    void TroubleTheNetwork() {
        InProcessLine& line = app.server().line();
        switch (hands.Next(3)) {
        case 0:
            ToggleNetwork();
            break;
        case 1:
            line.Drop();
            break;
        default:
            line.SetDelay(hands.Pick<double>({0, 0.3, 2}));
        }
    }

    /// The window is dragged or maximised to another shape, or back to the one it started in.
    void Reshape() {
        app.display.ReportWindowSize(
            hands.Pick<Platform::PixelSize>({GetParam(), {1920, 1040}, {2000, 800}, {1000, 800}, {720, 1280}}));
    }

    /// The app is dropped without an orderly quit, as when its process is killed, and starts again.
    void Relaunch() {
        app.system.hasQuit = false;
        table->Leave();
        app.Relaunch();
        table->Return();
    }

    /// Once nothing moves, the input is free and something on the screen takes a tap.
    void ExpectAWayOn() {
        app.Settle();
        if (!app.RunUntil([] { return !InteractionState::isInteractionForbidden(); }, longestLockAtRest)) {
            FAIL() << "The input is still locked, with nothing moving, on:\n" << app.DescribeScreen();
        }
        if (app.sceneName() != "intro" && hands.PlacesOfControls().empty()) {
            FAIL() << "Nothing takes a tap on:\n" << app.DescribeScreen();
        }
    }

    void ExpectNoErrors() {
        for (const std::string& error : app.UnexpectedErrors()) {
            ADD_FAILURE() << "Logged: " << error;
        }
    }

    /// Back to a sound network, and the board of a game that the wandering left unfinished, or of a new one.
    void PlayAGameToItsFinalScores() {
        if (isOffline) {
            ToggleNetwork();
        }
        app.server().line().SetDelay(0);
        Relaunch();
        app.WaitForScene("mainMenu");
        app.Settle();
        if (const auto online = table->game(); online && !online->dependencies().gameStateController.hasGameEnded()) {
            player.Open(online);
            table->PlayToTheEnd(player);
        } else {
            player.OpenLocalGame({GamePlayer::Human("Ada"), GamePlayer::Computer("Cy")});
            player.PlayToWinners();
        }
        player.WaitUntilIdle();
        player.ContinueToFinalScores();
    }

    TestApp app;
    GamePlayer player{app};
    RandomHands hands{app, seed};
    std::optional<OnlineTable> table;
    bool isOffline = false;
};

TEST_P(Soak, NothingBreaksUnderRandomHands) {
    for (std::uint64_t input = 0; input < inputCount && !HasFailure(); ++input) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", input " << input << ", scene " << app.sceneName());
        DoSomething();
        if (input % inputsBetweenChecks == inputsBetweenChecks - 1) {
            ExpectNoErrors();
            ExpectAWayOn();
        }
    }
    if (!HasFailure()) {
        PlayAGameToItsFinalScores();
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, Soak,
                         testing::Values(Platform::PixelSize{1280, 720}, Platform::PixelSize{2340, 1080},
                                         Platform::PixelSize{1024, 768}),
                         [](const auto& info) { return testing::PrintToString(info.param); });

} // namespace
