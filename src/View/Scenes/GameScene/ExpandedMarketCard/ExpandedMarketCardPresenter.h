/*
 * Joins the enlarged market card to the game's rules, the director and the saved settings. None of
 * the three is owned, so they must outlive the presenter.
 */
#pragma once

#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardScreen.h"

class GameDependencies;
class GameSceneDirector;
class VarnelSettingsStore;

/// Offers an enlarged market card to the presented player, and takes it for them.
class ExpandedMarketCardPresenter {
public:
    using Explanation = ExpandedMarketCardScreen::TakeCardActionExplanation;

    ExpandedMarketCardPresenter(GameDependencies& gameDependencies, GameSceneDirector& gameSceneDirector,
                                VarnelSettingsStore& settingsStore)
        : game_(gameDependencies), director_(gameSceneDirector), settingsStore_(settingsStore) {}

    void BindToScreen(ExpandedMarketCardScreen* screen);
    void PrepareCellToExpand(MarketArtCardView* marketCardView, const PositionData& marketCardPositionData,
                             bool standsAside);
    // Reads the state as it is now and changes nothing, so the answer holds only until the state
    // changes.
    Explanation TakeCardActionExplanation(int inspirationTokensToExpend) const;

private:
    bool CanTakeCard(const PositionData& position) const;
    void TakeCard(const PositionData& position);
    void ToggleAutoEndTurn();
    void Close();

    GameDependencies& game_;
    GameSceneDirector& director_;
    VarnelSettingsStore& settingsStore_;
    // Null until BindToScreen, which therefore has to be the first call.
    ExpandedMarketCardScreen* screen_ = nullptr;
    // Kept apart from the screen's other subscriptions because it is replaced with each card.
    Subscription cardTapSubscription_;
};
