#pragma once

#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"

class ArtCardView;
class OpponentCreatePaintingAnimationPresenter;

/// Shows an opponent's three cards fusing into a painting, which then flies to that player's chip.
class OpponentCreatePaintingAnimationScreen : public UIScreen {
public:
    /// The painting has all three cards.
    void SetUp(const PaintingData& paintingData, const PlayerId& playerId);
    Tween CompletePaintingAnimation();

    OpponentCreatePaintingAnimationPresenter* presenter = nullptr;
    PaintingPreviewView* paintingPreviewView = nullptr;

private:
    void AssembleView() override;

    PlayerId playerId_;
    Image* backgroundImage_ = nullptr;

    /// From the bottom layer, on the left.
    std::array<ArtCardView*, GameConstants::numberOfCardsInPainting> artCardViews_{};
};
