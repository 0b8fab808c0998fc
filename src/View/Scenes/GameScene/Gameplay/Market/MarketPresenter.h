#pragma once

class GameDependencies;
class GameSceneDirector;
class MarketArtCardView;
class MarketView;
struct PositionData;

/// Fills the market row from the game, and tells the director which card was tapped.
class MarketPresenter {
public:
    MarketPresenter(const GameDependencies& gameDependencies, GameSceneDirector& gameSceneDirector)
        : game_(gameDependencies), director_(gameSceneDirector) {}

    void BindToView(MarketView* view);
    void DisplayMarket();

    /// Displays the market, and undoes the hiding and fading of the animations.
    void RefreshMarket();
    void SetMarketArtCardsActive(bool active);
    void SetMarketCardsVisible();

    void SetButtonsEnabled(bool enabled);

    /// The cards take taps only if the presented player may take one.
    void UpdateButtonsEnabled();

    /// Until the next refresh.
    void FadeTakenCard(const PositionData& takenCardPositionData);

private:
    MarketArtCardView* ColumnAt(const PositionData& position) const;

    const GameDependencies& game_;
    GameSceneDirector& director_;
    MarketView* view_ = nullptr;
};
