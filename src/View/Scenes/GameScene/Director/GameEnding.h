#pragma once

#include "Controllers/EngineNames.h"

class FinalScoringScreen;
class GameFlow;

/// Leads a finished game through the winners and the final scores back to the main menu.
class GameEnding {
public:
    explicit GameEnding(GameFlow& flow) : flow_(flow) {}

    /// For a game that has ended before the player's eyes.
    void Finish();
    /// At most once a scene.
    void PresentWinners();
    void PresentFinalScores();

    bool isPresented() const { return isPresented_; }

private:
    /// The seat whose results count for this user.
    PlayerId userPlayer() const;
    void ShowWinnersAtRest();
    void ShowFinalScoresAtRest();
    FinalScoringScreen* CreateFinalScoringScreen();
    void PrepareRateAppPrompt() const;

    GameFlow& flow_;
    bool isPresented_ = false;
};
