#include "View/Scenes/MainMenuScene/MoreGames/MoreGamesMainMenuTabPresenter.h"

#include "BuildSettings.h"
#include "View/Scenes/MainMenuScene/MoreGames/KorvelGameView.h"
#include "View/Scenes/MainMenuScene/MoreGames/MoreGamesMainMenuTabView.h"
#include "View/Scenes/MainMenuScene/OpenLinkOnTap.h"

// Ties each store button of the two tiles to its link from the build settings. The view must be
// initialized first, as its tiles are null until then. The subscriptions belong to the view's bag,
// so this presenter needs no state of its own.
void MoreGamesMainMenuTabPresenter::BindToView(MoreGamesMainMenuTabView* view) {
    DisposeBag& owner = view->disposables;
    OpenLinkOnTap(owner, view->brenmoorGameView->appStoreButton, BuildSettings::brenmoorAppStoreLink);
    OpenLinkOnTap(owner, view->brenmoorGameView->playStoreButton, BuildSettings::brenmoorPlayStoreLink);
    OpenLinkOnTap(owner, view->tamblewickGameView->appStoreButton, BuildSettings::tamblewickAppStoreLink);
    OpenLinkOnTap(owner, view->tamblewickGameView->playStoreButton, BuildSettings::tamblewickPlayStoreLink);
}
