#pragma once

#include "View/Scenes/GameScene/Gameplay/ArtCard/ArtCardView.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/InspirationTokenView.h"

/// A card in the hand, with the tokens that came with it until they are collected.
class InventoryArtCardView : public UIView {
public:
    void Initialize() override;
    void SetUp(const ArtCardEntity* cardEntity, std::optional<int> inspirationTokens);
    const ArtCardEntity* cardEntity() const { return artCardView->cardEntity(); }
    Observable<Unit> tapped() const { return artCardView->tapped(); }

    /// Without the tokens.
    InventoryArtCardView* TakeDuplicateFromPool(bool isInteractable) const;
    void Release();

    ArtCardView* artCardView = nullptr;
    InspirationTokenView* inspirationTokenView = nullptr;
};
