/*
 * Counts a player's ribbons and shows them on the cards, working from references to the game, the
 * director and the control info, and from a calculator of its own.
 */
#pragma once

#include "Controllers/EngineNames.h"
#include "View/UICalculators/PlayerUIInfoCalculator.h"

class GameSceneDirector;
class ScoringRulesView;

/// Marks a player's ribbons on the Scoring Cards, and has a tapped card explained.
class ScoringRulesPresenter {
public:
    ScoringRulesPresenter(const GameDependencies& gameDependencies, GameSceneDirector& gameSceneDirector,
                          PlayerUIInfoCalculator playerUIInfoCalculator,
                          const GameControlInfoSource& gameControlInfoSource)
        : game_(gameDependencies), director_(gameSceneDirector),
          playerUIInfoCalculator_(std::move(playerUIInfoCalculator)), controlInfo_(gameControlInfoSource) {}

    void BindToView(ScoringRulesView* view);
    void Display();
    void UpdateCollectedRibbonsForPlayer(const PlayerId& playerId);

private:
    PerBadgeType<int> RibbonsOfPlayer(const PlayerId& playerId) const;

    // The references are not owned, so what they refer to must outlive the presenter.
    const GameDependencies& game_;
    GameSceneDirector& director_;
    PlayerUIInfoCalculator playerUIInfoCalculator_;
    const GameControlInfoSource& controlInfo_;
    // Null until BindToView, which must come before Display and UpdateCollectedRibbonsForPlayer.
    ScoringRulesView* view_ = nullptr;
};
