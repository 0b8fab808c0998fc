/*
 * Turns events from the server and the game repository into alerts, banners and screen changes in
 * the menu. The constructor sets up independent watches, held by one bag that goes into the active
 * scene's, so they end together. Flags in AppState outlive this object: one keeps an alert from
 * being repeated when the menu is built anew, the other carries a pending alert over to it. Those
 * alerts and the rating prompt wait a second, while game events act at once.
 */
#include "View/Scenes/MainMenuScene/Alerts/MainMenuAlerts.h"

#include "Controllers/AppDependencies.h"
#include "Controllers/AppState.h"
#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/PaintingCreator/MainMenuPaintingCreatorScreen.h"
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabView.h"
#include "View/Scenes/MainMenuScene/Play/PlayMainMenuTabView.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"
#include "View/UIUtils/Objects.h"

namespace {

namespace Popups = Texts::UI::Popup;

constexpr double secondsBeforeAlert = 1;
constexpr double secondsBetweenTurnBanners = 5;

bool IsWaitingRoomShown(const std::string& gameId) {
    const RootMainMenuScreen* root = MainMenuScreens::rootScreen();
    return root->openedTab() == MainMenuRootOption::Play &&
           root->Tab<PlayMainMenuTabView>(MainMenuRootOption::Play).onlineTab().IsShowingWaitingRoomOf(gameId);
}

} // namespace

MainMenuAlerts::MainMenuAlerts(MainMenuSceneDirector& director, AppDependencies& app) : director_(director), app_(app) {
    watching_.AddTo(Objects::activeSceneDisposeBag());
    OpenAppUpdateRequiredAlertWhenNeeded();
    OpenAnotherDeviceActiveAlertWhenNeeded();
    OpenRateAppPromptIfNeeded();
    StartGameOrDisplayNotificationWhenGameStarts();
    DisplayNotificationsWhenItsYourTurnInOtherGames();
}

void MainMenuAlerts::OpenAppUpdateRequiredAlertWhenNeeded() {
    if (AppState::hasAlreadyDisplayedAppUpdateRequiredPrompt) {
        return;
    }
    const UserAuthenticator& auth = app_.server.auth;
    // StartWith makes the test run at once too, in case the response was processed before the menu
    // came up.
    const auto soon =
        auth.initResponseProcessed().StartWith(unit).Where([&auth] { return auth.isAppUpdateRequiredSoon(); });
    // False stands for soon and true for now. First lets only the earlier of the two through, so
    // the player sees one alert even if both apply.
    soon.Select([] { return false; })
        .MergeWith(auth.appVersionDeprecated().Select([] { return true; }))
        .First()
        .Delay(secondsBeforeAlert)
        .Subscribe(watching_, [this](bool isNeededNow) {
            director_.ShowAlert(Texts::Value(isNeededNow ? Popups::appUpdateRequiredImmediatelyTitle
                                                         : Popups::appUpdateRequiredSoonTitle),
                                Texts::Value(isNeededNow ? Popups::appUpdateRequiredImmediatelyDescription
                                                         : Popups::appUpdateRequiredSoonDescription));
            // Set when the alert is shown and not earlier, so leaving the menu within the second
            // keeps it due.
            AppState::hasAlreadyDisplayedAppUpdateRequiredPrompt = true;
        });
}

void MainMenuAlerts::OpenAnotherDeviceActiveAlertWhenNeeded() {
    // A set flag means the sign-out is already known, so the alert doesn't wait for another event.
    const auto signedOut = AppState::shouldAlertThatAnotherDeviceIsActive ? Observable<Unit>::Return(unit)
                                                                          : app_.server.auth.anotherDeviceActive();
    signedOut.First().Delay(secondsBeforeAlert).Subscribe(watching_, [this] {
        CloseScreensAboveRoot();
        director_.ShowAlert(Texts::Value(Popups::anotherDeviceActiveTitle),
                            Texts::Value(Popups::anotherDeviceActiveDescription));
        AppState::shouldAlertThatAnotherDeviceIsActive = false;
    });
}

/// One by one: each screen's own way out is what brings the root's controls back.
void MainMenuAlerts::CloseScreensAboveRoot() {
    // `auto` makes a copy, so popping it only steps through the list. With root, A and B on it, B
    // is closed, then A, and the root stays.
    for (auto stack = director_.flowWindow->navigationController->navigationStack(); stack.size() > 1;
         stack.pop_back()) {
        if (dynamic_cast<MainMenuPaintingCreatorScreen*>(stack.back())) {
            director_.ExitPaintingCreatorInteraction();
        } else {
            stack.back()->Close();
        }
    }
}

void MainMenuAlerts::OpenRateAppPromptIfNeeded() {
    Timer(secondsBeforeAlert).Subscribe(watching_, [&controller = app_.rateAppController] {
        if (controller.ShouldDisplayRateAppPrompt()) {
            controller.DisplayNativeRateAppPrompt();
        }
    });
}

void MainMenuAlerts::StartGameOrDisplayNotificationWhenGameStarts() {
    // Each change of the list drops the old watches and sets up new ones, starting with the list
    // as it is now. When games a and b become b and c, a is let go and b isn't watched twice.
    app_.server.userStateController.activeGamesChanged()
        .StartWith(unit)
        .SelectLatest([this] { return StartsOfActiveGames(); })
        .Subscribe(watching_, [this](const std::string& gameId) {
            if (IsWaitingRoomShown(gameId)) {
                director_.OpenOnlineGame(gameId);
            } else {
                director_.ShowBanner(GameNotification::GameStarted, gameId);
            }
        });
}

Observable<std::string> MainMenuAlerts::StartsOfActiveGames() const {
    std::vector<Observable<std::string>> starts;
    for (const APIGameState& game : app_.server.userStateController.activeOnlineGames()) {
        // The id is copied into the lambda, which may run after the loop variable is gone.
        starts.push_back(
            app_.gameRepositoryController.OnlineGameStarted(game.gameId).Select([id = game.gameId] { return id; }));
    }
    return Observable<std::string>::Merge(starts);
}

void MainMenuAlerts::DisplayNotificationsWhenItsYourTurnInOtherGames() {
    // The throttle is shared by all games: of turns at 0, 2 and 6 seconds, the first and last get
    // a banner, even if the second is in another game.
    app_.gameRepositoryController.YourTurnStartedInOnlineGameFromMainMenu()
        .ThrottleFirst(secondsBetweenTurnBanners)
        .Subscribe(watching_,
                   [this](const std::string& gameId) { director_.ShowBanner(GameNotification::YourTurn, gameId); });
}
