/*
 * Runs the painting sandbox on a game of its own. A change goes first to the game, then from there
 * to the screen, and then to the settings store, so that the three agree. `BindToScreen` must come
 * before `StartInteraction`, as it creates the `cards_` that dragging needs. Where the home slots
 * are scrolled or shown out is kept in the shared `visit_`, apart from the stored settings.
 */
#include "View/Scenes/MainMenuScene/PaintingCreator/MainMenuPaintingCreatorPresenter.h"

#include "Controllers/Store/VarnelSettingsStore.h"
#include "GameModel/Domain/Library/Library.h"
#include "GameModel/GameDependencies.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/PaintingCreator/MainMenuPaintingCreatorScreen.h"
#include "View/UICalculators/PaintingDataCalculator.h"

namespace {

/// The first painting stays in progress for good.
constexpr int paintingIndex = 0;

// Accepts null, which stands for an empty place and gives no id.
template <class Card>
auto IdOf(const Card* card) {
    return card ? std::optional(card->model.id) : std::nullopt;
}

} // namespace

// The player is read from `game_`, so that member must be declared before `playerId_`. The game
// has to have at least one player, whose painting is the one edited here.
MainMenuPaintingCreatorPresenter::MainMenuPaintingCreatorPresenter(MainMenuSceneDirector& director,
                                                                   VarnelSettingsStore& settingsStore,
                                                                   std::shared_ptr<GameDependencies> game,
                                                                   std::shared_ptr<SandboxVisit> visit)
    : director_(director), settingsStore_(settingsStore), game_(std::move(game)), visit_(std::move(visit)),
      playerId_(game_->gameStateController.playersInTableOrder().front()) {}

void MainMenuPaintingCreatorPresenter::BindToScreen(MainMenuPaintingCreatorScreen* screen) {
    screen_ = screen;
    screen->presenter = this;

    std::vector<const ArtCardEntity*> allCards;
    // Takes the whole library, so that any art card can be tried out and not just those that a
    // game has dealt.
    for (const ArtCardModel& model : Library::ArtCard::all()) {
        allCards.push_back(game_->gameEntities->ArtCardForId(model.id));
    }
    // Comes before the slots are gathered below, since it gives the screen its cards.
    screen->SetUp(std::move(allCards), game_->gameStateController.activeScoringCards(), paintingData());

    cards_.emplace(screen->view, screen->paintingElementsView->slotViews,
                   screen->cardCollectionView->AllCardSlotViews(),
                   &screen->cardCollectionView->collectionView->scrollRect->node());
    // Restored before the input is connected, from what `OnCardSettled` last noted in the visit.
    cards_->ShowOut(visit_->homeSlotsOut);
    HandleInput();
}

// Dragging starts here and not in `BindToScreen`, so the screen can be filled before it takes
// cards.
void MainMenuPaintingCreatorPresenter::StartInteraction() {
    cards_->CaptureCardsForDragging(true);
    // The button and the key share one way out. Dragging is switched off before the director is
    // told to leave.
    screen_->backTapped().MergeWith(screen_->backKeyTapped()).Subscribe(screen_, [this] {
        cards_->CaptureCardsForDragging(false);
        director_.ExitPaintingCreatorInteraction();
    });
}

void MainMenuPaintingCreatorPresenter::HandleInput() {
    // Owned by the view, which outlasts the closing: a card that is in the air by then still counts.
    cards_->cardSettled().Subscribe(screen_->view, [this](const PaintingCards& cards) { OnCardSettled(cards); });

    screen_->paintingElementsView->backgroundSelectorView->backgroundRequested().Subscribe(
        screen_, [this](int backgroundIndex) { ChangeBackground(backgroundIndex); });

    // A tap on a card only passes its id and badge type to the director. Removing takes effect at
    // once, as setting the badge type to no card.
    for (const auto& [badgeType, cardView] : screen_->scoringCardsView->cardViews) {
        cardView->tapped().Subscribe(screen_, [this, badgeType](const ScoringCardView::Tap& tap) {
            director_.ChooseSandboxScoringCardInteraction(tap.cardId, badgeType);
        });
        cardView->removeTapped().Subscribe(screen_, [this, badgeType] { SetScoringCard(std::nullopt, badgeType); });
    }
}

