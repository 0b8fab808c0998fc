/*
 * Plays the real game through its screens for tests: it launches the app, opens games, taps and
 * drags as a player would, and compares what is shown with the game state. Control runs from
 * creating a game through opening it to playing turns, and most steps end by waiting until the
 * scene rests. Methods that begin an action return without that wait, so a test can look at what
 * happens in between. Apart from launching, creating and opening, the methods need an open game
 * scene. A screen that is missing or a scene that never rests raises an exception instead of
 * letting the test run on.
 */
#include "Support/App/GamePlayer.h"

#include "Controllers/AppState.h"
#include "View/Application/ApplicationEntryPoint.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardScreen.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameEnd/WinnerPreviewScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/DraggableArtCardView.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryCollectionViewCell.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/Hud/PlayerInfoView.h"
#include "View/Scenes/GameScene/Popups/ConfirmActionPopupScreen.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/UIUtils/Objects.h"

#include <gtest/gtest.h>

namespace {

bool IsAnyScreenInTransition() {
    return std::ranges::any_of(Objects::gameScene.uiVarnel->windows(), [](const Ref<UIWindow>& window) {
        return window->navigationController->isInTransition();
    });
}

// Turns a missing screen into an exception that names its type, before anything is read through a
// null pointer.
template <class Screen>
Screen& Opened(Screen* screen) {
    if (!screen) {
        throw std::runtime_error(std::string("This screen is not open: ") + typeid(Screen).name());
    }
    return *screen;
}

template <class Screen>
Screen& OpenedOn(const UIWindow* window) {
    return Opened(window->navigationController->FindScreen<Screen>());
}

// A view that is still fading has an alpha other than 1 and counts as not shown, so leftovers of
// an animation show up as mismatches.
bool IsFullyShown(const UIView* view) {
    return view->isActive() && view->varnelGroup->alpha == 1;
}

// A hidden badge and one without a number both count as zero tokens, which matches a state with
// none.
int TokensShownBy(const InspirationTokenView* badge) {
    return IsFullyShown(badge) ? badge->number().value_or(0) : 0;
}

} // namespace

void GamePlayer::LaunchIfNeeded() {
    // The entry point's instance shows whether the app is running, so creating a game and then
    // opening it launches only once.
    if (!ApplicationEntryPoint::instance) {
        app_.Launch();
    }
}

std::shared_ptr<LocalGame> GamePlayer::CreateLocalGame(const std::vector<PlayerProfile>& seats,
                                                       const ScoringCardPicks& scoringCards, bool isTutorial) {
    LaunchIfNeeded();
    AppDependencies& services = AppDependencies::active();
    const LocalGameData data = services.gameFactory.CreateNewLocalGameData(seats, scoringCards, isTutorial);
    return isTutorial ? services.gameRepositoryController.AddNewTutorialGame(data)
                      : services.gameRepositoryController.AddNewLocalGame(data);
}

void GamePlayer::BeginOpening(const std::shared_ptr<Game>& game) {
    LaunchIfNeeded();
    // The menu must have loaded and come to rest before its director is asked to start the game.
    app_.WaitForScene("mainMenu");
    app_.Settle();
    MainMenuSceneDirector::active->StartGameInteraction(game);
    // Returns as soon as the scene's director exists, which may be well before the scene has
    // loaded and settled; Open waits for that. The assertion needs a function returning void, and
    // on failure it leaves only this function.
    ASSERT_TRUE(app_.RunUntil([] { return static_cast<bool>(GameSceneDirector::active); }));
}

void GamePlayer::Open(const std::shared_ptr<Game>& game) {
    BeginOpening(game);
    app_.WaitForScene("game");
    WaitUntilIdle();
}

std::shared_ptr<LocalGame> GamePlayer::OpenLocalGame(const std::vector<PlayerProfile>& seats) {
    auto game = CreateLocalGame(seats);
    Open(game);
    return game;
}

GameDependencies& GamePlayer::rules() const {
    return GameSceneDirector::active->gameDependencies();
}

PlayerId GamePlayer::presentedPlayer() const {
    return AppState::Gameplay::presentedPlayerId.value();
}

