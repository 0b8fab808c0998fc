/*
 * Links the game's state, which it only reads, to the screen and the director. It must live as
 * long as the screen, whose close subscription calls back into it.
 */
#pragma once

#include "GameModel/Domain/CardId.h"

class GameDependencies;
class GameSceneDirector;
class ScoringCardsScreen;

/// Shows the game's Scoring Cards, and explains whichever is tapped.
class ScoringCardsPresenter {
public:
    ScoringCardsPresenter(const GameDependencies& gameDependencies, GameSceneDirector& gameSceneDirector)
        : game_(gameDependencies), director_(gameSceneDirector) {}

    void BindToScreen(ScoringCardsScreen* screen, const ScoringCardId& scoringCardToPreview);

private:
    const GameDependencies& game_;
    GameSceneDirector& director_;
};
