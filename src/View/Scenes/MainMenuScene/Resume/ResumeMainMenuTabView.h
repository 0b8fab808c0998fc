#pragma once

#include "View/Scenes/MainMenuScene/Resume/GameUIData.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuTabView.h"

class MainMenuButton;
class ResumeGameCellView;

/// A scrolling row of the games to go back to, one of them selected, above the Resume button.
class ResumeMainMenuTabView : public RootMainMenuTabView {
public:
    static constexpr std::size_t maxNumberOfActiveOnlineGames = 5;

    void Initialize() override;

    /// Selects the first card. Online games beyond the maximum get none.
    void SetUp(const std::optional<LocalGameUIData>& localGame, const std::vector<OnlineGameUIData>& onlineGames);
    void SelectGame(const ResumeGameCellView* cell);

    /// Null when there is no card.
    ResumeGameCellView* currentlySelectedGame() const;

    /// Null when the game has no card.
    ResumeGameCellView* CellForOnlineGame(const std::string& gameId) const;

    Observable<ResumeGameCellView*> gameTapped() const { return gameTapped_; }
    Observable<Unit> resumeGameTapped() const;

private:
    void CreateScrollingRow();
    ResumeGameCellView* CreateCell();
    void LayOutCells();

    UIElement* gamesContent_ = nullptr;
    ResumeGameCellView* localGameCell_ = nullptr;
    std::array<ResumeGameCellView*, maxNumberOfActiveOnlineGames> onlineGameCells_{};
    std::vector<ResumeGameCellView*> allPresentedGames_;
    MainMenuButton* resumeGameButton_ = nullptr;
    Subject<ResumeGameCellView*> gameTapped_;
};
