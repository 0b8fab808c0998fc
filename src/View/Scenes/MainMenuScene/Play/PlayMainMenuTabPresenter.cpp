#include "View/Scenes/MainMenuScene/Play/PlayMainMenuTabPresenter.h"

#include "Controllers/AppDependencies.h"
#include "View/Scenes/MainMenuScene/Play/PlayMainMenuTabView.h"

void PlayMainMenuTabPresenter::BindToView(PlayMainMenuTabView* view) {
    view->SwitchTab(app_.settingsStore.didStartFirstGame() ? GameType::Local : GameType::Tutorial);

    view->tabTapped().Subscribe(view->disposables, [view](GameType gameType) {
        if (gameType != view->currentlySelectedTab()) {
            view->SwitchTab(gameType);
            AudioController::PlayEffect(BundleAssets::Sound::menuClackIn);
        }
    });
}
