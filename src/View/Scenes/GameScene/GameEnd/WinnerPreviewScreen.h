#pragma once

#include "View/Scenes/GameScene/PlayerPreview/PlayerScoringInfoView.h"

class ActionButton;
class WinnerPreviewScreenPresenter;

/// The first screen after a game: who won, over a pyramid of the players' cards.
class WinnerPreviewScreen : public UIScreen {
public:
    void SetUp(const std::vector<PlayerUIInfo>& playersDataInWinOrder, std::string headline,
               const std::vector<PlayerScoreData>& winners);

    // The players come and go from the last to the first.
    Tween PopOutPlayers();
    Tween SinkInPlayers();
    Tween PopOutWinnerText();
    Tween PopOutContinueButton();

    WinnerPreviewScreenPresenter* presenter = nullptr;
    Label* winnerText = nullptr;
    ActionButton* continueButton = nullptr;

    /// In ranking order.
    std::vector<PlayerScoringInfoView*> playerInfoCards;

private:
    void AssembleView() override;

    Vec2 cardSize() const;
    void CreatePyramid(const std::vector<PlayerUIInfo>& playersData, const std::vector<PlayerScoreData>& winners);

    UIElement* playersPyramidContainer_ = nullptr;
};
