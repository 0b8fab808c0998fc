#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/SimpleCardCollectionViewLayout.h"

/// A list of equal cards in one row, which may reach beyond its edges.
class SimpleCardCollectionView : public UICollectionView {
public:
    void Initialize() override {
        UICollectionView::Initialize();
        SetClipContentOutOfViewport(false);
        cardLayout = SetLayout<SimpleCardCollectionViewLayout>();
        cardLayout->snap = true;
    }

    void SetUp(Vec2 cellSize) {
        cardLayout->cellSize = cellSize;
        InvalidateLayout();
    }

    SimpleCardCollectionViewLayout* cardLayout = nullptr;
};
