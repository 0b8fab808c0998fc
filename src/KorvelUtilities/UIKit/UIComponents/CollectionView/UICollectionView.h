#pragma once

#include "KorvelUtilities/Optimization/ObjectPool.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/UICollectionViewLayout.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewCell.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewScrollAnimator.h"
#include "KorvelUtilities/UIKit/UIControls/GraphicRaycastTarget.h"
#include "KorvelUtilities/UIKit/UIControls/KVScrollRect.h"
#include "KorvelUtilities/UIKit/UIUtilities/UIObject.h"
#include "Platform/Scene/Mask.h"

#include <map>
#include <stdexcept>
#include <typeindex>

namespace KorvelUtilities::UIKit {

/// The values are the axes' indices in a `Vec2`.
enum class ScrollAxis { Horizontal, Vertical };

class DataSourceMissingException : public std::logic_error {
public:
    DataSourceMissingException() : std::logic_error("The collection view has no data source.") {}
};

class ICollectionViewDataSource {
public:
    virtual ~ICollectionViewDataSource() = default;

    virtual int NumberOfItemsForCollectionView(UICollectionView* collectionView) = 0;

    /// Takes the cell from `DequeueReusableCell` and fills it.
    virtual UICollectionViewCell* CellForIndexInCollectionView(UICollectionView* collectionView, int index) = 0;
};

/// A list that scrolls along one axis. A data source fills its cells and a layout places them. Every item has a live
/// cell; cells are reused from one reload to the next.
class UICollectionView : public UIView {
public:
    static constexpr float defaultDragSensitivity = 0.33f;

    void Initialize() override;

    /// Replaces the layout, which is uniform at first.
    template <std::derived_from<UICollectionViewLayout> T, class... Arguments>
    T* SetLayout(Arguments&&... arguments) {
        layout_ = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        layout_->collectionView = this;
        return static_cast<T*>(layout_.get());
    }

    UICollectionViewLayout* layout() const { return layout_.get(); }

    // The items

    void ReloadData();

    /// For when only sizes have changed.
    void InvalidateLayout();
    void UpdateLayout();
    Observable<Unit> layoutUpdated() const { return layoutUpdated_; }

    /// By item index.
    const std::vector<UICollectionViewCell*>& cells() const { return cells_; }

    template <std::derived_from<UICollectionViewCell> T>
    T* DequeueReusableCell(int index) {
        UICollectionViewCell* cell = poolsByCellType_[typeid(T)].TakeItemOrCreateNew([&] {
            const Vec2 cellSize = layout_->LayoutAttributesForItemAtIndex(index).size;
            return AnchorNewCell(UIObject::Create<T>(contentView, "Cell " + std::to_string(index), cellSize));
        });
        cell->SetActive(true);
        return static_cast<T*>(cell);
    }

    // These animate a change that the data source already shows, and mute the view meanwhile.
    void InsertItemAtIndex(int index);
    void RemoveItemAtIndex(int index);

    // Scrolling. Offsets count from the left and from the bottom.

    ScrollAxis scrollAxis() const { return scrollRect->horizontal ? ScrollAxis::Horizontal : ScrollAxis::Vertical; }
    void SetScrollAxis(ScrollAxis axis);
    bool scrollEnabled() const { return scrollRect->isEnabled; }
    void SetScrollEnabled(bool isEnabled);
    bool clipContentOutOfViewport() const { return mask->isEnabled; }
    void SetClipContentOutOfViewport(bool clips) { mask->isEnabled = clips; }

    Vec2 contentSize() const { return contentView->size(); }

    /// How far the content can move; not positive when it fits.
    Vec2 scrollAreaSize() const { return contentSize() - mask->size(); }
    Vec2 normalizedContentOffset() const { return scrollRect->normalizedPosition(); }
    Vec2 contentOffset() const { return DenormalizeOffset(normalizedContentOffset()); }
    Vec2 NormalizeOffset(Vec2 offset) const;
    Vec2 DenormalizeOffset(Vec2 normalizedOffset) const { return normalizedOffset * scrollAreaSize(); }

    void SetContentOffset(Vec2 offset, bool animated);
    void SetNormalizedContentOffset(Vec2 normalizedOffset, bool animated);
    void ScrollToItemAtIndex(int index, bool animated, ReferencePoint alignment = ReferencePoint::Center);

    Observable<Unit> contentOffsetChanged() const { return contentOffsetChanged_; }

    /// A drag began or the wheel turned.
    Observable<Unit> userScrollBegan() const;

    /// Not owned. It must last as long as the view: normally it is the view's parent or its screen.
    ICollectionViewDataSource* dataSource = nullptr;

    /// How many seconds of the release velocity a fling adds.
    float dragSensitivity = defaultDragSensitivity;

    UICollectionViewScrollAnimator scrollAnimator{*this};
    KVScrollRect* scrollRect = nullptr;
    Platform::Mask* mask = nullptr;
    GraphicRaycastTarget* backgroundRaycastTarget = nullptr;
    UIElement* contentView = nullptr;

private:
    void CreateScrollView();
    void PrepareLayout();
    UICollectionViewCell* AnchorNewCell(UICollectionViewCell* cell) const;
    void ReleaseCell(UICollectionViewCell* cell);
    std::vector<UICollectionViewLayoutAttributes> AttributesOfCells() const;
    void OrderCellsByDepth(std::vector<UICollectionViewLayoutAttributes> attributes) const;
    void AnimateChangeThenReload(const UICollectionViewCell* fadingCell);
    void OnContentOffsetChanged();
    void FlingAfterDrag();

    std::unique_ptr<UICollectionViewLayout> layout_;
    std::vector<UICollectionViewCell*> cells_;
    std::map<std::type_index, Optimization::ObjectPool<UICollectionViewCell*>> poolsByCellType_;
    Tween changeAnimation_;
    Subject<> contentOffsetChanged_;
    Subject<> layoutUpdated_;
};

} // namespace KorvelUtilities::UIKit
