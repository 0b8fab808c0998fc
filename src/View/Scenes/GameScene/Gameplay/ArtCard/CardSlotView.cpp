/*
 * Holds at most one draggable card, taken from the pool when a card is added and released when it
 * is removed or replaced. A painting slot also has a layer indicator, which shows only while the
 * slot is empty.
 */
#include "View/Scenes/GameScene/Gameplay/ArtCard/CardSlotView.h"

#include "Bundle/Images/Gameplay.h"
#include "Bundle/Images/Icons.h"

#include <utility>

void CardSlotView::Initialize() {
    UIView::Initialize();
    backgroundImage = UIObject::CreateImage(this, "Background", BundleAssets::Image::Gameplay::cardSlotBackground);
    AnchorToStretchInParent(backgroundImage);
    slotIndicatorImage = UIObject::CreateImage(this, "Slot indicator", Color::white, {54, 54});
    slotIndicatorImage->SetActive(false);
}

// The position must have a painting order, since `value()` throws without one.
void CardSlotView::SetUpAsPaintingSlot(const PositionData& position) {
    positionData = position;
    SetPicture(slotIndicatorImage,
               BundleAssets::Image::Icons::SlotIndicatorImageForPosition(position.paintingOrder.value()));
    slotIndicatorImage->SetActive(true);
}

void CardSlotView::AddCard(const ArtCardEntity* cardEntity) {
    if (!cardEntity) {
        return;
    }
    RemoveCard();
    cardView = Pool::Take<DraggableArtCardView>();
    SetUIParent(cardView, this);
    // The card takes the slot's layout before `SetUp`, which arranges it for the size it has then.
    MatchLayout(cardView, this);
    cardView->SetUp(cardEntity, /*isInteractable=*/true);
    cardView->parentSlot = this;
    cardView->SetActive(true);

    // It would show through the card, as if it were part of the picture.
    slotIndicatorImage->isEnabled = false;
}

void CardSlotView::RemoveCard() {
    if (cardView) {
        // `cardView` is null before the release runs, so the slot already counts as empty if
        // anything looks at it meanwhile.
        std::exchange(cardView, nullptr)->Release();
        // Harmless in an inventory slot: its indicator was never made active, and enabling does
        // not change that.
        slotIndicatorImage->isEnabled = true;
    }
}
