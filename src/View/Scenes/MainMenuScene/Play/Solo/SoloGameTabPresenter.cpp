#include "View/Scenes/MainMenuScene/Play/Solo/SoloGameTabPresenter.h"

#include "Controllers/AppDependencies.h"
#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Play/DefaultPlayerNames.h"
#include "View/Scenes/MainMenuScene/Play/ReplaceStoredGame.h"
#include "View/Scenes/MainMenuScene/Play/Solo/SoloGameTabView.h"

void SoloGameTabPresenter::BindToView(SoloGameTabView* view) {
    const auto storedName = app_.settingsStore.soloGamePlayerName();
    view->playerNameView->SetPlayerName(storedName ? Texts::UI::MainMenu::LocalizedPlayerName(*storedName)
                                                   : DefaultPlayerNames::Draw({}, app_.random));

    view->startLocalGameTapped().Subscribe(view->disposables, [this, view] {
        const PlayerProfile player(PlayerType::Human, view->playerNameView->playerName());
        // Not through this presenter, which a layout for a new window shape may replace before the answer.
        ReplaceStoredGame(director_, app_,
                          [&starter = director_.gameStarter, player] { starter.StartSoloGame(player); });
    });
}
