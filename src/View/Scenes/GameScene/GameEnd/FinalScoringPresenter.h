#pragma once

#include "Controllers/EngineNames.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"

/// Shows the result of the game that has just ended, or of a past one.
class FinalScoringPresenter {
public:
    /// `game` is completed when the user leaves. A past game has none.
    FinalScoringPresenter(std::shared_ptr<Game> game, std::shared_ptr<const GameDependencies> gameDependencies,
                          PlayerUIInfoCalculator playerUIInfoCalculator, PaintingDataCalculator paintingDataCalculator);

    /// Follow it with one of the two set-ups.
    void BindToScreen(FinalScoringScreen* screen);
    void SetUpAsEndGameScreen();
    void SetUpAsGamePreviewScreen();

    /// Asks the screen's owner, once, to leave it.
    Observable<Unit> goToMainMenuInteraction() const { return goToMainMenuInteraction_; }

private:
    void Display(FinalScoringScreen::ScreenType screenType);
    void HandleInput();
    void Leave();

    std::shared_ptr<Game> game_;
    std::shared_ptr<const GameDependencies> gameDependencies_;
    PlayerUIInfoCalculator playerUIInfoCalculator_;
    PaintingDataCalculator paintingDataCalculator_;
    FinalScoringScreen* screen_ = nullptr;
    Subject<> goToMainMenuInteraction_;
};
