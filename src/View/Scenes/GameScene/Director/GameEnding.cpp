#include "View/Scenes/GameScene/Director/GameEnding.h"

#include "Controllers/AppDependencies.h"
#include "Controllers/RateApp/RateAppData.h"
#include "KorvelUtilities/BGEngine/Model/LocalGame.h"
#include "View/Scenes/GameScene/Director/GameFlow.h"
#include "View/Scenes/GameScene/Director/Transitions/BoardMotions.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringPresenter.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameEnd/WinnerPreviewScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Hud/HudPresenter.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"

namespace {

/// The board as the winners' entrance leaves it: its cards and the player chips gone, and the turn buttons hidden.
void ClearBoardAtOnce() {
    BoardMotions::Hide({.playerChips = false}).Complete();
    HudScreen& hud = *GameScreens::hudScreen();
    for (Component* chip : hud.playerInfoViews) {
        chip->SetActive(false);
    }
    hud.presenter->SetHudButtonsVisible(/*isVisible=*/false, /*includeMenuButton=*/true);
}

} // namespace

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
    flow_.navigator.Show(flow_.screens.CreateWinnerPreviewScreen(), [this] { ShowWinnersAtRest(); });
    AppDependencies::active().achievementController.UnlockEndOfGameAchievements(flow_.rules, userPlayer());
}

void GameEnding::PresentFinalScores() {
    flow_.navigator.ShowAlone(
        CreateFinalScoringScreen(), [this] { ShowFinalScoresAtRest(); }, /*animated=*/true);
}

// A board laid out anew shows the end of the game as its entrance left it, without playing that again.

void GameEnding::ShowWinnersAtRest() {
    ClearBoardAtOnce();
    WinnerPreviewScreen* screen = flow_.screens.CreateWinnerPreviewScreen();
    flow_.navigator.ShowAlone(
        screen, [this] { ShowWinnersAtRest(); }, /*animated=*/false);
    screen->PopOutPlayers().Complete();
}

void GameEnding::ShowFinalScoresAtRest() {
    ClearBoardAtOnce();
    flow_.navigator.ShowAlone(
        CreateFinalScoringScreen(), [this] { ShowFinalScoresAtRest(); }, /*animated=*/false);
}

FinalScoringScreen* GameEnding::CreateFinalScoringScreen() {
    FinalScoringScreen* screen = flow_.screens.CreateFinalScoringScreen();
    screen->presenter->SetUpAsEndGameScreen();
    screen->presenter->goToMainMenuInteraction().Subscribe(
        screen, [this] { flow_.director.GoToMainMenuInteraction(MainMenuLocation::Default); });
    return screen;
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
