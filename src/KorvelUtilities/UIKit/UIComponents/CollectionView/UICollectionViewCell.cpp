/*
 * Puts a cell at the size, centre, scale and opacity that the layout worked out for it, either at
 * once or through one sequence of four tweens.
 */
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewCell.h"

#include "Platform/Tweens/Tweens.h"

namespace KorvelUtilities::UIKit {

void UICollectionViewCell::ApplyLayoutAttributes(const UICollectionViewLayoutAttributes& attributes, bool animated) {
    namespace Tweens = Platform::Tweens;

    // Stops the earlier sequence in both branches, since one still running would go on overwriting
    // the values set below. The exchange also empties the field, so a finished handle is not kept
    // after an unanimated call.
    std::exchange(layoutAnimation_, {}).Kill();
    if (animated) {
        layoutAnimation_ = Sequence(this)
                               .Append(Tweens::Resize(this, attributes.size, layoutAnimationDuration))
                               .Join(Tweens::MoveAnchored(this, attributes.center, layoutAnimationDuration))
                               .Join(Tweens::Scale(this, attributes.scale, layoutAnimationDuration))
                               .Join(Tweens::Fade(varnelGroup, attributes.alpha, layoutAnimationDuration))
                               .SetTarget(this);
        return;
    }
    node().sizeDelta = attributes.size;
    node().anchoredPosition = attributes.center;
    node().scale = attributes.scale;
    varnelGroup->alpha = attributes.alpha;
}

} // namespace KorvelUtilities::UIKit
