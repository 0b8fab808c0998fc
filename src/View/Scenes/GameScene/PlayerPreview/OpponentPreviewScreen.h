/*
 * Declares the screen that shows one player's paintings beside everybody's cards, and the data it
 * takes for each player. The cards and paintings belong to the view tree; the public vector and
 * map hold plain pointers to them, and the selection reads both to find what to switch.
 */
#pragma once

#include "View/Scenes/GameScene/PlayerPreview/PlayerPaintingsView.h"
#include "View/Scenes/GameScene/PlayerPreview/PlayerScoringInfoView.h"
#include "View/Scenes/GameScene/PlayerPreview/PlayerSelection.h"
#include "View/Scenes/UIUtils/SlidingElements.h"

class ActionButton;
class InventoryView;
class OpponentPreviewPresenter;

struct PlayerPreviewData {
    PlayerUIInfo playerUIInfo;
    // Needs at least GameConstants::numberOfPaintingsPerPlayer entries, since the paintings view
    // reads them with at().
    std::vector<PaintingData> paintingsData;
};

/// A column of all the players' cards, beside the paintings and the hand of the one who is selected.
class OpponentPreviewScreen : public UIScreen {
public:
    void SetUp(const std::vector<PlayerPreviewData>& playersData, const PlayerId& playerToPreview);
    void SelectPlayer(const PlayerId& playerId, bool animated);
    // Empty until SetUp has made the first selection.
    const std::optional<PlayerId>& currentSelectedPlayerId() const { return selection_.selected(); }

    Tween ShowElements();
    Tween HideElements();

    OpponentPreviewPresenter* presenter = nullptr;
    ActionButton* xButton = nullptr;
    InventoryView* inventoryView = nullptr;

    /// In table order.
    std::vector<PlayerScoringInfoView*> playersInfoCardViews;
    std::map<PlayerId, PlayerPaintingsView*> playerPaintingsByPlayerId;

private:
    void AssembleView() override;

    Vec2 defaultCardSize() const;
    Vec2 expandedCardSize() const;
    float cardRightInset() const;

    void AddPlayer(const PlayerPreviewData& playerData);
    void UpdateLayout(UIEdgeInsets insets);

    Tween SwitchDetails(const PlayerId& playerId);
    Tween RestackCards(const PlayerId& expandedPlayerId);
    Tween CollapseCard(PlayerScoringInfoView* card);
    Tween ExpandCard(PlayerScoringInfoView* card);

    UIElement* paintingsContainer_ = nullptr;
    UIElement* playersContainer_ = nullptr;
    SlidingElements slidingElements_;
    // Keeps references to the two containers, so it must stay declared after them: they are then
    // constructed before it and destroyed after it.
    PlayerSelection<PlayerPaintingsView> selection_{playersInfoCardViews, playerPaintingsByPlayerId};
};
