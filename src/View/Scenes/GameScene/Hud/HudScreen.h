#pragma once

#include "View/Scenes/GameScene/Hud/PlayerInfoView.h"
#include "View/Scenes/UIControls/ActionButton.h"

class HudPresenter;

/// The game scene's top bar: the menu button, a chip for each seat, and the two turn buttons.
class HudScreen : public UIScreen {
public:
    /// The bar takes `topInset` and the menu button's height; the other screens stay below that.
    static float topInset();
    static Vec2 mainMenuButtonSize();

    /// Creates the chips. They find their places with the first `UpdatePlayerOnTurn`.
    void SetUp(const std::vector<PlayerUIInfo>& playersUIInfo, const PlayerId& playerOnTurn);

    Tween ShowUI(bool includePlayerViews);
    Tween HideUI(bool includePlayerViews);
    Tween ShowPlayers();

    /// The button shakes now and then for as long as it is enabled.
    Tween UpdateEndTurnButtonEnabled(bool isEnabled);
    void UpdateEndTurnAndResetVisible(bool areButtonsVisible);

    void UpdateInspirationTokens(const std::vector<PlayerUIInfo>& playersUIInfo);
    void UpdatePlayerOnTurn(const PlayerId& playerOnTurn, bool showTimer);
    void UpdatePlayerTimer(const PlayerId& playerId, double secondsLeft, double reserveSecondsLeft);
    void UpdateAbandonedPlayers(const std::vector<PlayerId>& playersWhoAbandonedGame);

    /// Throws for a player who has no seat.
    PlayerInfoView* PlayerInfoCardViewForPlayer(const PlayerId& playerId) const;

    Observable<Unit> endTurnTapped() const { return endTurnButton->tapped(); }
    Observable<Unit> resetTurnTapped() const { return resetTurnButton->tapped(); }
    Observable<Unit> showMenuTapped() const { return mainMenuButton->tapped(); }
    Observable<PlayerId> playerTapped() const { return playerTapped_; }

    HudPresenter* presenter = nullptr;
    ActionButton* mainMenuButton = nullptr;
    ActionButton* endTurnButton = nullptr;
    ActionButton* resetTurnButton = nullptr;
    UIElement* playersContainer = nullptr;

    /// In table order.
    std::vector<PlayerInfoView*> playerInfoViews;

private:
    /// A piece of the bar that slides out of the screen.
    struct MovingPart {
        Node* node;
        Vec2 laidOutPosition;
        Vec2 wayOut;
    };

    void AssembleView() override;
    void CreateButtons();
    void InitializeLayout();
    Tween MoveUI(bool moveIn, bool includePlayerViews);
    void ShakeEndTurnButton();

    bool IsExpanded(const PlayerId& playerId, const PlayerId& playerOnTurn) const;
    Tween RestackPlayers();

    UIElement* topBarContainer_ = nullptr;
    std::vector<MovingPart> movingParts_;
    std::size_t numberOfPlayers_ = 0;
    Subscription endTurnReminders_;
    Tween endTurnShake_;
    Tween turnChange_;
    Subject<PlayerId> playerTapped_;
};
