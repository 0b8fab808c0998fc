/*
 * Holds the child views of one inventory and the id of the player it was last set up for. The
 * child views are public, so that other code can reach them directly, and the inline methods pass
 * numbers straight on to them. All of them are null until Initialize has run.
 */
#pragma once

#include "View/Scenes/GameScene/Gameplay/ArtCard/RibbonScoreView.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/ScoreView.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryCardCollectionView.h"
#include "View/UICalculators/PlayerUIInfo.h"

class InventoryPresenter;

/// What one player holds: cards, Inspiration Tokens, ribbons and points.
class InventoryView : public UIView {
public:
    static constexpr float inspirationTokenHorizontalMargins = 40;

    /// Room for a full hand.
    static Vec2 CollectionViewSize();

    /// Room for the tokens beside a full hand.
    static Vec2 PreferredSize();

    void Initialize() override;
    void SetUp(std::vector<const ArtCardEntity*> items, const PlayerUIInfo& playerInfo);
    // Names the player of the last SetUp. UpdatePersonalInfo leaves it as it is, even if it is
    // given another player's data.
    const PlayerId& playerId() const { return playerId_; }

    /// The ribbons and the score.
    void UpdatePersonalInfo(const PlayerUIInfo& playerInfo);
    void UpdatePlayerScore(int newScore) { scoreView->SetNumber(newScore); }
    void UpdateInspirationTokens(int inspirationTokens) { inspirationTokenView->SetNumber(inspirationTokens); }
    void SetRibbonsScoreActive(bool active);

    // Comes from the card list, so it can be asked only after Initialize.
    Vec2 inventoryCellSize() const { return cardCollectionView->cellSize(); }

    InventoryPresenter* presenter = nullptr;
    InventoryCardCollectionView* cardCollectionView = nullptr;
    InspirationTokenView* inspirationTokenView = nullptr;
    PerBadgeType<RibbonScoreView*> ribbonScoreViews;
    ScoreView* scoreView = nullptr;

private:
    void CreateRibbonsAndScore();

    PlayerId playerId_;
    Image* ribbonsBackgroundImage_ = nullptr;
    UIElement* ribbonsContainer_ = nullptr;
};
