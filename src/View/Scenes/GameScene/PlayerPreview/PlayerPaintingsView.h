#pragma once

#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"

/// A player's three paintings side by side, as high as the view.
class PlayerPaintingsView : public UIView {
public:
    /// The size of a row of that height with `gaps` to spare, shrunk in proportion if it is wider than `maxWidth`.
    static Vec2 SizeToFit(float height, float gaps, float maxWidth);

    void Initialize() override;
    void SetUp(const std::vector<PaintingData>& paintingsData);

    Tween Fold();

    /// Hides the paintings now, and pops them out one after another.
    Tween Unfold();

    std::array<PaintingPreviewView*, GameConstants::numberOfPaintingsPerPlayer> paintingPreviews{};
};
