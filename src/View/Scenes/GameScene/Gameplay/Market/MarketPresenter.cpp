/*
 * Passes market state from the game to the view, and taps from the view to the director.
 * BindToView must come first, as the other methods work on view_. Whether cards take taps is
 * decided for the row as a whole, on top of each column's own switch for an empty slot.
 */
#include "View/Scenes/GameScene/Gameplay/Market/MarketPresenter.h"

#include "Controllers/AppState.h"
#include "GameModel/GameDependencies.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketView.h"
#include "View/UIUtils/Objects.h"
#include "View/UIUtils/UIConstants.h"

void MarketPresenter::BindToView(MarketView* view) {
    view->presenter = this;
    view_ = view;
    // Needs view_, which is why that is set above.
    DisplayMarket();

    std::vector<Observable<PositionData>> taps;
    for (const MarketArtCardView* column : view->marketArtCardViews) {
        taps.push_back(column->tapped());
    }
    // The taps are merged before they are throttled, so that quick taps on two different columns
    // count as one and only the first reaches the director.
    const Subscription input = Observable<PositionData>::Merge(taps)
                                   .ThrottleFirst(UIConstants::minSecondsBetweenCardTaps)
                                   .Subscribe(view, [this](const PositionData& position) {
                                       director_.MarketCardTappedInteraction(ColumnAt(position), position);
                                   });
    Objects::activeSceneDisposeBag().Add(input);
}

void MarketPresenter::DisplayMarket() {
    // Row 0 is also the row that MarketView writes into its columns' positions.
    view_->SetUp(game_.gameStateController.MarketSlotStatesForRow(0));
}

// SetUp switches the card inside a column on or off, but touches neither the column's own active
// state nor the fade. The two calls after it restore those. Whether the row takes taps is left as
// it was.
void MarketPresenter::RefreshMarket() {
    DisplayMarket();
    SetMarketArtCardsActive(true);
    SetMarketCardsVisible();
}

void MarketPresenter::SetMarketArtCardsActive(bool active) {
    for (MarketArtCardView* column : view_->marketArtCardViews) {
        column->SetActive(active);
    }
}

void MarketPresenter::SetMarketCardsVisible() {
    for (MarketArtCardView* column : view_->marketArtCardViews) {
        column->artCardView->Fade(true);
    }
}

void MarketPresenter::SetButtonsEnabled(bool enabled) {
    view_->SetInteractionEnabled(enabled);
}

// Depends on the presented player and the game state at the moment of the call, so it has to be
// called again when either changes.
void MarketPresenter::UpdateButtonsEnabled() {
    const PlayerId& player = AppState::Gameplay::presentedPlayerId.value();
    SetButtonsEnabled(game_.actionPermissibilityCalculator.CanPerformMarketAction(player));
}

void MarketPresenter::FadeTakenCard(const PositionData& takenCardPositionData) {
    // Only the card fades. The tokens belong to the column and stay in sight.
    ColumnAt(takenCardPositionData)->artCardView->Fade(false);
}

MarketArtCardView* MarketPresenter::ColumnAt(const PositionData& position) const {
    // An index outside the row throws.
    return view_->marketArtCardViews.at(position.columnIndex.value());
}
