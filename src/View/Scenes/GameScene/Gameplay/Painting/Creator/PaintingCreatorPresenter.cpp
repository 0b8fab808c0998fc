/*
 * Connects the creator screen to the game's state: a settled card or a chosen background is
 * written to the painting in progress through the user action performer, and the views and the
 * scene director are told about it. The painting is read back from the game state whenever it is
 * needed, so the state stays the one source for scores and for the finish button. BindToScreen
 * must come first, since it fixes the player and the painting and creates the drag controller that
 * StartInteraction relies on.
 */
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorPresenter.h"

#include "Controllers/AppState.h"
#include "GameModel/GameDependencies.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Tutorial/TutorialManager.h"
#include "View/UIUtils/UIConstants.h"

using Explanation = PaintingCreatorScreen::FinishPaintingExplanation;

PaintingCreatorPresenter::PaintingCreatorPresenter(GameDependencies& gameDependencies,
                                                   GameSceneDirector& gameSceneDirector,
                                                   PaintingDataCalculator paintingDataCalculator,
                                                   PlayerUIInfoCalculator playerUIInfoCalculator)
    : game_(gameDependencies), director_(gameSceneDirector), paintingDataCalculator_(std::move(paintingDataCalculator)),
      playerUIInfoCalculator_(std::move(playerUIInfoCalculator)) {}

// The order matters: the player and the index are set first because painting() and the explanation
// read them, and the drag controller is created before HandleInput subscribes to it.
void PaintingCreatorPresenter::BindToScreen(PaintingCreatorScreen* screen) {
    screen_ = screen;
    screen->presenter = this;

    const GameStateController& state = game_.gameStateController;
    // Throws if no player is being presented.
    playerId_ = AppState::Gameplay::presentedPlayerId.value();
    paintingIndex_ = state.IndexOfPaintingInProgress(playerId_);

    screen->SetUp(state.ArtCardsForPlayer(playerId_), state.activeScoringCards(), playerBadgesPerType(), paintingData(),
                  finishPaintingExplanation());

    const auto& hand = screen->inventorySlotViews;
    cards_.emplace(screen->view, screen->paintingSlotViews(), std::vector(hand.begin(), hand.end()));
    HandleInput();
}

void PaintingCreatorPresenter::StartInteraction() {
    DisplayProspects();
    StartResponding();
}

// The handlers capture this presenter, so it has to live for as long as they can fire.
void PaintingCreatorPresenter::HandleInput() {
    cards_->cardSettled().Subscribe(screen_, [this](const PaintingCards& cards) { OnCardSettled(cards); });

    screen_->paintingElementsView->backgroundSelectorView->backgroundRequested().Subscribe(
        screen_, [this](int backgroundIndex) { ChangeBackground(backgroundIndex); });

    // A quick second tap is dropped, so it can't open the scoring cards twice.
    screen_->scoringCardsView->tapped()
        .ThrottleFirst(UIConstants::minSecondsBetweenCardTaps)
        .Subscribe(screen_, [this](const ScoringCardView::Tap& tap) {
            director_.OpenScoringCardsScreenInteraction(tap.cardId.value());
        });

    // While a card moves, the slots and the painting in progress disagree.
    screen_->paintingBuilderView->finishButtonTapped()
        .Where([this] { return !cards_->isCardMoving() && canFinishPainting(); })
        .Subscribe(screen_, [this] { FinishPainting(); });

    // Later taps are ignored, so the window is asked to close once. The cards stop first, which
    // also puts back one that is still being dragged.
    screen_->backTapped().First().Subscribe(screen_, [this] {
        StopResponding();
        director_.CloseFlowWindowScreenInteraction();
    });
}

/// What the painting would earn, and whether it can be finished.
void PaintingCreatorPresenter::DisplayProspects() {
    screen_->UpdateScoringCards(playerBadgesPerType(), paintingData().badgeScores);
    screen_->paintingBuilderView->SetFinishPaintingButtonEnabled(canFinishPainting());
}