void GamePlayer::ExpectScreenMatchesState() {
    ExpectMarketMatchesState();
    ExpectHandMatchesState();
    // These are expectations, not assertions, so one call reports all differences between screen
    // and state.
    EXPECT_EQ(GameScreens::gameplayScreen()->paintingPreview->cardEntitiesInPainting(),
              state().PaintingInProgress(presentedPlayer()).artCards);
    for (const PlayerId& player : state().playersStillInGame()) {
        EXPECT_EQ(GameScreens::PlayerInfoViewForPlayer(player)->inspirationTokenView->number(),
                  state().InspirationTokensForPlayer(player))
            << "on the chip of " << player.value;
    }
}

void GamePlayer::ExpectMarketMatchesState() {
    int column = 0;
    for (const MarketSlotState& slot : state().MarketSlotStatesForRow(0)) {
        SCOPED_TRACE(testing::Message() << "market column " << column);
        // The column moves on only after the trace above has recorded it, so a failure names the
        // column being checked.
        const MarketArtCardView* view = GameScreens::MarketArtCardViewAtColumn(column++);
        // Both the slot's view and the card inside it must be fully visible. Otherwise the slot
        // counts as empty, which matches a state whose card is null.
        const bool showsCard = IsFullyShown(view) && IsFullyShown(view->artCardView);
        EXPECT_EQ(showsCard ? view->cardEntity() : nullptr, slot.artCardEntity);
        EXPECT_EQ(showsCard ? TokensShownBy(view->inspirationTokenView) : 0, slot.inspirationTokens);
    }
    // After the loop, column equals the number of slots, so more views than that means extra
    // copies.
    EXPECT_LE(app_.All<MarketArtCardView>().size(), column) << "An animation has left a copy on the market";
}

void GamePlayer::ExpectHandMatchesState() {
    const PlayerId player = presentedPlayer();
    const InventoryView* inventory = GameScreens::inventoryView();

    std::vector<const ArtCardEntity*> shownCards;
    // The loop ends at the first index without a cell. A hidden card is recorded as null instead
    // of being skipped, so it breaks the comparison with the state below, which also checks the
    // order.
    for (int index = 0; const auto* cell = inventory->cardCollectionView->CellAtIndex(index); ++index) {
        shownCards.push_back(IsFullyShown(cell->cardView->artCardView) ? cell->cardView->cardEntity() : nullptr);
        EXPECT_EQ(TokensShownBy(cell->cardView->inspirationTokenView), 0) << "on hand card " << index;
    }
    EXPECT_EQ(shownCards, state().ArtCardsForPlayer(player));
    EXPECT_EQ(inventory->inspirationTokenView->number(), state().InspirationTokensForPlayer(player));
    EXPECT_EQ(inventory->scoreView->scoreText->text,
              std::to_string(rules().scoreCalculator.TotalScoreForPlayer(player)));
    for (const auto& [colour, earned] : rules().scoreCalculator.NumberAndScorePerBadgeTypeForPlayer(player)) {
        EXPECT_EQ(inventory->ribbonScoreViews.at(colour)->score(), earned.ribbons);
    }
}

void GamePlayer::WaitUntilIdle() {
    const auto isIdle = [this] {
        return !InteractionState::isInteractionForbidden() && !IsAnyScreenInTransition() && app_.engine().isSettled();
    };
    // Gives whatever was just triggered a frame to start. Without it, the scene could still look
    // idle from before the action and the wait would end too soon.
    app_.RunFrame();
    // Rest means that interaction is allowed, no window is changing screens and the engine has
    // settled, all at the same moment.
    if (!app_.RunUntil(isIdle, /*limitInSeconds=*/300)) {
        throw std::runtime_error("The game scene never came to rest:\n" + app_.DescribeScreen());
    }
}

void GamePlayer::TapAndWait(AnyNode node) {
    app_.Tap(node);
    WaitUntilIdle();
}

void GamePlayer::OpenMarketCard(int column) {
    TapAndWait(GameScreens::MarketArtCardViewAtColumn(column)->artCardView);
}

void GamePlayer::BeginTakingOpenCard() {
    // Needs the card to be open already, as OpenMarketCard leaves it, and does not wait for the
    // card to be taken.
    app_.Tap(Opened(GameScreens::expandedMarketCardScreen()).takeCardButton);
}

void GamePlayer::TakeCard(int column) {
    OpenMarketCard(column);
    BeginTakingOpenCard();
    WaitUntilIdle();
}

void GamePlayer::EndTurn() {
    TapAndWait(GameScreens::hudScreen()->endTurnButton);
}

