#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"

namespace KorvelUtilities::UIKit {

class UICollectionView;

/// Glides a collection view to an offset, in place of the scroll view's own inertia.
class UICollectionViewScrollAnimator {
public:
    explicit UICollectionViewScrollAnimator(UICollectionView& collectionView) : collectionView_(collectionView) {}

    void AnimateTo(Vec2 contentOffset);
    void StopAnimation() { std::exchange(tween_, {}).Kill(); }
    bool isAnimating() const { return tween_.isActive(); }

    /// In units a second.
    float scrollSpeed = 1000;
    float minimumSlowdownDuration = 0.6f;

    /// The glide stops this share of the view's size beyond either end, and the content springs back.
    float overflowPercentBeforeBumpingBack = 0.2f;

private:
    bool HasOverflowed(int axis) const;

    UICollectionView& collectionView_;
    Tween tween_;
};

} // namespace KorvelUtilities::UIKit
