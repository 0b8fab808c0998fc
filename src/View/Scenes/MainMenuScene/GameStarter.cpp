/*
 * Creates tutorial, local, solo and online games from the player's set-up. The first three are
 * added to the repository and then opened by StartGame after a short pause, through the director.
 * An online game is started by a request, whose result goes back to the caller and opens nothing
 * here.
 */
#include "View/Scenes/MainMenuScene/GameStarter.h"

#include "Controllers/AppDependencies.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/UIUtils/Objects.h"

namespace {

constexpr float secondsBeforeGameOpens = 0.8f;

} // namespace

void GameStarter::StartTutorialGame(const std::vector<PlayerProfile>& profiles, const ScoringCardPicks& scoringCards) {
    const LocalGameData data = app_.gameFactory.CreateNewLocalGameData(profiles, scoringCards, /*isTutorial=*/true);
    StartGame(app_.gameRepositoryController.AddNewTutorialGame(data));
}

void GameStarter::StartLocalGame(const std::vector<PlayerProfile>& profiles, const ScoringCardPicks& scoringCards) {
    // The choices are stored for the next set-up; a tutorial leaves them untouched.
    app_.settingsStore.SaveLastGamePlayerProfiles(profiles);
    app_.settingsStore.SaveLastGameScoringCards(scoringCards);
    const LocalGameData data = app_.gameFactory.CreateNewLocalGameData(profiles, scoringCards, /*isTutorial=*/false);
    StartGame(app_.gameRepositoryController.AddNewLocalGame(data));
}

void GameStarter::StartSoloGame(const PlayerProfile& profile) {
    app_.settingsStore.SaveSoloGamePlayerName(profile.name, profile.isNameTyped);
    StartGame(app_.gameRepositoryController.AddNewLocalGame(app_.gameFactory.CreateNewSoloGameData(profile)));
}

Observable<RequestResultType> GameStarter::StartOnlineGame(const std::string& gameId) {
    // An unknown id gives a failed result at once, without a request, and keeps at() below from
    // being called with a missing key.
    if (!app_.gameRepository.OnlineGameExists(gameId)) {
        return Observable<RequestResultType>::Return(RequestResultType::Fail);
    }
    const OnlineGame& game = *app_.gameRepository.onlineGames().at(gameId);
    return game.mechanism().StartGame(app_.gameFactory.CreateNewOnlineGameState(*game.info().apiGameState()));
}

void GameStarter::StartGame(std::shared_ptr<Game> game) {
    const Sequence pause(Objects::activeSceneDisposeBag());
    // The callback owns the game through the pause.
    pause.AppendInterval(secondsBeforeGameOpens).AppendCallback([this, game = std::move(game)] {
        director_.StartGameInteraction(game);
    });
    // Input is held back meanwhile, so a second tap can't start another game.
    InteractionState::RegisterUninterruptableProcedure(pause);
}
