#pragma once

#include "View/Scenes/GameScene/Gameplay/Painting/Creator/CardDragController.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"
#include "View/UICalculators/PaintingDataCalculator.h"
#include "View/UICalculators/PlayerUIInfoCalculator.h"

class GameSceneDirector;

/// Writes what the presented player does in the creator into their painting in progress, and finishes it.
class PaintingCreatorPresenter {
public:
    PaintingCreatorPresenter(GameDependencies& gameDependencies, GameSceneDirector& gameSceneDirector,
                             PaintingDataCalculator paintingDataCalculator,
                             PlayerUIInfoCalculator playerUIInfoCalculator);

    /// The presented player must have a painting left to make.
    void BindToScreen(PaintingCreatorScreen* screen);

    /// Lets the cards be tapped and dragged. Call it once the scoring rules have their presenter too.
    void StartInteraction();

    // Whether the cards answer. Stopping puts back the one that is being dragged.
    void StartResponding() { cards_->CaptureCardsForDragging(true); }
    void StopResponding() { cards_->CaptureCardsForDragging(false); }

private:
    PaintingState painting() const;
    PaintingData paintingData() const;
    PerBadgeType<int> playerBadgesPerType() const;
    PaintingCreatorScreen::FinishPaintingExplanation finishPaintingExplanation() const;
    bool canFinishPainting() const;
    bool CanTryOut(const PaintingCards& cards) const;

    void HandleInput();
    void DisplayProspects();
    void OnCardSettled(const PaintingCards& cards);
    void ChangeBackground(int backgroundIndex);
    void FinishPainting();

    GameDependencies& game_;
    GameSceneDirector& director_;
    PaintingDataCalculator paintingDataCalculator_;
    PlayerUIInfoCalculator playerUIInfoCalculator_;
    PaintingCreatorScreen* screen_ = nullptr;
    std::optional<CardDragController> cards_;

    // Fixed at binding: a card that lands late must not reach the next player or the next painting.
    PlayerId playerId_;
    int paintingIndex_ = 0;
};
