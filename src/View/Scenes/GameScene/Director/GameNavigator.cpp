#include "View/Scenes/GameScene/Director/GameNavigator.h"

#include "View/Scenes/Components/Notification/NotificationScreen.h"
#include "View/Scenes/GameScene/Controllers/CardAnimator.h"
#include "View/Scenes/GameScene/Director/GameFlow.h"
#include "View/Scenes/GameScene/ExpandedInventoryCard/ExpandedInventoryCardPresenter.h"
#include "View/Scenes/GameScene/ExpandedInventoryCard/ExpandedInventoryCardScreen.h"
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardPresenter.h"
#include "View/Scenes/GameScene/ExpandedScoringCard/ScoringCardsScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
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

void Seed(UIScreen* screen) {
    screen->window->navigationController->SetScreens({screen}, /*animated=*/false);
}

void Push(UIScreen* screen) {
    screen->window->navigationController->PushScreen(screen);
}

void AskToConfirm(ConfirmActionPopupScreen* popup, GameNavigator::Action onConfirm) {
    popup->FirstAnswer(ButtonType::Cancel)
        .Subscribe(popup, [popup, onConfirm = std::move(onConfirm)](ButtonType answer) {
            if (answer == ButtonType::Cancel) {
                popup->Close();
            } else {
                onConfirm();
            }
        });
    Push(popup);
}

} // namespace

void GameNavigator::SeedWindows() {
    const GameWindows& windows = flow_.windows;
    Seed(flow_.screens.CreateHudScreen());
    Seed(flow_.screens.CreateGameplayScreen());
    for (UIWindow* window : {windows.flowWindow, windows.popupWindow, windows.menuWindow, windows.tooltipWindow}) {
        Seed(UIScreen::Create(window));
    }
    Seed(flow_.screens.CreateYourTurnNotificationScreen());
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
    if (screen) {
        CardAnimator::ReturnExpandedCardToMarket();
    } else {
        screen = flow_.screens.CreateExpandedMarketCardScreen();
        Push(screen);
        TutorialManager::MarketCardOpened();
    }
    screen->presenter->PrepareCellToExpand(cardView, positionData);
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
    screen->presenter->PrepareCellToExpand(cardView);
    CardAnimator::RaiseCardFromInventory(cardView);
}

void GameNavigator::CloseExpandedMarketCard(bool shouldReturnCardToMarket) {
    if (ExpandedMarketCardScreen* screen = GameScreens::expandedMarketCardScreen()) {
        screen->SetShouldAnimateClose(shouldReturnCardToMarket);
        screen->Close();
    }
}

void GameNavigator::OpenPaintingCreator() {
    if (flowStack().isInTransition() || flow_.state.HasCompletedAllPaintings(GameFlow::presentedPlayer())) {
        return;
    }
    PaintingCreatorScreen* screen = flow_.screens.CreatePaintingCreatorScreen();
    flowStack().PushScreen(screen, /*animated=*/true, /*animator=*/nullptr, TutorialManager::CreatePaintingOpened);
    screen->presenter->StartInteraction();
}

void GameNavigator::OpenScoringCards(const ScoringCardId& scoringCardToPreview) {
    if (!flowStack().isInTransition()) {
        Push(flow_.screens.CreateScoringCardsScreen(scoringCardToPreview));
    }
}

void GameNavigator::OpenOpponentPreview(const PlayerId& playerId) {
    if (!flowStack().isInTransition()) {
        Push(flow_.screens.CreateOpponentPreviewScreen(playerId));
    }
}

void GameNavigator::CloseScreensAndPopups() {
    if (ExpandedMarketCardScreen* screen = GameScreens::expandedMarketCardScreen()) {
        screen->SetShouldAnimateClose(true);
    }
    // One at a time, because each screen's own transition puts back what it moved aside.
    const std::vector<UIScreen*> screens = flowStack().navigationStack();
    std::for_each(screens.rbegin(), screens.rend() - 1, [](UIScreen* screen) { screen->Close(); });
    popupStack().PopToRoot();
}

void GameNavigator::OpenMenu() {
    if (!flow_.windows.menuWindow->navigationController->FindScreen<MenuScreen>()) {
        Push(flow_.screens.CreateMenuScreen());
    }
}

void GameNavigator::CloseMenu() {
    flow_.windows.menuWindow->navigationController->PopToRoot();
}

void GameNavigator::ConfirmResetTurn(Action onConfirm) {
    AskToConfirm(flow_.screens.CreateResetTurnConfirmationScreen(), std::move(onConfirm));
}

void GameNavigator::ConfirmAbandonGame(Action onConfirm) {
    AskToConfirm(flow_.screens.CreateAbandonGameConfirmationScreen(), std::move(onConfirm));
}

void GameNavigator::ShowNotification(GameNotification notification, Action onButtonTapped) {
    auto* banner = UIScreen::Create<NotificationScreen>(flow_.windows.notificationWindow);
    banner->SetUp(notification);
    banner->FirstAnswer().Subscribe(banner, [banner, action = std::move(onButtonTapped)](bool wasButtonTapped) {
        banner->Close();
        if (wasButtonTapped) {
            action();
        }
    });
    Push(banner);
}
