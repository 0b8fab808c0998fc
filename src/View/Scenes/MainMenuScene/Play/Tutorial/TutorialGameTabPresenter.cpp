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
    const auto names = DefaultPlayerNames::ForSeats(app_.settingsStore.lastGamePlayerProfiles(), app_.random);
    view->SetUp(
        {PlayerProfile(PlayerType::Human, names[0]), PlayerProfile(PlayerType::AI, names[1], AIDifficulty::Easy)},
        numberOfPlayers, tutorialScoringCards());

    view->startLocalGameTapped().Subscribe(view->disposables, [this, view] {
        director_.gameStarter.StartTutorialGame(view->activePlayerProfiles(), tutorialScoringCards());
    });
}
