#pragma once

#include "View/Scenes/GameScene/Gameplay/Market/MarketArtCardView.h"

class ActionButton;
class BackgroundButton;
class ExpandedMarketCardPresenter;
class InGameCheckboxView;

/// A market card held up for a closer look, with its price and the button that takes it.
class ExpandedMarketCardScreen : public UIScreen {
public:
    enum class TakeCardActionExplanation {
        Allowed,
        NotEnoughInspirationTokens,
        AlreadyTakenCard,
        PaintingAlreadyMade,
        FullInventory,
        WaitingForYourTurn
    };

    void SetUp(bool takeCardActionVisible, TakeCardActionExplanation takeCardActionExplanation, int priceToTake,
               bool autoEndTurnEnabled);

    /// Makes a new `cardView` and `inspirationTokenToCollect`. The animation that returns the old ones releases them.
    /// A card that `standsAside` leaves room for the tutorial's popups that explain it.
    void PrepareCellToExpand(MarketArtCardView* sourceView, const PositionData& marketCardPositionData,
                             bool standsAside);

    bool shouldAutoEndTurn() const { return shouldAutoEndTurn_; }
    void SetAutoEndTurn(bool enabled);

    /// Whether the card flies back to the market when the screen closes.
    bool shouldAnimateClose() const { return shouldAnimateClose_; }
    void SetShouldAnimateClose(bool shouldAnimateClose) { shouldAnimateClose_ = shouldAnimateClose; }

    Observable<Unit> tappedOutside() const;
    Observable<Unit> backTapped() const;
    Observable<Unit> autoEndTurnTapped() const;
    Observable<PositionData> takeCardButtonTapped() const;

    ExpandedMarketCardPresenter* presenter = nullptr;
    Ref<MarketArtCardView> marketCardView;
    Ref<ArtCardView> cardView;
    Ref<InspirationTokenView> inspirationTokenToCollect;
    Image* backgroundImage = nullptr;
    ActionButton* xButton = nullptr;
    ActionButton* takeCardButton = nullptr;
    InspirationTokenView* inspirationTokenToSpend = nullptr;
    Label* explanationText = nullptr;
    InGameCheckboxView* checkboxView = nullptr;

private:
    void AssembleView() override;
    void CreateTakeControls();
    void CreateAutoEndTurnOption();
    void LayOutCard();
    void LayOutTakeControls();
    void LayOutEdges(UIEdgeInsets insets);

    BackgroundButton* outsideButton_ = nullptr;
    Image* inspirationTokenForExplanationImage_ = nullptr;
    Image* autoEndTurnBackground_ = nullptr;
    PositionData marketCardPositionData_;
    bool shouldAutoEndTurn_ = false;
    bool shouldAnimateClose_ = false;
    bool standsAside_ = false;
};
