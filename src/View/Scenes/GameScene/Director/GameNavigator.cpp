/*
 * Puts screens on the navigation stacks of the windows over the board and takes them off, pairing
 * what it opens with a closure that opens it again. Requests enter through the `Open` methods,
 * which decide whether to act; their `Show` counterparts skip those checks, and the stored
 * closures call them. `opened_` keeps the closures until `CloseToOpenAgain` takes them and strips
 * the windows to their bottom screens, after which `OpenAgain` runs them on the new board.
 * `SeedWindows` has to come first, since closing relies on a bottom screen in each stack.
 */
#include "View/Scenes/GameScene/Director/GameNavigator.h"

#include "Platform/Core/Engine.h"
#include "View/Scenes/Components/Notification/NotificationScreen.h"
#include "View/Scenes/GameScene/Controllers/CardAnimator.h"
#include "View/Scenes/GameScene/Director/GameFlow.h"
#include "View/Scenes/GameScene/ExpandedInventoryCard/ExpandedInventoryCardPresenter.h"
#include "View/Scenes/GameScene/ExpandedInventoryCard/ExpandedInventoryCardScreen.h"
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardPresenter.h"
#include "View/Scenes/GameScene/ExpandedScoringCard/ScoringCardsScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorPresenter.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/Hud/Menu/MenuScreen.h"
#include "View/Scenes/GameScene/PlayerPreview/OpponentPreviewScreen.h"
#include "View/Scenes/GameScene/Popups/ConfirmActionPopupScreen.h"
#include "View/Scenes/GameScene/Popups/YourTurnNotificationScreen.h"
#include "View/Scenes/GameScene/Tutorial/TutorialManager.h"

namespace {

using ButtonType = ConfirmActionPopupButtonType;

// Replaces whatever the stack holds, so seeding a window a second time swaps its bottom screen
// instead of piling another on top.
void Seed(UIScreen* screen) {
    screen->window->navigationController->SetScreens({screen}, /*animated=*/false);
}

void Push(UIScreen* screen) {
    screen->window->navigationController->PushScreen(screen);
}

} // namespace

void GameNavigator::Show(UIScreen* screen, Action openAgain) {
    opened_.Remember(screen, std::move(openAgain));
    Push(screen);
}

void GameNavigator::ShowAlone(UIScreen* screen, Action openAgain, bool animated) {
    opened_.Remember(screen, std::move(openAgain));
    // The blank screen keeps index 0 occupied. `CloseToOpenAgain` spares the front of each stack,
    // so without it `screen` itself would be left standing.
    screen->window->navigationController->SetScreens({UIScreen::Create(screen->window), screen}, animated);
}

void GameNavigator::AskToConfirm(ConfirmActionPopupScreen* popup, Action onConfirm, Action openAgain) {
    popup->FirstAnswer(ButtonType::Cancel).Subscribe(popup, [popup, onConfirm](ButtonType answer) {
        if (answer == ButtonType::Cancel) {
            popup->Close();
        } else {
            onConfirm();
        }
    });
    Show(popup, std::move(openAgain));
}

std::vector<UIWindow*> GameNavigator::windowsOverBoard() const {
    const GameWindows& windows = flow_.windows;
    // The tooltip window is not listed, so its contents are neither remembered nor closed for a
    // new layout.
    return {windows.flowWindow, windows.menuWindow, windows.popupWindow, windows.notificationWindow};
}

std::optional<GameNavigator::Reopenings> GameNavigator::CloseToOpenAgain() {
    const GameWindows& windows = flow_.windows;
    // Taken before any stack is touched: when something cannot be opened again, the method returns
    // with the windows exactly as they were.
    auto openAgain = opened_.TakeAbove(windowsOverBoard());
    if (!openAgain) {
        return std::nullopt;
    }
    for (UIWindow* window : {windows.notificationWindow, windows.popupWindow, windows.menuWindow, windows.flowWindow}) {
        Stack& stack = *window->navigationController;
        // Keeps just the bottom screen, so [base, menu] becomes [base]. The stack must not be
        // empty, because `front` is read unconditionally.
        stack.SetScreens({stack.navigationStack().front()}, /*animated=*/false);
    }
    return openAgain;
}

void GameNavigator::OpenAgain(Reopenings overlays) {
    opened_.OpenInTurn(std::move(overlays), windowsOverBoard());
}

void GameNavigator::SeedWindows() {
    const GameWindows& windows = flow_.windows;
    SeedBoard();
    for (UIWindow* window : {windows.flowWindow, windows.popupWindow, windows.menuWindow, windows.tooltipWindow}) {
        Seed(UIScreen::Create(window));
    }
}

// Can run without `SeedWindows` to renew the board, leaving the flow, popup, menu and tooltip
// stacks alone.
void GameNavigator::SeedBoard() {
    Seed(flow_.screens.CreateHudScreen());
    Seed(flow_.screens.CreateGameplayScreen());
    Seed(flow_.screens.CreateYourTurnNotificationScreen());
    boardBuiltFor_ = rootSize();
}

