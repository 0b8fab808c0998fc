#pragma once

class GameFlow;
class GameplayPresenter;
class HudPresenter;
class InventoryPresenter;
class MarketPresenter;
class ScoringRulesPresenter;

/// Brings the board and the HUD up to date with the game, without a show.
class BoardDisplay {
public:
    explicit BoardDisplay(GameFlow& flow) : flow_(flow) {}

    GameplayPresenter& gameplay() const;
    HudPresenter& hud() const;
    InventoryPresenter& inventory() const;
    MarketPresenter& market() const;
    ScoringRulesPresenter& scoringRules() const;

    /// Everybody's tokens in the HUD, and the presented player's ribbons and score.
    void UpdatePlayerInfos() const;
    /// Redraws the row, which takes the place of the copies that animations left on it.
    void InstantRefreshMarket() const;
    /// The hand and the painting in progress.
    void UpdateCardsOfPresentedPlayer() const;
    /// The turn buttons, the hint and the marks on the Scoring Cards.
    void UpdateOptionsOfPresentedPlayer() const;
    void AnnouncePlayerOnTurn() const;

    /// While another player of an online game is to move, the turn buttons are hidden and the hint says who.
    void UpdateWaitingMode() const;

    /// Replaces the board and the HUD with new ones laid out for the screen's size, showing the same player, with what
    /// lay over them, or waited to, opened again over the new ones, and answers whether it could: not while a turn is
    /// being shown, nor while something lies over them that cannot be opened again.
    bool BuildAgain() const;

private:
    GameFlow& flow_;
};
