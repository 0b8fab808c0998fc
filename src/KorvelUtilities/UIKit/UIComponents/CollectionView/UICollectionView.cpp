/*
 * Shows a data source's items as pooled cells placed by a replaceable layout. ReloadData prepares
 * the layout, fetches the cells and applies their attributes; each scroll then repeats only the
 * last step. Inserting or removing an item animates the existing cells first and ends in a full
 * reload. The cell at position i of cells_ stands for item i, and the layout methods rely on that.
 */
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"

#include "KorvelUtilities/UIKit/Layout/NodeLayoutExtensions.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/CommonLayouts/UniformUICollectionViewLayout.h"
#include "Platform/Scene/DrawingLayer.h"
#include "Platform/Tweens/Tweens.h"

#include <algorithm>

namespace KorvelUtilities::UIKit {

using Platform::PointerAction;

namespace {

constexpr float cellFadeDuration = 0.2f;

} // namespace

// The scroll view comes first, because setting the axis and subscribing both use scrollRect.
void UICollectionView::Initialize() {
    UIView::Initialize();
    CreateScrollView();
    SetScrollAxis(ScrollAxis::Horizontal);
    SetLayout<UniformUICollectionViewLayout>();

    scrollRect->valueChanged().Subscribe(this, [this] { OnContentOffsetChanged(); });
    // A scroll by the user takes over from a running animation.
    userScrollBegan().Subscribe(this, [this] { scrollAnimator.StopAnimation(); });
    ObservePointer(scrollRect, PointerAction::EndDrag).Subscribe(this, [this] { FlingAfterDrag(); });
}

// Builds ScrollView, then Viewport with the mask, then Content, each the parent of the next. The
// scroll rect is added last, as it needs the other two.
void UICollectionView::CreateScrollView() {
    backgroundRaycastTarget = UIObject::CreateWithComponent<GraphicRaycastTarget>(this, "ScrollView");
    Node& scrollView = backgroundRaycastTarget->node();
    scrollView.AddComponent<Platform::DrawingLayer>();
    AnchorToStretchInParent(scrollView);

    mask = UIObject::CreateWithComponent<Platform::Mask>(scrollView, "Viewport");
    AnchorToStretchInParent(mask);

    contentView = UIObject::Create(mask, "Content");
    AnchorTo(contentView, ReferencePoint::TopLeft, {}, /*adjustPivot=*/true);

    scrollRect = scrollView.AddComponent<KVScrollRect>();
    scrollRect->elasticity = 0.13f;
    scrollRect->viewport = &mask->node();
    scrollRect->content = &contentView->node();
}

void UICollectionView::ReloadData() {
    // Throws without a data source, before any cell is released, so the old cells survive.
    PrepareLayout();

    // Last first, so that the pool hands each item the cell it had.
    for (; !cells_.empty(); cells_.pop_back()) {
        ReleaseCell(cells_.back());
    }
    const int count = layout_->numberOfItems();
    for (int index = 0; index < count; ++index) {
        cells_.push_back(dataSource->CellForIndexInCollectionView(this, index));
    }
    UpdateLayout();
}

void UICollectionView::PrepareLayout() {
    if (!dataSource) {
        throw DataSourceMissingException();
    }
    layout_->Prepare();
}

// Keeps the current cells and fetches none, so it suits changed layout settings but not changed
// data.
void UICollectionView::InvalidateLayout() {
    layout_->Prepare();
    UpdateLayout();
}

// Runs on each scroll too, since a layout may depend on the content offset. It does not call
// Prepare.
void UICollectionView::UpdateLayout() {
    SetSize(contentView, layout_->collectionViewContentSize());
    const auto attributes = AttributesOfCells();
    for (const auto& item : attributes) {
        cells_.at(item.index)->ApplyLayoutAttributes(item, /*animated=*/false);
    }
    OrderCellsByDepth(attributes);
    layoutUpdated_.OnNext();
}

std::vector<UICollectionViewLayoutAttributes> UICollectionView::AttributesOfCells() const {
    // Between a change of the data and its reload, there may be cells without an item.
    const int count = std::min(static_cast<int>(cells_.size()), layout_->numberOfItems());
    std::vector<UICollectionViewLayoutAttributes> attributes;
    attributes.reserve(count);
    for (int index = 0; index < count; ++index) {
        attributes.push_back(layout_->LayoutAttributesForItemAtIndex(index));
    }
    return attributes;
}

// Takes a copy to sort. Later siblings are drawn on top, so the order is walked backwards: depths
// 0.4, 0, 0.4 sort to items 1, 0, 2 and give item 2 position 0, item 0 position 1 and item 1
// position 2.
void UICollectionView::OrderCellsByDepth(std::vector<UICollectionViewLayoutAttributes> attributes) const {
    std::ranges::stable_sort(attributes, {}, &UICollectionViewLayoutAttributes::depth);
    int position = 0;
    for (auto item = attributes.rbegin(); item != attributes.rend(); ++item) {
        cells_.at(item->index)->node().SetSiblingIndex(position++);
    }
}

UICollectionViewCell* UICollectionView::AnchorNewCell(UICollectionViewCell* cell) const {
    // Layouts measure centres from itemAnchor, so the cell must be anchored to the same point.
    AnchorTo(cell, layout_->itemAnchor);
    return cell;
}

void UICollectionView::ReleaseCell(UICollectionViewCell* cell) {
    cell->SetActive(false);
    cell->Release();
    // Pools are kept by the cell's concrete type, and the first release of a type creates its
    // pool.
    poolsByCellType_[typeid(*cell)].ReleaseItem(cell);
}

// The data source must already contain the new item, as both its attributes and its cell are
// requested here.
void UICollectionView::InsertItemAtIndex(int index) {
    PrepareLayout();
    const auto attributes = layout_->LayoutAttributesForItemAtIndex(index);
    UICollectionViewCell* cell = dataSource->CellForIndexInCollectionView(this, index);
    cells_.insert(cells_.begin() + std::clamp(index, 0, static_cast<int>(cells_.size())), cell);

    cell->ApplyLayoutAttributes(attributes, /*animated=*/false);
    // Set after the attributes, which carry an alpha of their own; the fade then ends at that
    // value.
    cell->varnelGroup->alpha = 0;
    Platform::Tweens::Fade(cell->varnelGroup, attributes.alpha, cellFadeDuration);
    AnimateChangeThenReload(cell);
}

// The data source must already have dropped the item, so that the remaining cells match the new
// indices.
void UICollectionView::RemoveItemAtIndex(int index) {
    PrepareLayout();
    UICollectionViewCell* cell = cells_.at(index);
    cells_.erase(cells_.begin() + index);

    // The cell has left cells_, so a reload no longer releases it; the end of the fade does.
    Platform::Tweens::Fade(cell->varnelGroup, 0, cellFadeDuration).OnComplete([this, cell] { ReleaseCell(cell); });
    AnimateChangeThenReload(cell);
}

void UICollectionView::AnimateChangeThenReload(const UICollectionViewCell* fadingCell) {
    const auto attributes = AttributesOfCells();
    OrderCellsByDepth(attributes);
    for (const auto& item : attributes) {
        // An inserted cell is already in its place and only fades in. A removed one is not in the
        // list, so this never matches it.
        if (cells_.at(item.index) != fadingCell) {
            cells_.at(item.index)->ApplyLayoutAttributes(item, /*animated=*/true);
        }
    }

    // Only the last of several changes in a row reloads.
    changeAnimation_.Kill();
    varnelGroup->interactable = false;
    changeAnimation_ =
        Sequence(this).AppendInterval(UICollectionViewCell::layoutAnimationDuration).AppendCallback([this] {
            // Input comes back before the reload, so it is restored even if the reload throws.
            varnelGroup->interactable = true;
            ReloadData();
        });
}

void UICollectionView::SetScrollAxis(ScrollAxis axis) {
    scrollRect->horizontal = axis == ScrollAxis::Horizontal;
    scrollRect->vertical = axis == ScrollAxis::Vertical;
}

void UICollectionView::SetScrollEnabled(bool isEnabled) {
    scrollRect->isEnabled = isEnabled;
    // The background is switched too, so that it takes no pointer hits while scrolling is off.
    backgroundRaycastTarget->isEnabled = isEnabled;
}

Vec2 UICollectionView::NormalizeOffset(Vec2 offset) const {
    // A scroll area of almost zero, as when the content just fits, yields 0 instead of a division
    // by zero. An offset of 150 in an area of 600 yields 0.25.
    const auto share = [](float part, float whole) { return std::abs(whole) < 1e-6f ? 0 : part / whole; };
    const Vec2 area = scrollAreaSize();
    return {share(offset.x, area.x), share(offset.y, area.y)};
}

void UICollectionView::SetContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        scrollAnimator.AnimateTo(offset);
        return;
    }
    const Vec2 previous = contentOffset();
    scrollRect->SetNormalizedPosition(NormalizeOffset(offset));

    // An enabled, active scroll rect reports the move through valueChanged. Otherwise the handler
    // is called here, and only if the offset really changed, so that a move is not handled twice.
    const bool scrollViewReports = scrollRect->isEnabled && scrollRect->node().isActiveInHierarchy();
    if (!scrollViewReports && (contentOffset() - previous).length() >= 1e-5f) {
        OnContentOffsetChanged();
    }
}