bool GameNavigator::isBoardBuiltForAnotherShape() const {
    // Measures the change in size, not in proportions. From 1000x800 to 1000x800.3 the difference
    // is 0.3 long and is ignored as rounding; to 2000x1600 it is about 1281, so the board counts
    // as outdated though its proportions are the same.
    return (rootSize() - boardBuiltFor_).length() > 0.5f;
}

Vec2 GameNavigator::rootSize() const {
    return flow_.windows.gameplayWindow->parentVarnel->size();
}

GameNavigator::Stack& GameNavigator::flowStack() const {
    return *flow_.windows.flowWindow->navigationController;
}

GameNavigator::Stack& GameNavigator::popupStack() const {
    return *flow_.windows.popupWindow->navigationController;
}

void GameNavigator::OpenExpandedMarketCard(MarketArtCardView* cardView, const PositionData& positionData) {
    if (flowStack().isInTransition()) {
        return;
    }
    ExpandedMarketCardScreen* screen = GameScreens::expandedMarketCardScreen();
    // With a card already enlarged, that card goes back to the market and its screen is reused, so
    // nothing is pushed and the tutorial is not told of another opening.
    if (screen) {
        CardAnimator::ReturnExpandedCardToMarket();
    } else {
        screen = flow_.screens.CreateExpandedMarketCardScreen();
        Push(screen);
        TutorialManager::MarketCardOpened();
    }
    Expand(screen, cardView, positionData, TutorialManager::shouldModifyExpandedMarketCardLayout());
}

// The tutorial has gone on since the card was opened, so whether it stands aside is kept from then.
void GameNavigator::ShowExpandedMarketCard(const PositionData& positionData, bool standsAside) {
    ExpandedMarketCardScreen* screen = flow_.screens.CreateExpandedMarketCardScreen();
    Push(screen);
    // The view is looked up by column because the one first tapped may have gone with the old
    // board. `columnIndex` must hold a value here.
    Expand(screen, GameScreens::MarketArtCardViewAtColumn(positionData.columnIndex.value()), positionData, standsAside);
}

void GameNavigator::Expand(ExpandedMarketCardScreen* screen, MarketArtCardView* cardView,
                           const PositionData& positionData, bool standsAside) {
    // Captures the position and the flag, not `cardView`, which a rebuilt board would leave
    // dangling. When the screen is reused for another card, this call runs again with the new
    // position.
    opened_.Remember(screen, [this, positionData, standsAside] { ShowExpandedMarketCard(positionData, standsAside); });
    screen->presenter->PrepareCellToExpand(cardView, positionData, standsAside);
    CardAnimator::RaiseCardFromMarket(cardView);
}

void GameNavigator::OpenExpandedInventoryCard(InventoryArtCardView* cardView) {
    if (flowStack().isInTransition()) {
        return;
    }
    ExpandedInventoryCardScreen* screen = GameScreens::expandedInventoryCardScreen();
    if (screen) {
        CardAnimator::ReturnExpandedCardToInventory();
    } else {
        screen = flow_.screens.CreateExpandedInventoryCardScreen();
        Push(screen);
    }
    Expand(screen, cardView);
}

void GameNavigator::ShowExpandedInventoryCard(const ArtCardEntity* card) {
    // The card lies in the hand that the opponent preview shows, if that is open, as when it was enlarged.
    const OpponentPreviewScreen* preview = GameScreens::opponentPreviewScreen();
    const InventoryView* hand = preview ? preview->inventoryView : GameScreens::inventoryView();
    // The lookup comes before the screen is created, so a card that is gone leaves no empty screen
    // on the stack.
    if (const auto* cell = hand->cardCollectionView->CellForCardEntity(card)) {
        ExpandedInventoryCardScreen* screen = flow_.screens.CreateExpandedInventoryCardScreen();
        Push(screen);
        Expand(screen, cell->cardView);
    }
}

void GameNavigator::Expand(ExpandedInventoryCardScreen* screen, InventoryArtCardView* cardView) {
    // Reads the card's entity now, while the view exists; the entity is what finds the matching
    // cell in a rebuilt hand.
    opened_.Remember(screen, [this, card = cardView->cardEntity()] { ShowExpandedInventoryCard(card); });
    screen->presenter->PrepareCellToExpand(cardView);
    CardAnimator::RaiseCardFromInventory(cardView);
}

void GameNavigator::CloseExpandedMarketCard(bool shouldReturnCardToMarket) {
    if (ExpandedMarketCardScreen* screen = GameScreens::expandedMarketCardScreen()) {
        // Set before `Close`, so that the closing transition starts with the right setting.
        screen->SetShouldAnimateClose(shouldReturnCardToMarket);
        screen->Close();
    }
}

