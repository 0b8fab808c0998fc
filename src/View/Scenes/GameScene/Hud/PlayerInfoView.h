#pragma once

#include "View/Scenes/UIControls/BasicButton.h"
#include "View/UICalculators/PlayerUIInfo.h"

class InspirationTokenView;
class TimeLeftView;

/// A seat's chip in the top bar: its name, its tokens and, on its turn in a timed game, its clock.
class PlayerInfoView : public UIView {
public:
    /// With the abbreviated name, and with the full one.
    static Vec2 defaultSize();
    static Vec2 expandedSize();

    void Initialize() override;
    void SetUp(const PlayerUIInfo& playerUIInfo, bool showFullName);

    Observable<Unit> tapped() const { return button_->tapped(); }

    Tween SwitchIsOnTurn(bool isOnTurn, bool showFullName);
    Tween ShowTimeLeft(bool showTimeLeft);
    void UpdateInspirationTokens(int number);

    /// For good: nobody returns to a game.
    void MarkAsAbandoned();

    PlayerId playerId;
    InspirationTokenView* inspirationTokenView = nullptr;
    TimeLeftView* timeLeftView = nullptr;

private:
    void CreateNames();
    void InitializeLayout();

    Image* backgroundImage_ = nullptr;
    BasicButton* button_ = nullptr;
    Label* playerNameText_ = nullptr;
    Label* abbreviatedPlayerNameText_ = nullptr;
    bool didAbandon_ = false;
};
