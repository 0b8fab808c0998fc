/*
 * Hands a hand card to the screen that enlarges it, then waits for a single tap, on the enlarged
 * card or outside it, to ask the director to close it.
 */
#include "View/Scenes/GameScene/ExpandedInventoryCard/ExpandedInventoryCardPresenter.h"

#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/ExpandedInventoryCard/ExpandedInventoryCardScreen.h"

void ExpandedInventoryCardPresenter::BindToScreen(ExpandedInventoryCardScreen* screen) {
    screen->presenter = this;
    screen_ = screen;
}

void ExpandedInventoryCardPresenter::PrepareCellToExpand(InventoryArtCardView* inventoryCardView) {
    screen_->PrepareCellToExpand(inventoryCardView);

    // The enlarged card is a new view each time, so the wait on the former one ends here.
    closingTapSubscription_.Dispose();
    closingTapSubscription_ =
        screen_->tappedOutside().MergeWith(screen_->cardView->tapped()).First().Subscribe(screen_, [this] {
            director_.CloseExpandedInventoryCardInteraction();
        });
}
