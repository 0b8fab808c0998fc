#pragma once

#include "GameModel/Domain/GameConstants.h"
#include "KorvelUtilities/BGEngine/Model/GameType.h"
#include "View/Scenes/MainMenuScene/Resume/GameUIData.h"
#include "View/Scenes/UIControls/BasicButton.h"

class PlayerMainMenuView;
class TimeLeftView;

namespace Texts::UI::MainMenu {
/// Throws unless the game is local or online.
std::string TextForGameType(KorvelUtilities::BGEngine::GameType gameType);
} // namespace Texts::UI::MainMenu

/// The card of one game to resume: its kind, its players and its progress. It is reused for other games, and its
/// height follows the number of players.
class ResumeGameCellView : public UIView {
public:
    using GameType = KorvelUtilities::BGEngine::GameType;

    static constexpr float defaultWidth = 240;

    void Initialize() override;
    void SetUpLocalGame(const LocalGameUIData& game);
    void SetUpOnlineGame(const OnlineGameUIData& game);

    void UpdateGame(const OnlineTurnUIData& turn);

    /// In table order.
    void UpdateUsernames(const std::vector<std::string>& playerNames);

    const std::string& gameId() const { return gameId_; }
    GameType gameType() const { return gameType_; }
    bool isSelected() const { return selectedGameIndicatorImage_->isActive(); }
    void SetSelected(bool isSelected);

    Observable<Unit> tapped() const { return button_->tapped(); }

private:
    void CreateTitle(AnyNode parent);
    void CreateProgress(AnyNode parent);
    void CreateOnlineStatus(AnyNode parent);
    void SetUp(const GameUIData& game, GameType gameType, const std::optional<PlayerId>& thisUserId);
    void EnableBackgroundForPlayerOnTurn(std::optional<int> playerOnTurn);

    std::string gameId_;
    GameType gameType_ = GameType::Local;

    BasicButton* button_ = nullptr;
    Image* titleBackgroundImage_ = nullptr;
    Image* selectedGameIndicatorImage_ = nullptr;
    Label* gameTypeText_ = nullptr;
    UIElement* playersContainer_ = nullptr;
    std::array<PlayerMainMenuView*, GameConstants::maxNumberOfPlayers> playerViews_{};
    Label* gameProgressPercentageText_ = nullptr;
    TimeLeftView* timeLeftView_ = nullptr;
    Image* gameFinishedBackgroundImage_ = nullptr;
};
