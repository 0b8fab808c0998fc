#include "View/Scenes/GameScene/Director/GameEnding.h"

#include "Controllers/AppDependencies.h"
#include "Controllers/RateApp/RateAppData.h"
#include "KorvelUtilities/BGEngine/Model/LocalGame.h"
#include "View/Scenes/GameScene/Director/GameFlow.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringPresenter.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameEnd/WinnerPreviewScreen.h"

void GameEnding::Finish() {
    if (isPresented_) {
        return;
    }
    // Any other local game was finished when its last turn was saved.
    if (flow_.controlInfo.isTutorialGame()) {
        dynamic_cast<LocalGame&>(*flow_.game).mechanism().FinishGame();
    }
    PrepareRateAppPrompt();
    PresentWinners();
}

void GameEnding::PresentWinners() {
    if (std::exchange(isPresented_, true)) {
        return;
    }
    // A menu left open would cover the winners, and lose the back key to them.
    flow_.navigator.CloseMenu();
    flow_.navigator.flowStack().PushScreen(flow_.screens.CreateWinnerPreviewScreen());
    AppDependencies::active().achievementController.UnlockEndOfGameAchievements(flow_.rules, userPlayer());
}

void GameEnding::PresentFinalScores() {
    FinalScoringScreen* screen = flow_.screens.CreateFinalScoringScreen();
    screen->presenter->SetUpAsEndGameScreen();
    screen->presenter->goToMainMenuInteraction().Subscribe(
        screen, [this] { flow_.director.GoToMainMenuInteraction(MainMenuLocation::Default); });
    flow_.navigator.flowStack().SetScreens({UIScreen::Create(screen->window), screen});
}

PlayerId GameEnding::userPlayer() const {
    const auto* localGame = dynamic_cast<const LocalGame*>(flow_.game.get());
    return localGame ? localGame->info().gameOwner : flow_.controlInfo.thisUserPlayerIdInOnlineGame();
}

void GameEnding::PrepareRateAppPrompt() const {
    const GameControlInfoSource& controlInfo = flow_.controlInfo;
    const PlayerId user = userPlayer();
    const auto winners = flow_.rules.scoreCalculator.CalculateWinners();
    AppDependencies::active().rateAppController.PrepareRateAppPrompt(
        RateAppData{.score = flow_.rules.scoreCalculator.TotalScoreForPlayer(user),
                    .didUserWin = std::ranges::count(winners, user, &PlayerScoreData::playerId) > 0,
                    .gameType = controlInfo.isLocalGame() ? GameType::Local : GameType::Online,
                    .wasVsAIOnly = controlInfo.isLocalSingleplayerGame() && !controlInfo.isTutorialGame()});
}
