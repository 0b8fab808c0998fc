#pragma once

#include "GameModel/Domain/PositionData.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/ArtCardView.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/InspirationTokenView.h"

/// One column of the market: a card and the tokens that lie on it.
class MarketArtCardView : public UIView {
public:
    static constexpr Vec2 defaultSize = ArtCardView::sizeInMarket;

    void Initialize() override;

    /// Without a card the column shows nothing and takes no taps.
    void SetUp(const ArtCardEntity* cardEntity, int inspirationTokens);
    const ArtCardEntity* cardEntity() const { return artCardView->cardEntity(); }

    void SetButtonEnabled(bool enabled) { artCardView->SetIsInteractable(enabled); }
    Observable<PositionData> tapped() const;

    /// Shows the tokens that this column shows now.
    MarketArtCardView* TakeDuplicateFromPool() const;
    void Release();

    ArtCardView* artCardView = nullptr;
    InspirationTokenView* inspirationTokenView = nullptr;
    PositionData positionData;
};
