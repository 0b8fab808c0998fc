/*
 * Tweens a collection view's content offset to a target, reading and writing it through the view
 * itself. A new glide replaces the one under way, and each update checks whether the content has
 * run too far past an end.
 */
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewScrollAnimator.h"

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"
#include "Platform/Tweens/Tweens.h"

#include <algorithm>

namespace KorvelUtilities::UIKit {

void UICollectionViewScrollAnimator::AnimateTo(Vec2 contentOffset) {
    StopAnimation();
    const int axis = static_cast<int>(collectionView_.scrollAxis());
    const float distance = std::abs((contentOffset - collectionView_.contentOffset())[axis]);
    const auto get = [this] { return collectionView_.contentOffset(); };
    const auto set = [this](Vec2 offset) { collectionView_.SetContentOffset(offset, /*animated=*/false); };
    // At the default speed, 1500 units take 1.5 seconds, while 300 would take 0.3 and are raised
    // to 0.6.
    const float duration = std::max(minimumSlowdownDuration, distance / scrollSpeed);

    tween_ = Platform::Tweens::To(collectionView_, get, set, contentOffset, duration);
    tween_.SetEase(Platform::Ease::OutExpo).SetTarget(collectionView_.scrollRect).OnUpdate([this, axis] {
        if (HasOverflowed(axis)) {
            StopAnimation();
        }
    });
}

bool UICollectionViewScrollAnimator::HasOverflowed(int axis) const {
    const float margin = overflowPercentBeforeBumpingBack * collectionView_.size()[axis];
    const float offset = collectionView_.contentOffset()[axis];
    // With a view 500 long and content 1200 long, the margin is 100 and the scroll area 700, so
    // the glide stops below -100 or from 800 up.
    return offset < -margin || offset >= collectionView_.scrollAreaSize()[axis] + margin;
}

} // namespace KorvelUtilities::UIKit
