#pragma once

#include "View/UIKit.h"

/// One player's row on a card of the Resume tab.
class PlayerMainMenuView : public UIView {
public:
    static constexpr Vec2 defaultSize{234, 35};

    void Initialize() override;

    /// This user's row has a colour of its own.
    void SetUp(std::string_view playerName, int index, bool isThisUser);
    void UpdatePlayerNameText(std::string_view playerName) { SetNameText(playerNameText_, playerName); }
    void SetBackgroundActive(bool isOnTurn) { onTurnBackgroundImage_->SetActive(isOnTurn); }

private:
    Image* onTurnBackgroundImage_ = nullptr;
    Label* playerNumberText_ = nullptr;
    Label* playerNameText_ = nullptr;
};
