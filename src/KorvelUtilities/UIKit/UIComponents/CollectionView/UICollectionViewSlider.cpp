/*
 * Ties a slider and a collection view together in both directions. Offset changes move the handle
 * and slider changes glide the view, while two flags keep the one from echoing the other.
 * `AssignToCollectionView` has to follow `Initialize` and come before the layout and sync methods,
 * which all read the assigned view.
 */
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewSlider.h"

#include "KorvelUtilities/UIKit/Layout/NodeLayoutExtensions.h"

#include <algorithm>

namespace KorvelUtilities::UIKit {

void UICollectionViewSlider::Initialize() {
    UISlider::Initialize();
    handleImage->color = Color::white.WithAlpha(0.3f);
    progressBackgroundImage->color = Color::white.WithAlpha(0.3f);
    progressFillImage->color = Color::clear;
}

void UICollectionViewSlider::AssignToCollectionView(UICollectionView* collectionView) {
    collectionView_ = collectionView;
    // `StartWith` sizes the handle on subscribing, without waiting for a layout. Later layouts
    // that leave the content size alone are dropped.
    collectionView->layoutUpdated()
        .StartWith({})
        .Select([collectionView] { return collectionView->contentSize(); })
        .DistinctUntilChanged()
        .Subscribe(this, [this] { UpdateHandleSize(); });

    // Until the user scrolls the view itself, offsets from a glide that the slider started are
    // ignored; otherwise they would pull the handle back to where the glide has got to.
    collectionView->userScrollBegan().Subscribe(this, [this] { isSliderLeading_ = false; });
    collectionView->contentOffsetChanged().Subscribe(this, [this] {
        if (!isSliderLeading_) {
            MoveSliderToCollectionViewOffset();
        }
    });

    ObservePointer(this, Platform::PointerAction::Down).Subscribe(this, [this] {
        isSliderLeading_ = true;
        MoveCollectionViewToSliderValue();
    });

    // A change that only mirrors the view must not be sent back: it would cut the view's own glide short.
    valueChanged().Where([this] { return !isFollowingView_; }).Subscribe(this, [this] {
        MoveCollectionViewToSliderValue();
    });
}

void UICollectionViewSlider::LayOutOnCollectionView() {
    // The bar is laid out lying down even for a vertical view, so its width takes the view's
    // height and the rotation below stands it up.
    SetSize(this, isHorizontal() ? collectionView_->width() : collectionView_->height(), progressHeight());
    if (isHorizontal()) {
        AnchorTo(this, ReferencePoint::Bottom, {}, /*adjustPivot=*/true);
    } else {
        SetPivot(this, ReferencePoint::Top);
        SetOffset(this, ReferencePoint::Top, ReferencePoint::Right, collectionView_);
        node().rotation = -90;
    }
    // Needs the width set above, as the handle is a share of it.
    UpdateHandleSize();
    UpdateLayout();
}

void UICollectionViewSlider::UpdateHandleSize() {
    const int axis = static_cast<int>(collectionView_->scrollAxis());
    const float viewLength = collectionView_->size()[axis];
    const float contentLength = collectionView_->contentSize()[axis];
    // A view of 400 over content of 1600 gives a quarter of the bar; content that fits gives all
    // of it. The comparison with 0 also keeps an empty content from being divided by.
    SetHandleWidth(width() * (contentLength > std::max(viewLength, 0.f) ? viewLength / contentLength : 1));
}

void UICollectionViewSlider::MoveSliderToCollectionViewOffset() {
    const Vec2 offset = collectionView_->normalizedContentOffset();
    isFollowingView_ = true;
    // A vertical offset counts from the bottom but the bar from the top, so 0.25 becomes 0.75.
    SetValue(isHorizontal() ? offset.x : 1 - offset.y);
    isFollowingView_ = false;
}

void UICollectionViewSlider::MoveCollectionViewToSliderValue() {
    const Vec2 offset = collectionView_->normalizedContentOffset();
    const Vec2 target = isHorizontal() ? Vec2(value(), offset.y) : Vec2(offset.x, 1 - value());
    collectionView_->SetNormalizedContentOffset(target, /*animated=*/true);
}

void UICollectionViewSlider::UpdateHandleLayout() {
    // The handle hangs from its left edge, so its travel is shortened by its own width: a handle
    // of 100 on a bar of 400 travels 300 and ends flush with the bar.
    SetSize(handleSlideArea, width() - handleWidth(), height());
    AnchorTo(handleSlideArea, ReferencePoint::Left);
    SetWidth(handleImage, handleWidth());
    SetPivot(handleImage, ReferencePoint::Left);
    SetAnchoredPosition(handleImage, {});
}

} // namespace KorvelUtilities::UIKit
