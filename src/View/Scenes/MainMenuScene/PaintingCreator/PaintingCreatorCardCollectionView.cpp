/*
 * Shows a list of Art Cards in a collection view and is itself the source of its data. SetUp
 * stores the list and reloads, upon which the collection asks back for the number of items and for
 * a cell by index. Both answers come from items_, so the list has to be in place before the
 * reload.
 */
#include "View/Scenes/MainMenuScene/PaintingCreator/PaintingCreatorCardCollectionView.h"

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/CommonLayouts/UniformUICollectionViewLayout.h"
#include "View/Scenes/MainMenuScene/PaintingCreator/DraggableCollectionViewCell.h"

void PaintingCreatorCardCollectionView::Initialize() {
    UIView::Initialize();
    collectionView = UIObject::Create<UICollectionView>(this, "Collection", size());
    collectionView->dataSource = this;

    auto* layout = collectionView->SetLayout<UniformUICollectionViewLayout>();
    layout->itemAnchor = ReferencePoint::TopLeft;
    layout->edgeInsets = {0, 0, 10, 20};
    // The cell takes the height that the insets leave, so they have to be set first.
    layout->cellSize = ArtCardView::SizeForHeight(height() - layout->edgeInsets.size().y);

    slider_ = UIObject::Create<UICollectionViewSlider>(this);
    slider_->AssignToCollectionView(collectionView);
}

void PaintingCreatorCardCollectionView::SetUp(std::vector<const ArtCardEntity*> items) {
    items_ = std::move(items);
    collectionView->ReloadData();
    // A new list starts at its beginning, wherever the old one was scrolled to.
    collectionView->SetContentOffset({}, /*animated=*/false);
    slider_->LayOutOnCollectionView();

    // The view's own lower edge is off the screen.
    AnchorTo(slider_, ReferencePoint::Bottom, {0, 6});
}

std::vector<CardSlotView*> PaintingCreatorCardCollectionView::AllCardSlotViews() const {
    std::vector<CardSlotView*> slots;
    for (UICollectionViewCell* cell : collectionView->cells()) {
        // The cast holds because CellForIndexInCollectionView hands out no other type of cell.
        slots.push_back(static_cast<DraggableCollectionViewCell*>(cell)->cardSlotView);
    }
    return slots;
}

int PaintingCreatorCardCollectionView::NumberOfItemsForCollectionView(UICollectionView* /*list*/) {
    return static_cast<int>(items_.size());
}

UICollectionViewCell* PaintingCreatorCardCollectionView::CellForIndexInCollectionView(UICollectionView* list,
                                                                                      int index) {
    auto* cell = list->DequeueReusableCell<DraggableCollectionViewCell>(index);
    // A reused cell may have shown another card, so position and card are both set each time. The
    // position carries the index into items_.
    cell->cardSlotView->SetUpAsInventorySlot(PositionData::HandArtCard(index));
    cell->cardSlotView->AddCard(items_.at(index));
    return cell;
}