void GameNavigator::OpenPaintingCreator() {
    if (flowStack().isInTransition() || flow_.state.HasCompletedAllPaintings(GameFlow::presentedPlayer())) {
        return;
    }
    PaintingCreatorScreen* screen = flow_.screens.CreatePaintingCreatorScreen();
    opened_.Remember(screen, [this] { ShowPaintingCreator(); });
    // Pushes directly instead of through `Show`, to hand over the tutorial callback.
    // `ShowPaintingCreator` omits it, so a new layout does not report the creator as opened again.
    flowStack().PushScreen(screen, /*animated=*/true, /*animator=*/nullptr, TutorialManager::CreatePaintingOpened);
    screen->presenter->StartInteraction();
}

void GameNavigator::ShowPaintingCreator() {
    // The painting in progress is the game's, so the new creator starts from it.
    PaintingCreatorScreen* screen = flow_.screens.CreatePaintingCreatorScreen();
    Show(screen, [this] { ShowPaintingCreator(); });
    screen->presenter->StartInteraction();
}

void GameNavigator::OpenScoringCards(const ScoringCardId& scoringCardToPreview) {
    // The transition check belongs to the player's request. A reopening goes straight to
    // `ShowScoringCards`, since a dropped call there would lose the screen.
    if (!flowStack().isInTransition()) {
        ShowScoringCards(scoringCardToPreview);
    }
}

void GameNavigator::ShowScoringCards(const ScoringCardId& scoringCardToPreview) {
    // The closure copies the id, as the reference may not outlive this call. It calls this same
    // method, so the reopened screen is remembered in turn and can survive a further layout.
    Show(flow_.screens.CreateScoringCardsScreen(scoringCardToPreview),
         [this, scoringCardToPreview] { ShowScoringCards(scoringCardToPreview); });
}

void GameNavigator::OpenOpponentPreview(const PlayerId& playerId) {
    if (!flowStack().isInTransition()) {
        ShowOpponentPreview(playerId);
    }
}

void GameNavigator::ShowOpponentPreview(const PlayerId& playerId) {
    Show(flow_.screens.CreateOpponentPreviewScreen(playerId), [this, playerId] { ShowOpponentPreview(playerId); });
}

void GameNavigator::CloseScreensAndPopups() {
    if (ExpandedMarketCardScreen* screen = GameScreens::expandedMarketCardScreen()) {
        screen->SetShouldAnimateClose(true);
    }
    // One at a time, because each screen's own transition puts back what it moved aside.
    const std::vector<UIScreen*> screens = flowStack().navigationStack();
    // Walks a copy, because closing changes the stack. `rend() - 1` stops short of the bottom
    // screen: [base, A, B] closes B, then A, and [base] closes nothing.
    std::for_each(screens.rbegin(), screens.rend() - 1, [](UIScreen* screen) { screen->Close(); });
    popupStack().PopToRoot();
}

void GameNavigator::OpenMenu() {
    // Repeated requests, such as pressing escape twice, find the menu already in the stack and do
    // nothing.
    if (!flow_.windows.menuWindow->navigationController->FindScreen<MenuScreen>()) {
        ShowMenu();
    }
}

void GameNavigator::ShowMenu() {
    Show(flow_.screens.CreateMenuScreen(), [this] { ShowMenu(); });
}

void GameNavigator::CloseMenu() {
    flow_.windows.menuWindow->navigationController->PopToRoot();
}

void GameNavigator::ConfirmResetTurn(Action onConfirm) {
    // `onConfirm` is copied into both arguments. Moving it into one could leave the other empty,
    // as the order in which arguments are evaluated is not fixed.
    AskToConfirm(flow_.screens.CreateResetTurnConfirmationScreen(), onConfirm,
                 [this, onConfirm] { ConfirmResetTurn(onConfirm); });
}

void GameNavigator::ConfirmAbandonGame(Action onConfirm) {
    AskToConfirm(flow_.screens.CreateAbandonGameConfirmationScreen(), onConfirm,
                 [this, onConfirm] { ConfirmAbandonGame(onConfirm); });
}

void GameNavigator::ShowNotification(GameNotification notification, Action onButtonTapped,
                                     std::optional<double> endsAt) {
    // An absolute time, so a reopened banner keeps its deadline. If banners lasted 6 seconds, one
    // shown at 100 would end at 106; reopened at 103, it is passed 106 and stays 3 seconds more.
    const double end = endsAt.value_or(Engine::Current().now() + NotificationScreen::secondsUntilAutoRemoved);
    auto* banner = UIScreen::Create<NotificationScreen>(flow_.windows.notificationWindow);
    banner->SetUp(notification);
    banner->FirstAnswer(end).Subscribe(banner, [banner, onButtonTapped](bool wasButtonTapped) {
        // Closes on either answer, and before the action, which may leave the game. When the time
        // runs out the answer is false and nothing else happens.
        banner->Close();
        if (wasButtonTapped) {
            onButtonTapped();
        }
    });
    Show(banner, [this, notification, onButtonTapped, end] { ShowNotification(notification, onButtonTapped, end); });
}
