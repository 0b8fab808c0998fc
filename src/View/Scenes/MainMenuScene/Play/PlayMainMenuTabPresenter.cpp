/*
 * Chooses the sub-tab shown at first and then answers taps on the tab buttons through two separate
 * subscriptions, which end with the view's dispose bag.
 */
#include "View/Scenes/MainMenuScene/Play/PlayMainMenuTabPresenter.h"

#include "Controllers/AppDependencies.h"
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabPresenter.h"
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabView.h"
#include "View/Scenes/MainMenuScene/Play/PlayMainMenuTabView.h"

void PlayMainMenuTabPresenter::BindToView(PlayMainMenuTabView* view) {
    view->SwitchTab(app_.settingsStore.didStartFirstGame() ? GameType::Local : GameType::Tutorial);

    view->tabTapped().Subscribe(view->disposables, [view](GameType gameType) {
        if (gameType != view->currentlySelectedTab()) {
            view->SwitchTab(gameType);
            AudioController::PlayEffect(BundleAssets::Sound::menuClackIn);
        }
    });
    // This one does not ask whether the tab is selected already, so tapping Online again also
    // refreshes the lobby. The throttle keeps quick taps from each causing a refresh.
    view->tabTapped()
        .Where([](GameType gameType) { return gameType == GameType::Online; })
        .Throttle(0.2)
        .Subscribe(view->disposables, [view] { view->onlineTab().presenter->RefreshLobby(); });
}
