/*
 * Spreads a background over the screen that also serves as the button for taps beside the card,
 * and puts a new enlarged copy of the hand card on it at each request.
 */
#include "View/Scenes/GameScene/ExpandedInventoryCard/ExpandedInventoryCardScreen.h"

#include "View/Scenes/UIControls/BackgroundButton.h"

void ExpandedInventoryCardScreen::AssembleView() {
    backgroundImage = UIObject::CreateImage(view, "Background", ThemeColor::Popup::inGameBackgroundOverlay);
    AnchorToStretchInParent(backgroundImage);
    outsideButton_ = backgroundImage->node().AddComponent<BackgroundButton>();
}

void ExpandedInventoryCardScreen::PrepareCellToExpand(InventoryArtCardView* sourceView) {
    inventoryCardView = sourceView;
    cardView = UIObject::Create<ArtCardView>(view, "Enlarged Card", sourceView->size());
    cardView->SetUp(sourceView->cardEntity());
    // The copy keeps the source's size and grows by scale alone: 100 wide shows as 250 with extra
    // vertical space, else as 200.
    cardView->node().SetScale(VarnelSettings::hasExtraVerticalSpace() ? 2.5f : 2);
    AnchorTo(cardView, ReferencePoint::Center, {0, 20});
}

Observable<Unit> ExpandedInventoryCardScreen::tappedOutside() const {
    return outsideButton_->tapped();
}
