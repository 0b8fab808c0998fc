/*
 * Fills the final scoring screen with the ranking, the winners and the Scoring Cards, and handles
 * the choice of a player and the way out. BindToScreen must come before either set-up method,
 * since both work on the stored screen. The two differ in the screen type and in the back key,
 * which the end of the game takes over.
 */
#include "View/Scenes/GameScene/GameEnd/FinalScoringPresenter.h"

#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Model/LocalGame.h"
#include "KorvelUtilities/BGEngine/Model/OnlineGame.h"
#include "View/Scenes/UIControls/ActionButton.h"

FinalScoringPresenter::FinalScoringPresenter(std::shared_ptr<Game> game,
                                             std::shared_ptr<const GameDependencies> gameDependencies,
                                             PlayerUIInfoCalculator playerUIInfoCalculator,
                                             PaintingDataCalculator paintingDataCalculator)
    : game_(std::move(game)), gameDependencies_(std::move(gameDependencies)),
      playerUIInfoCalculator_(std::move(playerUIInfoCalculator)),
      paintingDataCalculator_(std::move(paintingDataCalculator)) {}

void FinalScoringPresenter::BindToScreen(FinalScoringScreen* screen) {
    screen_ = screen;
    screen->presenter = this;
}

void FinalScoringPresenter::SetUpAsEndGameScreen() {
    Display(FinalScoringScreen::ScreenType::GameEnd);
    HandleInput();

    // The back key has nowhere to go from here, and must not open the game's menu.
    screen_->backKeyTapped().Subscribe(screen_);
}

void FinalScoringPresenter::SetUpAsGamePreviewScreen() {
    Display(FinalScoringScreen::ScreenType::Preview);
    HandleInput();
}

void FinalScoringPresenter::Display(FinalScoringScreen::ScreenType screenType) {
    const GameDependencies& game = *gameDependencies_;
    std::vector<ScoringCardId> scoringCardIds;
    // The ids follow the fixed order of the badge types, and each type must have a Scoring Card,
    // since the result is dereferenced unchecked.
    for (const auto badgeType : GameConstants::scoringCardBadgeTypes) {
        scoringCardIds.push_back(game.gameStateController.ScoringCardForBadge(badgeType)->model.id);
    }
    screen_->SetUp(PlayerFinalScoringData::CreateRanking(game, playerUIInfoCalculator_, paintingDataCalculator_),
                   game.scoreCalculator.CalculateWinners(), scoringCardIds, screenType);
}

void FinalScoringPresenter::HandleInput() {
    for (const auto* card : screen_->playersInfoCardViews) {
        card->tapped().Subscribe(screen_, [this](const PlayerId& playerId) { screen_->SelectPlayer(playerId, true); });
    }
    // Only the first tap counts, so the game can't be completed twice from here.
    screen_->toMainMenuButton->tapped().First().Subscribe(screen_, [this] { Leave(); });
}

void FinalScoringPresenter::Leave() {
    if (const auto* local = dynamic_cast<LocalGame*>(game_.get())) {
        local->mechanism().CompleteGame();
    } else if (const auto* online = dynamic_cast<OnlineGame*>(game_.get())) {
        // An online game's completion is an observable, subscribed to for the sake of running it.
        // The way to the main menu doesn't wait for it to finish.
        online->mechanism().CompleteGame().Subscribe(screen_);
    }
    // Signalled for every kind of game, even one that is neither local nor online.
    goToMainMenuInteraction_.OnNext();
}
