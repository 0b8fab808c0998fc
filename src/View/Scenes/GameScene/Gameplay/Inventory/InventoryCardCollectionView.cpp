/*
 * Shows a hand by acting as the data source of a scrolling row. The items are replaced first and
 * the row is then told to reload or insert, whereupon it asks back for the count and the cells.
 * Taps return from the cells as indices into the hand.
 */
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryCardCollectionView.h"

#include "View/Scenes/GameScene/Gameplay/Inventory/SimpleCardCollectionView.h"

namespace {

constexpr float fadeDuration = 0.2f;

} // namespace

void InventoryCardCollectionView::Initialize() {
    UIView::Initialize();
    collectionView_ = UIObject::Create<SimpleCardCollectionView>(this, "Hand", size());
    collectionView_->dataSource = this;
    collectionView_->SetUp(cellSize());
}

// Unlike UpdateInventory, also scrolls back to the start, as suits another player's hand.
void InventoryCardCollectionView::SetUp(Cards items) {
    UpdateInventory(std::move(items));
    collectionView_->SetContentOffset({}, /*animated=*/false);
}

void InventoryCardCollectionView::UpdateInventory(Cards items) {
    items_ = std::move(items);
    // Cleared before the reload, or the cell at the last inserted index would show the old tokens
    // again.
    ResetInspirationTokensForLastInsertedCard();
    collectionView_->ReloadData();
}

void InventoryCardCollectionView::EnableScroll(bool enable) {
    collectionView_->SetScrollEnabled(enable);
}

// `items` must already contain the new card at `index`. All three fields are set before the
// insertion, since the row builds the new cell from them.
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
    // An empty hand gives index -1, for which CellAtIndex returns null.
    return CellAtIndex(static_cast<int>(items_.size()) - 1);
}

InventoryCollectionViewCell* InventoryCardCollectionView::CellForCardEntity(const ArtCardEntity* cardEntity) const {
    // Compares pointers, so an equal card held in another object isn't found.
    const auto item = std::ranges::find(items_, cardEntity);
    return item == items_.end() ? nullptr : CellAtIndex(static_cast<int>(item - items_.begin()));
}

// The insets come off the height first, so a card fills what is left of the row and its width
// follows.
Vec2 InventoryCardCollectionView::cellSize() const {
    return ArtCardView::SizeForHeight(height() - SimpleCardCollectionViewLayout::defaultEdgeInsets.size().y);
}

Vec2 InventoryCardCollectionView::PositionForCardAfterAdding(int onIndex) const {
    return collectionView_->cardLayout->PositionForCardAfterAdding(onIndex);
}

int InventoryCardCollectionView::NumberOfItemsForCollectionView(UICollectionView* /*collectionView*/) {
    return static_cast<int>(items_.size());
}

UICollectionViewCell* InventoryCardCollectionView::CellForIndexInCollectionView(UICollectionView* collectionView,
                                                                                int index) {
    auto* cell = collectionView->DequeueReusableCell<InventoryCollectionViewCell>(index);
    cell->cardView->SetUp(items_.at(index),
                          index == indexOfLastInsertedItem_ ? inspirationTokensForLastInsertedItem_ : std::nullopt);
    // The subscription belongs to the cell's present use. Without clearing it on release, a reused
    // cell would also report its former index.
    cell->tapped().Subscribe(cell->disposables, [this, index] { cellTapped_.OnNext(index); });
    return cell;
}
