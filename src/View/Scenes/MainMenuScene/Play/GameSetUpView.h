#pragma once

#include "GameModel/Gameplay/SetupController.h"
#include "View/Scenes/Components/ScoringCardPreview/ScoringCardsPickerView.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Play/PlaySubTabView.h"
#include "View/Scenes/MainMenuScene/Play/Seats/AddRemovePlayerView.h"
#include "View/Scenes/MainMenuScene/Play/Seats/HumanAIPickerView.h"
#include "View/Scenes/MainMenuScene/Play/Seats/PlayerRowView.h"
#include "View/Scenes/MainMenuScene/Play/SetUpChoices.h"

/// The seats and the Scoring Cards of a game on this device, and the button that starts it. The first seat is always
/// the device's user. A seat that is hidden keeps its name and its type. It shows choices that the menu keeps, and
/// writes each change into them.
class GameSetUpView : public PlaySubTabView {
public:
    template <class T>
    using PerSeat = std::array<T, GameConstants::maxNumberOfPlayers>;

    void Initialize() override;
    /// `choices` must outlive the view.
    void SetUp(SetUpChoices& choices);

    int numberOfPlayers() const { return choices_->numberOfPlayers; }

    /// Kept within what a game allows.
    void SetNumberOfPlayers(int numberOfPlayers);
    void SetSeatName(int seat, SeatName name);
    void SetSeatType(int seat, const PlayerTypeData& type);
    /// Any other slot that showed the card becomes random.
    void SetScoringCard(const std::optional<ScoringCardId>& cardId, int slot);

    /// Of the seats that are shown.
    std::vector<PlayerProfile> activePlayerProfiles() const { return choices_->activePlayerProfiles(); }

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
    SetUpChoices* choices_ = nullptr;
};
