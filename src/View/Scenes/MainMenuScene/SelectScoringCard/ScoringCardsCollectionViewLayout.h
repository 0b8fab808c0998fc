#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/Calculators/UniformLinearLayoutCalculator.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/UICollectionViewLayout.h"
#include "View/UIKit.h"

/// A grid of Scoring Cards that fills its view's width, row by row from the top.
class ScoringCardsCollectionViewLayout : public UICollectionViewLayout {
public:
    void Prepare() override;
    Vec2 collectionViewContentSize() const override;
    UICollectionViewLayoutAttributes LayoutAttributesForItemAtIndex(int index) const override;

private:
    int cardsPerRow_ = VarnelSettings::hasExtraVerticalSpace() ? 3 : 2;
    UniformLinearLayoutCalculator columns_;
    UniformLinearLayoutCalculator rows_;
};
