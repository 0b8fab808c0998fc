/*
 * Receives the presenters' reports and passes them to the member of `flow_` that does the work. It
 * keeps for itself the way out of the game and the news about online games. `SetUp` has to run
 * before `DisplayInitialScreen`. Subscriptions owned by `*flow_` end when the flow stops, while
 * those owned by the gameplay window go on, so the game can still be left after that.
 */
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"

#include "Controllers/AppDependencies.h"
#include "View/Scenes/GameScene/Director/GameFlow.h"
#include "View/Scenes/GameScene/Hud/HudPresenter.h"

namespace {

constexpr double secondsBetweenBanners = 5;

} // namespace

// `flow_` is still null while `GameFlow` is being built with `*this`, so its members may keep the
// reference but must not call the director from their constructors.
GameSceneDirector::GameSceneDirector(std::shared_ptr<Game> game, UIVarnel& uiVarnel)
    : flow_(std::make_unique<GameFlow>(*this, std::move(game), uiVarnel)) {}

GameSceneDirector::~GameSceneDirector() {
    // The registrar belongs to the game, which is shared and may outlive this director. `flow_`
    // still exists here, as members are destroyed after this body.
    flow_->rules.gameEventRegistrar.ClearEvents();
}

void GameSceneDirector::SetUp() {
    LayeredInput::escapeTapped().Subscribe(*flow_, [this] { OpenMenuInteraction(); });
    flow_->onlineMerges.StartListening();
    LeaveWhenGameIsTakenAway();
    AnnounceOtherOnlineGames();

    // Creates the screens that `Prepare` then fills and hides, so the order matters.
    flow_->navigator.SeedWindows();
    flow_->opening.Prepare();
}

void GameSceneDirector::DisplayInitialScreen() {
    flow_->opening.Play();
}

// The turn flow also stops for a player who has run out of time, who still sees the board behind the news.
bool GameSceneDirector::LayOutAgain() {
    // While leaving, the answer is true without any rebuilding, since this board is about to go.
    return leavingLock_.size() > 0 || flow_->board.BuildAgain();
}

Game& GameSceneDirector::game() const {
    return *flow_->game;
}

GameDependencies& GameSceneDirector::gameDependencies() const {
    return flow_->rules;
}

const GameWindows& GameSceneDirector::windows() const {
    return flow_->windows;
}

void GameSceneDirector::GoToMainMenuInteraction(MainMenuLocation location) {
    if (leavingLock_.size() > 0) {
        return;
    }
    // Fills `leavingLock_`, which both locks input and marks that leaving has begun, so a later
    // call returns above. Taken before `Stop`, whose end of the flow's own holds would otherwise
    // free input for a moment.
    InteractionState::RegisterUninterruptableProcedure(leavingLock_);
    flow_->Stop();
    flow_->humanTurn.DropUnfinishedTurn();
    // Comes last because subscribers run inside this call, and by now the flow has stopped and the
    // unfinished turn is dropped.
    goToMainMenu_.OnNext(location);
}

// These outlast the turn flow, which also stops for a player who has run out of time.
void GameSceneDirector::LeaveWhenGameIsTakenAway() {
    AppDependencies& app = AppDependencies::active();
    UIWindow* scene = windows().gameplayWindow;

    app.server.auth.anotherDeviceActive().First().Subscribe(
        scene, [this] { GoToMainMenuInteraction(MainMenuLocation::Default); });
    // Compares ids, so the removal of some other game is ignored.
    app.gameRepositoryController.onlineGameRemoved()
        .Where([this](const std::shared_ptr<OnlineGame>& removed) { return removed->id() == game().id(); })
        .Subscribe(scene, [this] { GoToMainMenuInteraction(MainMenuLocation::Default); });
}

void GameSceneDirector::AnnounceOtherOnlineGames() {
    const GameRepositoryController& games = AppDependencies::active().gameRepositoryController;
    const auto starts = games.OtherOnlineGameStarted(game().id()).Select([] { return GameNotification::GameStarted; });
    const auto turns =
        games.YourTurnStartedInOtherOnlineGame(game().id()).Select([] { return GameNotification::YourTurn; });

    // Merged before throttling, so both kinds of news share one limit: with news at 0, 3 and 6
    // seconds, the banners for 0 and 6 appear and the one at 3 is dropped, not delayed.
    starts.MergeWith(turns).ThrottleFirst(secondsBetweenBanners).Subscribe(*flow_, [this](GameNotification news) {
        flow_->navigator.ShowNotification(news, [this] { GoToMainMenuInteraction(MainMenuLocation::ResumeTab); });
    });
}