void UICollectionView::SetNormalizedContentOffset(Vec2 normalizedOffset, bool animated) {
    SetContentOffset(DenormalizeOffset(normalizedOffset), animated);
}

void UICollectionView::ScrollToItemAtIndex(int index, bool animated, ReferencePoint alignment) {
    const auto item = layout_->LayoutAttributesForItemAtIndex(index);
    const Vec2 point = NormalizedPosition(alignment);
    // Puts the chosen point of the item on the same point of the view. With centre 380, width 100
    // and a view of 400, centre alignment gives 180 and left alignment 330.
    SetContentOffset(item.scrollOffset + item.size * (point - Vec2(0.5, 0.5)) - point * size(), animated);
}

Observable<Unit> UICollectionView::userScrollBegan() const {
    return ObservePointer(scrollRect, PointerAction::BeginDrag).AsUnit().MergeWith(scrollRect->wheelTurned());
}

void UICollectionView::OnContentOffsetChanged() {
    UpdateLayout();
    contentOffsetChanged_.OnNext();
}

void UICollectionView::FlingAfterDrag() {
    // Used as an index into Vec2, so the enum's values must be 0 for horizontal and 1 for
    // vertical.
    const int axis = static_cast<int>(scrollAxis());
    const float range = scrollAreaSize()[axis];
    Vec2 proposed = contentOffset();

    // Beyond either end, the scroll view's own spring brings the content back.
    if (!scrollEnabled() || range <= 0 || proposed[axis] < 0 || proposed[axis] > range) {
        return;
    }
    // Velocity is that of the content, which moves against the offset, hence the minus. From 300,
    // a velocity of -500 with a sensitivity of 0.1 proposes 350. The layout may then snap that.
    proposed[axis] = std::clamp(proposed[axis] - scrollRect->velocity()[axis] * dragSensitivity, 0.f, range);
    scrollAnimator.AnimateTo(layout_->TargetContentOffsetForProposedContentOffset(proposed));
}

} // namespace KorvelUtilities::UIKit
