#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryArtCardView.h"

void InventoryArtCardView::Initialize() {
    UIView::Initialize();
    artCardView = UIObject::Create<ArtCardView>(this, {}, size());
    inspirationTokenView = UIObject::Create<InspirationTokenView>(this, {}, InspirationTokenView::defaultSize);
}

void InventoryArtCardView::SetUp(const ArtCardEntity* cardEntity, std::optional<int> inspirationTokens) {
    artCardView->SetUp(cardEntity);
    artCardView->SetActive(true);
    inspirationTokenView->SetNumber(inspirationTokens);
    inspirationTokenView->SetActive(inspirationTokens.has_value());
}
