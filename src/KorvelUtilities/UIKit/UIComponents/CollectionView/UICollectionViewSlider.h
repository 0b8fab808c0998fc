#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"
#include "KorvelUtilities/UIKit/UIControls/UISlider.h"

namespace KorvelUtilities::UIKit {

/// A scroll bar for a collection view. Whichever of the two the user touched last leads, and the other follows.
class UICollectionViewSlider : public UISlider {
public:
    void Initialize() override;

    void AssignToCollectionView(UICollectionView* collectionView);

    /// Lies along the bottom of its parent or, for a vertical view, down the view's right edge.
    void LayOutOnCollectionView();

    /// The handle's share of the bar is the visible share of the content.
    void UpdateHandleSize();
    void MoveSliderToCollectionViewOffset();
    void MoveCollectionViewToSliderValue();

private:
    void UpdateHandleLayout() override;
    bool isHorizontal() const { return collectionView_->scrollAxis() == ScrollAxis::Horizontal; }

    Ref<UICollectionView> collectionView_;
    bool isSliderLeading_ = false;
    bool isFollowingView_ = false;
};

} // namespace KorvelUtilities::UIKit
