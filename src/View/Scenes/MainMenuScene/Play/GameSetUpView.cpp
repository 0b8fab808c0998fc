#include "View/Scenes/MainMenuScene/Play/GameSetUpView.h"

using GameConstants::maxNumberOfPlayers;

void GameSetUpView::Initialize() {
    PlaySubTabView::Initialize();
    addRemovePlayerView = UIObject::Create<AddRemovePlayerView>(this);
    CreateSeats();
    startGameButton = CreateActionButton("Start", Texts::UI::MainMenu::start);
    scoringCardsPickerView = UIObject::Create<ScoringCardsPickerView>(this);
    InitializeLayout();
}

void GameSetUpView::CreateSeats() {
    playerRowViewsContainer_ = UIObject::Create(this, "PlayerRows", PlayerRowView::defaultSize());
    for (auto*& row : playerRowViews) {
        row = UIObject::Create<PlayerRowView>(playerRowViewsContainer_, {}, PlayerRowView::defaultSize());
    }
    for (auto*& picker : humanAIPickerViews) {
        picker = UIObject::Create<HumanAIPickerView>(playerRowViewsContainer_, {}, HumanAIPickerView::defaultSize());
    }
}

void GameSetUpView::InitializeLayout() {
    constexpr float spacing = 10;
    const bool isRoomy = VarnelSettings::hasExtraVerticalSpace();

    UILayout::StackToExpandVertically(playerRowViews, playerRowViewsContainer_, spacing);
    AnchorTo(playerRowViewsContainer_, ReferencePoint::TopLeft,
             {isRoomy ? 80 : 70, -addRemovePlayerView->height() - spacing});
    SetOffset(addRemovePlayerView, ReferencePoint::BottomLeft, ReferencePoint::TopLeft, playerRowViewsContainer_,
              {0, spacing});

    for (int seat = 0; seat < maxNumberOfPlayers; ++seat) {
        SetOffset(humanAIPickerViews[seat], ReferencePoint::Left, ReferencePoint::Right, playerRowViews[seat],
                  {isRoomy ? 10 : 20, 0});
    }
    SetOffset(scoringCardsPickerView, ReferencePoint::Left, ReferencePoint::Right, playerRowViewsContainer_,
              {HumanAIPickerView::defaultSize().x + 60, 5});
}

void GameSetUpView::SetUp(const PerSeat<PlayerProfile>& playerProfiles, int howManyPlayersToShow,
                          const ScoringCardPicks& scoringCardIds) {
    for (int seat = 0; seat < maxNumberOfPlayers; ++seat) {
        const PlayerProfile& profile = playerProfiles[seat];
        playerRowViews[seat]->SetUp(seat, profile.name);
        humanAIPickerViews[seat]->SetUp(seat == 0 ? PlayerTypeData()
                                                  : PlayerTypeData{profile.playerType, profile.aiDifficulty});
    }
    SetNumberOfPlayers(howManyPlayersToShow);
    scoringCardsPickerView->SetUp(scoringCardIds);
}

void GameSetUpView::SetNumberOfPlayers(int numberOfPlayers) {
    numberOfPlayers_ = std::clamp(numberOfPlayers, GameConstants::minNumberOfPlayers, maxNumberOfPlayers);
    addRemovePlayerView->UpdatePlayerCount(numberOfPlayers_);
    for (int seat = 0; seat < maxNumberOfPlayers; ++seat) {
        playerRowViews[seat]->SetActive(seat < numberOfPlayers_);
        humanAIPickerViews[seat]->SetActive(seat > 0 && seat < numberOfPlayers_);
    }
}

std::vector<PlayerProfile> GameSetUpView::activePlayerProfiles() const {
    std::vector<PlayerProfile> profiles;
    for (int seat = 0; seat < numberOfPlayers_; ++seat) {
        const PlayerTypeData& type = humanAIPickerViews[seat]->playerTypeData();
        profiles.emplace_back(type.playerType, playerRowViews[seat]->playerName(), type.aiDifficulty);
    }
    return profiles;
}

void GameSetUpView::ShowSameChoicesIn(PlaySubTabView& newView) const {
    PerSeat<PlayerProfile> seats;
    for (int seat = 0; seat < maxNumberOfPlayers; ++seat) {
        const PlayerTypeData& type = humanAIPickerViews[seat]->playerTypeData();
        seats[seat] = PlayerProfile(type.playerType, playerRowViews[seat]->playerName(), type.aiDifficulty);
    }
    dynamic_cast<GameSetUpView&>(newView).SetUp(seats, numberOfPlayers_, scoringCardsPickerView->scoringCardIds());
}
