/*
 * Connects the solo tab to the choices that the director keeps for this menu. The name goes from
 * those choices into the view, each edit is written back to them, and a tap on the start button
 * builds the profile from them. The start then passes through the check for a stored local game.
 */
#include "View/Scenes/MainMenuScene/Play/Solo/SoloGameTabPresenter.h"

#include "Controllers/AppDependencies.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Play/DefaultPlayerNames.h"
#include "View/Scenes/MainMenuScene/Play/ReplaceStoredGame.h"
#include "View/Scenes/MainMenuScene/Play/Solo/SoloGameTabView.h"

void SoloGameTabPresenter::BindToView(SoloGameTabView* view) {
    SetUpChoices& choices = director_.setUps.Of(GameType::Solo, [this] { return Player(); });
    // Refers to the director's set-ups, not to this presenter, so the subscriptions below can go
    // on using it for as long as the menu's choices exist.
    SetUpChoices::Seat& player = choices.seats[0];
    view->playerNameView->SetPlayerName(player.name);
    view->playerNameView->nameEdited().Subscribe(view->disposables,
                                                 [&player](const SeatName& name) { player.name = name; });

    view->startLocalGameTapped().Subscribe(view->disposables, [this, &player] {
        // Not through this presenter, which a layout for a new window shape may replace before the answer.
        ReplaceStoredGame(director_, app_,
                          [&starter = director_.gameStarter, profile = player.name.Profile(PlayerType::Human)] {
                              starter.StartSoloGame(profile);
                          });
    });
}

/// The name of the last solo game, or a painter.
SetUpChoices SoloGameTabPresenter::Player() const {
    const VarnelSettingsStore& settings = app_.settingsStore;
    const auto storedName = settings.soloGamePlayerName();
    SetUpChoices choices;
    // A stored name not marked as typed may turn back into an offer, which then follows the
    // language; a typed one stays as it is.
    choices.seats[0].name = storedName ? SeatName::Of(*storedName, settings.isSoloGamePlayerNameTyped())
                                       : DefaultPlayerNames::Draw({}, app_.random);
    // The struct starts out with the game's minimum number of players, so the single seat has to
    // be set here.
    choices.numberOfPlayers = 1;
    return choices;
}
