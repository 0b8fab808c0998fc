/*
 * Carries the presented player's cards, tokens and score from the game state to the inventory
 * view. Displaying a player sets the view up for them; the update methods then ask the view whose
 * inventory it shows. Taps on cells go to the director with the tapped card's view.
 */
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryPresenter.h"

#include "GameModel/GameDependencies.h"
#include "View/Scenes/GameScene/Controllers/CardAnimator.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/UIUtils/Objects.h"

// The view's card collection must exist by now. The subscription is also put in the scene's
// dispose bag, so it ends with the scene at the latest.
void InventoryPresenter::BindToView(InventoryView* view) {
    view->presenter = this;
    view_ = view;

    const Subscription input = view->cardCollectionView->cellTapped().Subscribe(view, [this](int index) {
        director_.InventoryCellTappedInteraction(view_->cardCollectionView->CellAtIndex(index)->cardView);
    });
    Objects::activeSceneDisposeBag().Add(input);
}

// Cards and info are read when the tween is built, but reach the view between the two fades, so
// the hands are swapped out of sight.
Tween InventoryPresenter::DisplayPlayerState(const PlayerId& playerId) {
    return Sequence(view_)
        .Append(view_->cardCollectionView->HideCollection())
        .AppendCallback([view = view_, cards = game_.gameStateController.ArtCardsForPlayer(playerId),
                         info = playerUIInfoCalculator_.CalculatePlayerUIInfo(playerId)] { view->SetUp(cards, info); })
        .Append(view_->cardCollectionView->DisplayCollection());
}

// Reloads the hand, which also removes the token badge from the last inserted card, then updates
// the player's own token count.
void InventoryPresenter::UpdateInventoryForPresentedPlayer() {
    view_->cardCollectionView->UpdateInventory(game_.gameStateController.ArtCardsForPlayer(view_->playerId()));
    UpdateInspirationTokens();
}

void InventoryPresenter::UpdateInspirationTokens() {
    view_->UpdateInspirationTokens(game_.gameStateController.InspirationTokensForPlayer(view_->playerId()));
}

void InventoryPresenter::UpdateFullInfoForPresentedPlayer() {
    view_->UpdatePersonalInfo(playerUIInfoCalculator_.CalculatePlayerUIInfo(view_->playerId()));
}

void InventoryPresenter::UpdateScoreForPresentedPlayer() {
    view_->UpdatePlayerScore(playerUIInfoCalculator_.CalculatePlayerUIInfo(view_->playerId()).score);
}

// Call it once the game state holds the new card, which is taken to be the last one: with four
// cards the new index is 3. An empty hand would give -1.
Tween InventoryPresenter::AddCardWithInspirationTokens(int inspirationTokens) {
    InventoryCardCollectionView* hand = view_->cardCollectionView;
    const auto cards = game_.gameStateController.ArtCardsForPlayer(view_->playerId());
    const int index = static_cast<int>(cards.size()) - 1;
    // Zero becomes an empty optional because the card would otherwise show a badge reading 0.
    const auto tokens = inspirationTokens > 0 ? std::optional(inspirationTokens) : std::nullopt;

    // The other cards need time to make room before the new one lands.
    const float insertionTime = index == 0 ? 0.25f : 0.1f;
    return Sequence(view_)
        .Append(CardAnimator::SendExpandedMarketCardToInventory(hand->PositionForCardAfterAdding(index)))
        .InsertCallback(insertionTime, [hand, index, cards, tokens] { hand->InsertCard(index, cards, tokens); })
        .AppendInterval(0.3f);
}

// Only forgets the number; no cell is reloaded here.
void InventoryPresenter::ResetInspirationTokensForCollection() {
    view_->cardCollectionView->ResetInspirationTokensForLastInsertedCard();
}
