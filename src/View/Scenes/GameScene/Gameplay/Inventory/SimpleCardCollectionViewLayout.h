#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/CommonLayouts/UniformUICollectionViewLayout.h"
#include "View/UIKit.h"

/// A row of cards that stand together in the middle of their view.
class SimpleCardCollectionViewLayout : public UniformUICollectionViewLayout {
public:
    static constexpr UIEdgeInsets defaultEdgeInsets{20, 20, 25, 10};
    static constexpr float cardSpacing = 10;

    void Prepare() override;

    /// The world position of a card that is added at that index, once the others have made room.
    Vec2 PositionForCardAfterAdding(int index) const;

private:
    UIEdgeInsets CalculateEdgeInsets(int numberOfCards) const;
};
