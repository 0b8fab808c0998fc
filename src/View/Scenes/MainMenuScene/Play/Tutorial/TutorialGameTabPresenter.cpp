/*
 * Fills the tutorial's set-up with two playing seats and four fixed Scoring Cards, and starts the
 * game from it. The choices are made once per menu and kept by the director, so a rebuilt view
 * shows the same names again.
 */
#include "View/Scenes/MainMenuScene/Play/Tutorial/TutorialGameTabPresenter.h"

#include "Controllers/AppDependencies.h"
#include "GameModel/Domain/Library/Library.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Play/DefaultPlayerNames.h"
#include "View/Scenes/MainMenuScene/Play/Tutorial/TutorialGameTabView.h"

namespace {

constexpr int numberOfPlayers = 2;

ScoringCardPicks tutorialScoringCards() {
    using namespace Library::ScoringCard;
    return {variety().id, repetition().id, emphasis().id, composition().id};
}

} // namespace

void TutorialGameTabPresenter::BindToView(TutorialGameTabView* view) {
    view->SetUp(director_.setUps.Of(GameType::Tutorial, [this] { return Seats(); }));

    view->startLocalGameTapped().Subscribe(view->disposables, [this, view] {
        // The profiles are read from the view at the tap and so include edited names. The cards
        // come from the same function that filled the choices, so the game gets the ones that were
        // shown.
        director_.gameStarter.StartTutorialGame(view->activePlayerProfiles(), tutorialScoringCards());
    });
}

/// The user against an easy computer player, under the names of the last game's first seats if there was one.
SetUpChoices TutorialGameTabPresenter::Seats() const {
    const auto names = DefaultPlayerNames::ForSeats(app_.settingsStore.lastGamePlayerProfiles(), app_.random);
    SetUpChoices choices;
    // Fills every seat, also those beyond the two that play; `numberOfPlayers` below decides how
    // many count.
    for (std::size_t seat = 0; seat < choices.seats.size(); ++seat) {
        // A default `PlayerTypeData` is a person without a strength, which is what the user's seat
        // needs.
        const PlayerTypeData type = seat == 0 ? PlayerTypeData() : PlayerTypeData{PlayerType::AI, AIDifficulty::Easy};
        choices.seats[seat] = {names[seat], type};
    }
    choices.numberOfPlayers = numberOfPlayers;
    choices.scoringCards = tutorialScoringCards();
    return choices;
}