// Rebuilds the whole painting from the slots each time, and does not track which card moved.
void MainMenuPaintingCreatorPresenter::OnCardSettled(const PaintingCards& cards) {
    ArtCardsPerSlot cardsPerSlot;
    VarnelSettingsStore::ArtCardsInSlots cardIds;
    // The index is the layer, so empty layers are kept: a card, nothing and a card give an id, no
    // id and an id. Skipping the gap would shift the last card down a layer.
    for (int layer = 0; layer < std::ssize(cards); ++layer) {
        cardsPerSlot.emplace_back(layer, cards[layer]);
        cardIds[layer] = IdOf(cards[layer]);
    }
    game_->userActionPerformer.SetCardsForPaintingInProgress(cardsPerSlot, paintingIndex, playerId_);
    // The painting data is computed from the game, so this has to follow the change made there.
    screen_->UpdatePainting(paintingData());
    visit_->homeSlotsOut = cards_->homeSlotsOut();

    settingsStore_.SavePaintingCreatorArtCardsInSlots(cardIds);
    director_.PaintingCreatorActionPerformed();
}

// A background has no effect on the cards, so the two views that show it are updated directly and
// the painting data is not computed again.
void MainMenuPaintingCreatorPresenter::ChangeBackground(int backgroundIndex) {
    game_->userActionPerformer.UpdateBackgroundForPaintingInProgress(backgroundIndex, paintingIndex, playerId_);
    screen_->paintingPreviewView->UpdateBackgroundImage(backgroundIndex);
    screen_->paintingElementsView->backgroundSelectorView->UpdateBackgroundImage(backgroundIndex);

    settingsStore_.SavePaintingCreatorBackgroundIndex(backgroundIndex);
    director_.PaintingCreatorActionPerformed();
}

// A scoring card can belong to one badge type at a time. Choosing one that is already in use
// therefore moves it, and its former badge type is left empty.
void MainMenuPaintingCreatorPresenter::SetScoringCard(const std::optional<ScoringCardId>& cardId,
                                                      PointsBadgeType badgeType) {
    GameStateController& state = game_->gameStateController;
    const ScoringCardEntity* card = cardId ? game_->gameEntities->ScoringCardForId(*cardId) : nullptr;
    // Must run before the new card is set, or it would clear that one too. With no card chosen it
    // matches just the badge types that are empty already, and changes nothing.
    for (const auto& [otherBadgeType, otherCard] : state.activeScoringCards()) {
        if (otherCard == card) {
            state.UpdateScoringCardForBadgeType(nullptr, otherBadgeType);
        }
    }
    state.UpdateScoringCardForBadgeType(card, badgeType);

    // Read back from the game and not patched together here, so the screen and the store also see
    // a badge type that was emptied by the move.
    const ActiveScoringCards cards = state.activeScoringCards();
    screen_->SetScoringCards(cards);
    screen_->UpdatePainting(paintingData());

    ScoringCardPicks picks;
    // A pick's place in the list tells its badge type, so the order of `scoringCardBadgeTypes`
    // matters and empty ones keep their place.
    std::ranges::transform(GameConstants::scoringCardBadgeTypes, picks.begin(),
                           [&cards](PointsBadgeType type) { return IdOf(cards.at(type)); });
    settingsStore_.SavePaintingCreatorScoringCards(picks);
}

// Computes from the game's present state at each call and stores nothing, so call it after a
// change and not before.
PaintingData MainMenuPaintingCreatorPresenter::paintingData() const {
    return PaintingDataCalculator(game_).CreatePaintingData(game_->gameStateController.PaintingInProgress(playerId_),
                                                            playerId_);
}
