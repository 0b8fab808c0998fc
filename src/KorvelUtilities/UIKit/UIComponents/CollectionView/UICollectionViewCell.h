#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/UICollectionViewLayoutAttributes.h"
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIView.h"

namespace KorvelUtilities::UIKit {

/// The base of every cell. A reused cell keeps its content until the data source fills it again.
class UICollectionViewCell : public UIView {
public:
    static constexpr float layoutAnimationDuration = 0.3f;

    virtual void ApplyLayoutAttributes(const UICollectionViewLayoutAttributes& attributes, bool animated);

    /// The cell is going back to its pool.
    virtual void Release() {}

private:
    Tween layoutAnimation_;
};

} // namespace KorvelUtilities::UIKit
