#pragma once

#include "Controllers/EngineNames.h"
#include "GameModel/Domain/CardId.h"
#include "KorvelUtilities/UIKit/UINavigation/INavigationController.h"
#include "View/Scenes/Components/Notification/GameNotification.h"

class GameFlow;
class InventoryArtCardView;
class MarketArtCardView;
struct PositionData;

/// Opens and closes what the player calls up over the board: screens, the menu, confirmations and banners.
class GameNavigator {
public:
    using Action = std::function<void()>;
    using Stack = KorvelUtilities::UIKit::INavigationController;

    explicit GameNavigator(GameFlow& flow) : flow_(flow) {}

    /// Gives each window the screen that stays at its bottom.
    void SeedWindows();

    Stack& flowStack() const;
    Stack& popupStack() const;

    // An enlarged card that is open already gives way to the new one, in the same screen.
    void OpenExpandedMarketCard(MarketArtCardView* cardView, const PositionData& positionData);
    void OpenExpandedInventoryCard(InventoryArtCardView* cardView);
    void CloseExpandedMarketCard(bool shouldReturnCardToMarket);

    void OpenPaintingCreator();
    void OpenScoringCards(const ScoringCardId& scoringCardToPreview);
    void OpenOpponentPreview(const PlayerId& playerId);

    /// Goes back to the bare board.
    void CloseScreensAndPopups();

    void OpenMenu();
    /// With its confirmation, if that is open.
    void CloseMenu();

    // The popup stays when the player confirms.
    void ConfirmResetTurn(Action onConfirm);
    void ConfirmAbandonGame(Action onConfirm);

    void ShowNotification(GameNotification notification, Action onButtonTapped);

private:
    GameFlow& flow_;
};
