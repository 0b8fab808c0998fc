/*
 * Handles the forms for creating and joining online games, the Scoring Card picker of a set-up,
 * the way into a waiting room or a running game, and the banner that announces a game. The forms
 * and the picker are pushed on the flow window, the banner on the notification window, each with a
 * way to open it again. The waiting room is no screen of its own: it is shown by the online tab's
 * presenter. A game is entered through StartGameInteraction, which emits it to the scene
 * navigation.
 */
#include "Controllers/AppDependencies.h"
#include "Platform/Core/Engine.h"
#include "View/Scenes/Components/Notification/NotificationScreen.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabPresenter.h"
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabView.h"
#include "View/Scenes/MainMenuScene/Play/Online/Popups/CreateOnlineGamePresenter.h"
#include "View/Scenes/MainMenuScene/Play/Online/Popups/CreateOnlineGameScreen.h"
#include "View/Scenes/MainMenuScene/Play/Online/Popups/JoinPrivateGamePresenter.h"
#include "View/Scenes/MainMenuScene/Play/Online/Popups/JoinPrivateGameScreen.h"
#include "View/Scenes/MainMenuScene/Play/PlayMainMenuTabView.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"
#include "View/Scenes/MainMenuScene/SelectScoringCard/SelectScoringCardPresenter.h"
#include "View/Scenes/MainMenuScene/SelectScoringCard/SelectScoringCardScreen.h"

void MainMenuSceneDirector::EnterCreateOnlineGameInteraction() {
    auto* screen = Build<CreateOnlineGameScreen, CreateOnlineGamePresenter>(app_.lobby);
    // The form built anew takes what this one says when the menu is laid out again, in the frame in which it goes.
    Push(screen, [this, shown = Ref<CreateOnlineGameScreen>(screen)] {
        // If the form has already gone, the new one gets default choices.
        const auto choices = shown ? shown->choices() : CreateOnlineGameScreen::Choices();
        EnterCreateOnlineGameInteraction();
        // The call above has just pushed a new form, so the lookup finds one and its result is
        // used without a check.
        MainMenuScreens::LastScreen<CreateOnlineGameScreen>(*flowWindow)->Choose(choices);
    });
}

void MainMenuSceneDirector::ExitCreateOnlineGameInteraction() {
    Close<CreateOnlineGameScreen>();
}

void MainMenuSceneDirector::EnterJoinPrivateGameInteraction() {
    Push(Build<JoinPrivateGameScreen, JoinPrivateGamePresenter>(app_.lobby),
         [this] { EnterJoinPrivateGameInteraction(); });
}

void MainMenuSceneDirector::ExitJoinPrivateGameInteraction() {
    Close<JoinPrivateGameScreen>();
}

void MainMenuSceneDirector::OnlineGameCreatedInteraction(const std::string& gameId) {
    // The form closes first, so that it doesn't cover the waiting room, which appears in the tab
    // beneath.
    ExitCreateOnlineGameInteraction();
    EnterGameWaitingRoomInteraction(gameId);
}

void MainMenuSceneDirector::JoinPrivateGameInteraction(const std::string& gameId) {
    ExitJoinPrivateGameInteraction();
    EnterGameWaitingRoomInteraction(gameId);
}

void MainMenuSceneDirector::ChooseScoringCardInteraction(const std::optional<ScoringCardId>& current,
                                                         SelectScoringCardPresenter::OnPicked onPicked,
                                                         Action openAgain) {
    // The picker isn't closed here when a card is picked; that is left to the callback or its
    // owner.
    Push(Build<SelectScoringCardScreen, SelectScoringCardPresenter>(current, std::move(onPicked)),
         std::move(openAgain));
}

void MainMenuSceneDirector::EnterGameWaitingRoomInteraction(const std::string& gameId) {
    PlayMainMenuTabView::InMenu().onlineTab().presenter->EnterGameWaitingRoom(gameId);
}

void MainMenuSceneDirector::OpenOnlineGame(const std::string& gameId) {
    const auto& games = app_.gameRepository.onlineGames();
    // The id is checked before the lookup, because at() fails on an unknown key. For an unknown
    // game, or one without its dependencies yet, nothing happens.
    if (games.contains(gameId) && games.at(gameId)->hasDependencies()) {
        StartGameInteraction(games.at(gameId));
    }
}

void MainMenuSceneDirector::ShowBanner(GameNotification notification, const std::string& gameId,
                                       std::optional<double> endsAt) {
    // Closes the banner that is up, so that at most one is shown and its button can't lead to an
    // earlier game.
    if (auto* shown = MainMenuScreens::LastScreen<NotificationScreen>(*notificationWindow)) {
        shown->Close();
    }
    // A fixed end, not a duration, so that a rebuild doesn't extend the banner's time. If a banner
    // lasted 5 seconds and was shown at 100, it would end at 105; built again at 103, it is passed
    // 105 and stays for 2 more seconds.
    const double end = endsAt.value_or(Engine::Current().now() + NotificationScreen::secondsUntilAutoRemoved);
    auto* banner = UIScreen::Create<NotificationScreen>(notificationWindow);
    banner->SetUp(notification);
    // An answer of false, as when the time runs out, only closes the banner.
    banner->FirstAnswer(end).Subscribe(banner, [this, banner, gameId](bool wasButtonTapped) {
        banner->Close();
        if (wasButtonTapped) {
            OpenOnlineGame(gameId);
        }
    });
    Push(banner, [this, notification, gameId, end] { ShowBanner(notification, gameId, end); });
}
