/*
 * Works out whether the presented player may take the enlarged market card, has the screen say why
 * not, and carries out the take. BindToScreen connects the screen's lasting buttons and must come
 * before PrepareCellToExpand, which fills that screen for one card. The explanation is fixed when
 * the card opens, whereas permission is worked out anew at each tap on the take button, so a state
 * that changed in between is still respected.
 */
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardPresenter.h"

#include "Controllers/AppState.h"
#include "Controllers/Store/VarnelSettingsStore.h"
#include "GameModel/GameDependencies.h"
#include "GameModel/Gameplay/Calculators/MarketCalculator.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Tutorial/TutorialManager.h"
#include "View/Scenes/GameScene/Tutorial/TutorialStepInfo.h"

namespace {

PlayerId PresentedPlayer() {
    return AppState::Gameplay::presentedPlayerId.value();
}

} // namespace

void ExpandedMarketCardPresenter::BindToScreen(ExpandedMarketCardScreen* screen) {
    screen->presenter = this;
    screen_ = screen;

    screen->tappedOutside().First().MergeWith(screen->backTapped()).Subscribe(screen, [this] { Close(); });
    screen->autoEndTurnTapped().Subscribe(screen, [this] { ToggleAutoEndTurn(); });
    // The filter stands before First, so a refused tap doesn't use up the one take. The first
    // permitted tap ends the subscription, and a quick second tap can't take the card again.
    screen->takeCardButtonTapped()
        .Where([this](const PositionData& position) { return CanTakeCard(position); })
        .First()
        .Subscribe(screen, [this](const PositionData& position) { TakeCard(position); });
}

void ExpandedMarketCardPresenter::PrepareCellToExpand(MarketArtCardView* marketCardView,
                                                      const PositionData& marketCardPositionData, bool standsAside) {
    const int price = MarketCalculator::InspirationTokensToExpend(marketCardPositionData);
    // In the tutorial the current step decides, whatever the player has saved.
    const bool autoEndTurn =
        TutorialManager::isInTutorial() ? TutorialStepInfo::ShouldAutoEndTurn() : settingsStore_.autoEndTurn();
    // This comes before the screen's PrepareCellToExpand, whose layout measures the explanation
    // set here.
    screen_->SetUp(!AppState::Gameplay::isInWaitingForOtherPlayerMode, TakeCardActionExplanation(price), price,
                   autoEndTurn);
    screen_->PrepareCellToExpand(marketCardView, marketCardPositionData, standsAside);

    cardTapSubscription_.Dispose();
    cardTapSubscription_ = marketCardView->tapped().First().Subscribe(screen_, [this] { Close(); });
}

// The first reason that applies wins, so a player with a full inventory and too few tokens is told
// about the inventory. If nothing else is in the way, a price of 2 with 1 token gives
// NotEnoughInspirationTokens, and with exactly 2 gives Allowed.
ExpandedMarketCardPresenter::Explanation
ExpandedMarketCardPresenter::TakeCardActionExplanation(int inspirationTokensToExpend) const {
    const PlayerId player = PresentedPlayer();
    const GameStateController& state = game_.gameStateController;

    if (AppState::Gameplay::isInWaitingForOtherPlayerMode) {
        return Explanation::WaitingForYourTurn;
    }
    if (game_.playerInfoCalculator.HasFullInventory(player)) {
        return Explanation::FullInventory;
    }
    if (state.HasChosenArtCard(player)) {
        return Explanation::AlreadyTakenCard;
    }
    if (state.HasMadeAPainting(player)) {
        return Explanation::PaintingAlreadyMade;
    }
    if (state.InspirationTokensForPlayer(player) < inspirationTokensToExpend) {
        return Explanation::NotEnoughInspirationTokens;
    }
    return Explanation::Allowed;
}

bool ExpandedMarketCardPresenter::CanTakeCard(const PositionData& position) const {
    const GameStateController& state = game_.gameStateController;
    // The order spares the calculator questions about a finished game or another player's turn.
    return !state.hasGameEnded() && state.playerOnTurn() == PresentedPlayer() &&
           game_.actionPermissibilityCalculator.CanTakeArtCard(PresentedPlayer(), position);
}

void ExpandedMarketCardPresenter::TakeCard(const PositionData& position) {
    // Read before the model takes the card, since the slot may hold something else afterwards and
    // the director still needs the number.
    const int tokensOnCard = game_.gameStateController.MarketSlotStateForPosition(position).inspirationTokens;
    game_.userActionPerformer.TakeArtCard(position, PresentedPlayer());
    director_.TakeArtCardInteraction(position, tokensOnCard);
}

void ExpandedMarketCardPresenter::ToggleAutoEndTurn() {
    // The screen holds the current value, so it flips first and its result is what gets saved.
    screen_->SetAutoEndTurn(!screen_->shouldAutoEndTurn());
    settingsStore_.SaveAutoEndTurn(screen_->shouldAutoEndTurn());
    director_.UpdateEndTurnAndResetVisible();
}

void ExpandedMarketCardPresenter::Close() {
    director_.CloseExpandedMarketCardInteraction(/*shouldReturnCardToMarket=*/true);
}