void GameSceneDirector::MarketCardTappedInteraction(MarketArtCardView* cardView, const PositionData& positionData) {
    flow_->navigator.OpenExpandedMarketCard(cardView, positionData);
}

void GameSceneDirector::CloseExpandedMarketCardInteraction(bool shouldReturnCardToMarket) {
    flow_->navigator.CloseExpandedMarketCard(shouldReturnCardToMarket);
}

void GameSceneDirector::InventoryCellTappedInteraction(InventoryArtCardView* cardView) {
    flow_->navigator.OpenExpandedInventoryCard(cardView);
}

void GameSceneDirector::CloseExpandedInventoryCardInteraction() {
    CloseFlowWindowScreenInteraction();
}

void GameSceneDirector::OpenPaintingCreatorScreenInteraction() {
    flow_->navigator.OpenPaintingCreator();
}

void GameSceneDirector::OpenScoringCardsScreenInteraction(const ScoringCardId& scoringCardToPreview) {
    flow_->navigator.OpenScoringCards(scoringCardToPreview);
}

void GameSceneDirector::PreviewOpponentInteraction(const PlayerId& playerId) {
    flow_->navigator.OpenOpponentPreview(playerId);
}

void GameSceneDirector::CloseFlowWindowScreenInteraction(TransitionAnimatorPtr animator) {
    // Removes whatever is on top of the flow window, so callers count on their own screen being
    // there.
    flow_->navigator.flowStack().PopScreen(/*animated=*/true, std::move(animator));
}

void GameSceneDirector::ShowOverBoard(UIScreen* screen, Action openAgain) {
    flow_->navigator.Show(screen, std::move(openAgain));
}

void GameSceneDirector::TakeArtCardInteraction(const PositionData& positionData, int inspirationTokens) {
    flow_->humanTurn.ShowTakenCard(positionData, inspirationTokens);
}

void GameSceneDirector::PaintingActionPerformedInteraction() {
    flow_->humanTurn.ShowChangedPainting();
}

void GameSceneDirector::CompletePaintingInteraction() {
    flow_->humanTurn.ShowCompletedPainting();
}

void GameSceneDirector::EndTurnTappedInteraction() {
    flow_->humanTurn.EndTurn();
}

void GameSceneDirector::EndTurnInteraction() {
    flow_->humanTurn.PassTurnOn();
}

void GameSceneDirector::ResetTurnInteraction(Action onConfirm) {
    // Just asks. `onConfirm` runs if the player agrees, and the reset itself is shown by
    // `ResetTurnConfirmedInteraction`.
    flow_->navigator.ConfirmResetTurn(std::move(onConfirm));
}

void GameSceneDirector::ResetTurnConfirmedInteraction() {
    flow_->humanTurn.ResetTurn();
}

void GameSceneDirector::UpdateEndTurnAndResetVisible() {
    flow_->board.hud().UpdateEndTurnAndResetVisible();
}

void GameSceneDirector::OpenMenuInteraction() {
    flow_->navigator.OpenMenu();
}

void GameSceneDirector::CloseMenuInteraction() {
    flow_->navigator.CloseMenu();
}

void GameSceneDirector::AbandonGameInteraction(Action onConfirm) {
    flow_->navigator.ConfirmAbandonGame(std::move(onConfirm));
}

void GameSceneDirector::PassControlToAIIfNeeded() {
    flow_->computerTurns.PassControlToAIIfNeeded();
}

void GameSceneDirector::CloseOpponentCreatePaintingAnimationScreen() {
    CloseFlowWindowScreenInteraction();
}

void GameSceneDirector::CloseWinnerPreviewInteraction() {
    // Second step of the ending: the final scores follow once the winners' display is closed.
    flow_->ending.PresentFinalScores();
}
