#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryCardCollectionView.h"

#include "View/Scenes/GameScene/Gameplay/Inventory/SimpleCardCollectionViewLayout.h"

namespace {

constexpr float fadeDuration = 0.2f;

} // namespace

void InventoryCardCollectionView::Initialize() {
    UIView::Initialize();
    collectionView_ = UIObject::Create<UICollectionView>(this, "Hand", size());
    collectionView_->SetScrollEnabled(false);
    collectionView_->SetClipContentOutOfViewport(false);
    collectionView_->dataSource = this;
    layout_ = collectionView_->SetLayout<SimpleCardCollectionViewLayout>();
    layout_->cellSize = cellSize();
    collectionView_->InvalidateLayout();
}

void InventoryCardCollectionView::SetUp(Cards items) {
    items_ = std::move(items);
    ResetInspirationTokensForLastInsertedCard();
    collectionView_->ReloadData();
}

void InventoryCardCollectionView::InsertCard(int index, Cards items, std::optional<int> inspirationTokens) {
    items_ = std::move(items);
    indexOfLastInsertedItem_ = index;
    inspirationTokensForLastInsertedItem_ = inspirationTokens;
    collectionView_->InsertItemAtIndex(index);
}

Tween InventoryCardCollectionView::DisplayCollection() {
    return Tweens::Fade(collectionView_->varnelGroup, 1, fadeDuration);
}

Tween InventoryCardCollectionView::HideCollection() {
    return Tweens::Fade(collectionView_->varnelGroup, 0, fadeDuration);
}

InventoryCollectionViewCell* InventoryCardCollectionView::CellAtIndex(int index) const {
    const auto& cells = collectionView_->cells();
    return index >= 0 && index < std::ssize(cells) ? static_cast<InventoryCollectionViewCell*>(cells[index]) : nullptr;
}

InventoryCollectionViewCell* InventoryCardCollectionView::LastItemInCollection() const {
    return CellAtIndex(static_cast<int>(items_.size()) - 1);
}

Vec2 InventoryCardCollectionView::cellSize() const {
    return ArtCardView::SizeForHeight(height() - SimpleCardCollectionViewLayout::defaultEdgeInsets.size().y);
}

Vec2 InventoryCardCollectionView::PositionForCardAfterAdding(int onIndex) const {
    return layout_->PositionForCardAfterAdding(onIndex);
}

int InventoryCardCollectionView::NumberOfItemsForCollectionView(UICollectionView* /*collectionView*/) {
    return static_cast<int>(items_.size());
}

UICollectionViewCell* InventoryCardCollectionView::CellForIndexInCollectionView(UICollectionView* collectionView,
                                                                                int index) {
    auto* cell = collectionView->DequeueReusableCell<InventoryCollectionViewCell>(index);
    cell->cardView->SetUp(items_.at(index),
                          index == indexOfLastInsertedItem_ ? inspirationTokensForLastInsertedItem_ : std::nullopt);
    cell->cardView->tapped().Subscribe(cell->disposables, [this, index] { cellTapped_.OnNext(index); });
    return cell;
}