void GamePlayer::ResetTurn() {
    TapAndWait(GameScreens::hudScreen()->resetTurnButton);
    // The popup is looked up only after the wait, when it has had time to open. The turn is reset
    // by its confirming button, not by the first tap.
    auto& popup = OpenedOn<ConfirmActionPopupScreen>(GameSceneDirector::active->windows().popupWindow);
    TapAndWait(popup.buttons.at(ConfirmActionPopupButtonType::ResetTurn));
}

void GamePlayer::OpenPaintingCreator() {
    TapAndWait(GameScreens::gameplayScreen()->paintingPreview);
}

void GamePlayer::DragCardToLayer(int handIndex, int layer) {
    const PaintingCreatorScreen& creator = Opened(GameScreens::paintingCreatorScreen());
    // The hand index picks a slot of the creator's inventory and the layer a slot of the painting,
    // so the creator must be open.
    app_.Drag(TestDevice::CenterOf(creator.inventorySlotViews.at(handIndex)),
              TestDevice::CenterOf(creator.paintingSlotViews().at(layer)));
    WaitUntilIdle();
}

void GamePlayer::PreparePainting() {
    OpenPaintingCreator();
    // Read once, because an index into the hand has to keep meaning the same slot while cards are
    // placed. The layers are read anew in each round, since every drag changes them.
    const auto hand = state().ArtCardsForPlayer(presentedPlayer());
    for (int layer = 0; layer < GameConstants::numberOfCardsInPainting; ++layer) {
        const PaintingCards layers = state().PaintingInProgress(presentedPlayer()).artCards;
        const auto isUnused = [&layers](const ArtCardEntity* card) { return std::ranges::count(layers, card) == 0; };
        // Layers that already hold a card are left alone. If card 0 lies in layer 0, layer 1 gets
        // card 1, the first one not in the painting. The hand must have an unused card for each
        // gap: with none left, the index would be one past the last card.
        if (!layers.at(layer)) {
            DragCardToLayer(static_cast<int>(std::ranges::find_if(hand, isUnused) - hand.begin()), layer);
        }
    }
}

void GamePlayer::BeginFinishingPainting() {
    app_.Tap(Opened(GameScreens::paintingCreatorScreen()).paintingBuilderView->finishPaintingButton);
}

void GamePlayer::Paint() {
    PreparePainting();
    BeginFinishingPainting();
    WaitUntilIdle();
}

void GamePlayer::PlayTurn(int column) {
    // Remembered before acting, since the card just taken may already pass the turn on to someone
    // else.
    const PlayerId player = presentedPlayer();
    const ActionPermissibilityCalculator& permissions = rules().actionPermissibilityCalculator;
    if (permissions.CanFinishPainting(player)) {
        Paint();
        return;
    }
    // Falls back to the first column when the player may not take the card asked for.
    TakeCard(permissions.CanTakeArtCard(player, PositionData::MarketArtCard(column, 0)) ? column : 0);
    // Ends the turn by hand only if it is still this player's and the rules allow it.
    if (state().playerOnTurn() == player && permissions.CanEndTurn(player)) {
        EndTurn();
    }
}

void GamePlayer::PlayToWinners() {
    constexpr int turnsOfAFullTable = 60;
    for (int turn = 0; !state().hasGameEnded(); ++turn) {
        SCOPED_TRACE(testing::Message() << "turn " << turn);
        // Stops a game that has not ended after 60 turns, or one where the screen presents someone
        // other than the player on turn, whose moves could not be played from here.
        if (turn == turnsOfAFullTable || presentedPlayer() != state().playerOnTurn()) {
            throw std::runtime_error("The game does not go on:\n" + app_.DescribeScreen());
        }
        ExpectScreenMatchesState();
        // Steps two columns a turn, asking for 0, 2, 4 and so on, wrapped at the size of the
        // market, so cards are taken from different places.
        PlayTurn(/*column=*/turn * 2 % GameConstants::numberOfCardsInMarket);
    }
}

void GamePlayer::ContinueToFinalScores() {
    TapAndWait(OpenedOn<WinnerPreviewScreen>(GameSceneDirector::active->windows().flowWindow).continueButton);
    // The result is not needed: the call throws if the final scores have not opened.
    Opened(GameScreens::finalScoringScreen());
}
