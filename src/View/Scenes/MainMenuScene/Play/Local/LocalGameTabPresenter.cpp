/*
 * Connects the local game tab with the stored settings and the menu's director. Binding first
 * fills the view with choices, either kept by the director or made from the last game, and then
 * subscribes to its controls. Changes of seats and cards go through the view's setters, which
 * write them into those choices. A tap on the start button takes a copy of the set-up and hands it
 * on as a function that starts the game.
 */
#include "View/Scenes/MainMenuScene/Play/Local/LocalGameTabPresenter.h"

#include "Controllers/AppDependencies.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Play/DefaultPlayerNames.h"
#include "View/Scenes/MainMenuScene/Play/Local/LocalGameTabView.h"
#include "View/Scenes/MainMenuScene/Play/PlayMainMenuTabView.h"
#include "View/Scenes/MainMenuScene/Play/ReplaceStoredGame.h"

void LocalGameTabPresenter::BindToView(LocalGameTabView* view) {
    view_ = view;
    view->presenter = this;
    // Display comes first, since the input handlers read and change choices that the view has only
    // after its SetUp.
    Display();
    HandleInput();
}

void LocalGameTabPresenter::Display() {
    view_->SetUp(director_.setUps.Of(GameType::Local, [this] { return LastGame(); }));
}

/// A computer player's strength is not restored: each comes back at the default.
SetUpChoices LocalGameTabPresenter::LastGame() const {
    const std::vector<PlayerProfile> lastGame = app_.settingsStore.lastGamePlayerProfiles();
    const auto names = DefaultPlayerNames::ForSeats(lastGame, app_.random);

    SetUpChoices choices;
    for (std::size_t seat = 0; seat < choices.seats.size(); ++seat) {
        // Seats beyond the last game are computer players: after a game of two, seats 0 and 1 keep
        // their types and the rest are AI.
        const PlayerType type = seat < lastGame.size() ? lastGame[seat].playerType : PlayerType::AI;
        // A throwaway profile, made only to read the default difficulty for this type.
        const PlayerProfile atDefaultStrength(type, "");
        choices.seats[seat] = {names[seat], {type, atDefaultStrength.aiDifficulty}};
    }
    // With no last game the size is 0, and the minimum takes its place.
    choices.numberOfPlayers = std::max(static_cast<int>(lastGame.size()), GameConstants::minNumberOfPlayers);
    choices.scoringCards = app_.settingsStore.lastGameScoringCards();
    return choices;
}

void LocalGameTabPresenter::HandleInput() {
    // The subscriptions lie in the view's bag and so end with the view.
    DisposeBag& bag = view_->disposables;
    // NewGame runs at the tap, so it captures the seats and cards as they stand at that moment.
    view_->startLocalGameTapped().Subscribe(bag, [this] { ReplaceStoredGame(director_, app_, NewGame()); });

    view_->addRemovePlayerView->addPlayerTapped().Subscribe(bag, [this] { AddPlayer(); });
    // No check for the minimum is needed here, because SetNumberOfPlayers clamps the count.
    view_->addRemovePlayerView->removePlayerTapped().Subscribe(
        bag, [this] { view_->SetNumberOfPlayers(view_->numberOfPlayers() - 1); });

    for (int seat = 0; seat < GameConstants::maxNumberOfPlayers; ++seat) {
        view_->humanAIPickerViews[seat]->playerTypeRequested().Subscribe(
            bag, [this, seat](const PlayerTypeData& type) { view_->SetSeatType(seat, type); });
    }
    view_->scoringCardsPickerView->cardTapped().Subscribe(
        bag, [this](const ScoringCardPreview::Tap& slot) { ChooseScoringCard(slot.cardIndex); });
}

void LocalGameTabPresenter::AddPlayer() {
    // The number of players is also the index of the first hidden seat: with seats 0 to 2 shown,
    // the new one is 3.
    const int seat = view_->numberOfPlayers();
    if (seat == GameConstants::maxNumberOfPlayers) {
        return;
    }
    std::vector<std::string> takenNames;
    // Hidden rows count as well, so the new name also differs from the one this seat had before.
    // The seat's type stays as it was.
    for (const PlayerRowView* row : view_->playerRowViews) {
        takenNames.push_back(row->playerName());
    }
    // The name is set while the row is still hidden, and the next line reveals it.
    view_->SetSeatName(seat, DefaultPlayerNames::Draw(takenNames, app_.random));
    view_->SetNumberOfPlayers(seat + 1);
}

void LocalGameTabPresenter::ChooseScoringCard(int slot) {
    ScoringCardsPickerView* picker = view_->scoringCardsPickerView;
    // Passes the slot's present card and two callbacks: one for the pick, and one that opens the
    // same choice again from the tab then in the menu. The second captures only the slot number,
    // so it does not depend on this presenter.
    director_.ChooseScoringCardInteraction(
        picker->scoringCardIds().at(slot),
        [this, slot](const auto& cardId) {
            director_.ExitSelectScoringCardInteraction();
            view_->SetScoringCard(cardId, slot);
        },
        // By then the set-up is built anew, with the same cards.
        [slot] { PlayMainMenuTabView::InMenu().localTab().presenter->ChooseScoringCard(slot); });
}

// The set-up as it is now: a layout for a new window shape may replace this presenter and its view before the
// question about a stored game is answered.
std::function<void()> LocalGameTabPresenter::NewGame() const {
    // Seats and cards are copied, while the starter is held by reference and has to outlive the
    // function.
    return [&starter = director_.gameStarter, seats = view_->activePlayerProfiles(),
            cards = view_->scoringCardsPickerView->scoringCardIds()] { starter.StartLocalGame(seats, cards); };
}
