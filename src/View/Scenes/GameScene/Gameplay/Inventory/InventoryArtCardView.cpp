/*
 * Joins a card and its token badge in one view that can also be lent out as a pooled duplicate.
 */
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryArtCardView.h"

#include "View/Scenes/GameScene/Controllers/AnimationHelper.h"

void InventoryArtCardView::Initialize() {
    UIView::Initialize();
    artCardView = UIObject::Create<ArtCardView>(this, {}, size());
    inspirationTokenView = UIObject::Create<InspirationTokenView>(this, {}, InspirationTokenView::defaultSize);
}

// Zero tokens still show a badge; an empty optional hides it.
void InventoryArtCardView::SetUp(const ArtCardEntity* cardEntity, std::optional<int> inspirationTokens) {
    // The view may have been resized since Initialize, as duplicates are.
    MatchSize(artCardView, this);
    artCardView->SetUp(cardEntity);
    artCardView->SetActive(true);
    inspirationTokenView->SetNumber(inspirationTokens);
    inspirationTokenView->SetActive(inspirationTokens.has_value());
}

InventoryArtCardView* InventoryArtCardView::TakeDuplicateFromPool(bool isInteractable) const {
    auto* duplicate = Pool::Take<InventoryArtCardView>();
    // Resizing precedes SetUp, which passes the size on to the card.
    MatchSize(duplicate, this);
    duplicate->SetUp(cardEntity(), std::nullopt);
    duplicate->artCardView->SetIsInteractable(isInteractable);
    return duplicate;
}

void InventoryArtCardView::Release() {
    // Animation changes must not reach the next user of this pooled view.
    artCardView->ResetAnimationProperties();
    AnimationHelper::ReleaseToPool(this);
}
