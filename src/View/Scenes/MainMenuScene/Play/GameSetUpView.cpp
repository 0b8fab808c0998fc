/*
 * Lays out the seats and Scoring Cards of a new game and mirrors each change into the SetUpChoices
 * it was given. Initialize creates the controls, and SetUp then binds them to the choices and has
 * to run before any setter, since the setters write through that pointer. All seats exist from the
 * start, and a change in the number of players merely shows or hides them.
 */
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
    // Starts at the size of a single row, and the stacking in InitializeLayout expands it. The
    // pickers share this parent with the rows.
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
    // The rows go down by the height of the add and remove control plus the spacing, which leaves
    // room for that control to be hung above them.
    AnchorTo(playerRowViewsContainer_, ReferencePoint::TopLeft,
             {isRoomy ? 80 : 70, -addRemovePlayerView->height() - spacing});
    SetOffset(addRemovePlayerView, ReferencePoint::BottomLeft, ReferencePoint::TopLeft, playerRowViewsContainer_,
              {0, spacing});

    for (int seat = 0; seat < maxNumberOfPlayers; ++seat) {
        SetOffset(humanAIPickerViews[seat], ReferencePoint::Left, ReferencePoint::Right, playerRowViews[seat],
                  {isRoomy ? 10 : 20, 0});
    }
    // The pickers stand to the right of the rows, so their width is added here. Of the 60 beyond
    // it, their own gap takes 10 or 20, which leaves 50 or 40 before the cards.
    SetOffset(scoringCardsPickerView, ReferencePoint::Left, ReferencePoint::Right, playerRowViewsContainer_,
              {HumanAIPickerView::defaultSize().x + 60, 5});
}

void GameSetUpView::SetUp(SetUpChoices& choices) {
    choices_ = &choices;
    // Overrides whatever type was kept, because the first seat has no visible picker with which to
    // change it.
    choices.seats[0].type = PlayerTypeData();
    for (int seat = 0; seat < maxNumberOfPlayers; ++seat) {
        const SetUpChoices::Seat& shown = choices.seats[seat];
        playerRowViews[seat]->SetUp(seat, shown.name);
        humanAIPickerViews[seat]->SetUp(shown.type);
        // Deaf, with the rest of the view, once the menu is rebuilt: the choices are then the new view's.
        playerRowViews[seat]->nameEdited().Subscribe(
            disposables, [this, seat](const SeatName& name) { choices_->seats[seat].name = name; });
    }
    SetNumberOfPlayers(choices.numberOfPlayers);
    scoringCardsPickerView->SetUp(choices.scoringCards);
}

void GameSetUpView::SetNumberOfPlayers(int numberOfPlayers) {
    // Callers may pass a count that is one too low or too high: it ends at the nearest limit, and
    // the choices keep the clamped value.
    const int shown = std::clamp(numberOfPlayers, GameConstants::minNumberOfPlayers, maxNumberOfPlayers);
    choices_->numberOfPlayers = shown;
    addRemovePlayerView->UpdatePlayerCount(shown);
    for (int seat = 0; seat < maxNumberOfPlayers; ++seat) {
        playerRowViews[seat]->SetActive(seat < shown);
        // With three players, rows 0 to 2 and pickers 1 and 2 are visible.
        humanAIPickerViews[seat]->SetActive(seat > 0 && seat < shown);
    }
}

void GameSetUpView::SetSeatName(int seat, SeatName name) {
    // The row has to get the name first, since the next line moves it away.
    playerRowViews.at(seat)->SetPlayerName(name);
    choices_->seats.at(seat).name = std::move(name);
}

void GameSetUpView::SetSeatType(int seat, const PlayerTypeData& type) {
    humanAIPickerViews.at(seat)->SetUp(type);
    choices_->seats.at(seat).type = type;
}

void GameSetUpView::SetScoringCard(const std::optional<ScoringCardId>& cardId, int slot) {
    scoringCardsPickerView->SetScoringCard(cardId, slot);
    // Reads all slots back from the picker and not just the changed one, because a choice can also
    // alter another slot.
    choices_->scoringCards = scoringCardsPickerView->scoringCardIds();
}
