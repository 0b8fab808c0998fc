#pragma once

#include "GameModel/Gameplay/SetupController.h"
#include "View/Scenes/Components/ScoringCardPreview/ScoringCardsPickerView.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Play/PlaySubTabView.h"
#include "View/Scenes/MainMenuScene/Play/Seats/AddRemovePlayerView.h"
#include "View/Scenes/MainMenuScene/Play/Seats/HumanAIPickerView.h"
#include "View/Scenes/MainMenuScene/Play/Seats/PlayerRowView.h"

/// The seats and the Scoring Cards of a game on this device, and the button that starts it. The first seat is always
/// the device's user. A seat that is hidden keeps its name and its type.
class GameSetUpView : public PlaySubTabView {
public:
    template <class T>
    using PerSeat = std::array<T, GameConstants::maxNumberOfPlayers>;

    void Initialize() override;
    void SetUp(const PerSeat<PlayerProfile>& playerProfiles, int howManyPlayersToShow,
               const ScoringCardPicks& scoringCardIds);

    int numberOfPlayers() const { return numberOfPlayers_; }

    /// Kept within what a game allows.
    void SetNumberOfPlayers(int numberOfPlayers);

    /// Of the seats that are shown.
    std::vector<PlayerProfile> activePlayerProfiles() const;

    /// Every seat, the hidden ones too, and the Scoring Cards.
    void ShowSameChoicesIn(PlaySubTabView& newView) const override;

    Observable<Unit> startLocalGameTapped() const { return startGameButton->tapped(); }

    AddRemovePlayerView* addRemovePlayerView = nullptr;
    PerSeat<PlayerRowView*> playerRowViews{};
    PerSeat<HumanAIPickerView*> humanAIPickerViews{};
    ScoringCardsPickerView* scoringCardsPickerView = nullptr;
    MainMenuButton* startGameButton = nullptr;

private:
    void CreateSeats();
    void InitializeLayout();

    UIElement* playerRowViewsContainer_ = nullptr;
    int numberOfPlayers_ = 0;
};
