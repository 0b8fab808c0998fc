#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewCell.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardView.h"
#include "View/Scenes/UIControls/BasicButton.h"

/// One choice of the Scoring Card picker.
class ScoringCardsCollectionViewCell : public UICollectionViewCell {
public:
    void Initialize() override;
    void Release() override { disposables.Clear(); }

    /// None is the random card. The present choice is highlighted, and cannot be picked.
    void SetUp(const std::optional<ScoringCardId>& cardId, bool isPresentChoice);

    ScoringCardView* cardView = nullptr;
    BasicButton* overlayButton = nullptr;

    /// Lasts until the cell is reused.
    DisposeBag disposables;
};
