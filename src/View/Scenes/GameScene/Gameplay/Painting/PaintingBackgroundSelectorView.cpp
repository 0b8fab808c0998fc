/*
 * Shows one background picture with an arrow in each lower corner. A tap changes nothing here:
 * backgroundRequested works out the neighbour's index from the one on show, and the picture
 * changes when UpdateBackgroundImage is called with an index. That call also stores the index,
 * from which the next tap is worked out.
 */
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingBackgroundSelectorView.h"

#include "Bundle/Images/Controls.h"
#include "Bundle/Images/Gameplay.h"
#include "Bundle/Images/Icons.h"
#include "GameModel/Domain/GameConstants.h"
#include "View/Scenes/UIControls/BasicButton.h"

Vec2 PaintingBackgroundSelectorView::defaultSize() {
    return VarnelSettings::hasExtraVerticalSpace() ? Vec2(147.35, 252.08) : Vec2(166, 284);
}

void PaintingBackgroundSelectorView::Initialize() {
    UIView::Initialize();
    backgroundArtImage_ = UIObject::CreateImage(this, "Background Image", Color::white, size());
    leftArrowButton = CreateArrow("Previous Background", ReferencePoint::BottomLeft, 180);
    rightArrowButton = CreateArrow("Next Background", ReferencePoint::BottomRight, 0);
}

BasicButton* PaintingBackgroundSelectorView::CreateArrow(std::string name, ReferencePoint corner, float rotation) {
    auto* face =
        UIObject::CreateImage(this, std::move(name), BundleAssets::Image::Controls::changeBackgroundButtonBg, {56, 48});
    AnchorTo(face, corner);

    auto* icon = UIObject::CreateImage(face, "Arrow", BundleAssets::Image::Icons::arrowIcon, {14.23, 23});
    // The icon lies over the face that carries the button, so it must let taps through.
    icon->isHitTarget = false;
    icon->node().rotation = rotation;
    return face->node().AddComponent<BasicButton>();
}

void PaintingBackgroundSelectorView::UpdateBackgroundImage(int backgroundIndex) {
    backgroundIndex_ = backgroundIndex;
    SetPicture(backgroundArtImage_, BundleAssets::Image::Gameplay::PaintingBackgroundForIndex(backgroundIndex));
}

Observable<int> PaintingBackgroundSelectorView::leftArrowButtonTapped() const {
    // The index is read at the moment of the tap, not when this is called, so one subscription
    // keeps up with later changes. The lambda holds this, so the view must outlive the
    // subscription.
    return leftArrowButton->tapped().Select([this] { return backgroundIndex_; });
}

Observable<int> PaintingBackgroundSelectorView::rightArrowButtonTapped() const {
    return rightArrowButton->tapped().Select([this] { return backgroundIndex_; });
}

Observable<int> PaintingBackgroundSelectorView::backgroundRequested() const {
    // Indices run from 1. With five backgrounds, previous turns 1 into 5, and next turns 4 into 4
    // % 5 + 1 = 5 and 5 into 5 % 5 + 1 = 1.
    const auto previous = [](int index) { return index > 1 ? index - 1 : GameConstants::numberOfPaintingBackgrounds; };
    const auto next = [](int index) { return index % GameConstants::numberOfPaintingBackgrounds + 1; };
    return leftArrowButtonTapped().Select(previous).MergeWith(rightArrowButtonTapped().Select(next));
}