// When the cards no longer fit the game's state, nothing is written or redrawn.
void PaintingCreatorPresenter::OnCardSettled(const PaintingCards& cards) {
    if (!CanTryOut(cards)) {
        return;
    }

    ArtCardsPerSlot cardsPerSlot;
    for (const ArtCardEntity* card : cards) {
        // The size before the insertion is the slot's index. Empty slots are kept as null, so
        // cards A, none, C become (0, A), (1, null), (2, C), and a card taken out of its slot is
        // cleared from the painting as well.
        cardsPerSlot.emplace_back(static_cast<int>(cardsPerSlot.size()), card);
    }
    game_.userActionPerformer.SetCardsForPaintingInProgress(cardsPerSlot, paintingIndex_, playerId_);

    // paintingData() reads the game state, so this has to follow the write above to show the new
    // cards.
    screen_->paintingBuilderView->paintingPreviewView->UpdatePainting(paintingData(), true);
    DisplayProspects();
    director_.PaintingActionPerformedInteraction();
    TutorialManager::CardsAddedToPainting();
}

void PaintingCreatorPresenter::ChangeBackground(int backgroundIndex) {
    screen_->paintingBuilderView->paintingPreviewView->UpdateBackgroundImage(backgroundIndex);
    screen_->paintingElementsView->backgroundSelectorView->UpdateBackgroundImage(backgroundIndex);
    game_.userActionPerformer.UpdateBackgroundForPaintingInProgress(backgroundIndex, paintingIndex_, playerId_);
    director_.PaintingActionPerformedInteraction();
}

// Reached through the filter in HandleInput, so no card is moving and every slot is filled when
// the cards are read from the state.
void PaintingCreatorPresenter::FinishPainting() {
    StopResponding();
    TutorialManager::FinishedPainting();
    game_.userActionPerformer.CompletePainting(painting().artCards, paintingIndex_, playerId_);
    director_.CompletePaintingInteraction();
}

// Fetches the painting anew on each call, so a result held across a write goes stale. An index
// outside the player's paintings throws.
PaintingState PaintingCreatorPresenter::painting() const {
    return game_.gameStateController.PaintingsForPlayer(playerId_).at(static_cast<std::size_t>(paintingIndex_));
}

PaintingData PaintingCreatorPresenter::paintingData() const {
    return paintingDataCalculator_.CreatePaintingData(painting(), playerId_);
}

PerBadgeType<int> PaintingCreatorPresenter::playerBadgesPerType() const {
    return playerUIInfoCalculator_.CalculatePlayerUIInfo(playerId_).ribbonsPerBadgeType();
}

// Waiting for another player takes precedence over having already chosen an art card this turn.
Explanation PaintingCreatorPresenter::finishPaintingExplanation() const {
    if (AppState::Gameplay::isInWaitingForOtherPlayerMode) {
        return Explanation::WaitingForYourTurn;
    }
    return game_.gameStateController.HasChosenArtCard(playerId_) ? Explanation::CantFinishPainting
                                                                 : Explanation::Allowed;
}

// Used both to enable the button and to filter its taps, so a tap is checked against the current
// state even if the button was drawn earlier. One null among the art cards, meaning an empty slot,
// is enough to refuse.
bool PaintingCreatorPresenter::canFinishPainting() const {
    const PaintingState state = painting();
    return finishPaintingExplanation() == Explanation::Allowed &&
           game_.actionPermissibilityCalculator.CanFinishPainting(playerId_) && !state.isCompleted &&
           std::ranges::count(state.artCards, nullptr) == 0;
}

/// The server may have replaced the game's state while a card was in the air.
bool PaintingCreatorPresenter::CanTryOut(const PaintingCards& cards) const {
    // Cards are compared by address, so a card object that is no longer in the hand fails even if
    // an equal one has taken its place. An empty slot passes.
    const auto hand = game_.gameStateController.ArtCardsForPlayer(playerId_);
    const auto isAtHand = [&hand](const ArtCardEntity* card) { return !card || std::ranges::count(hand, card) > 0; };
    return !painting().isCompleted && std::ranges::all_of(cards, isAtHand);
}
