#pragma once

#include "Controllers/EngineNames.h"
#include "GameModel/Domain/CardId.h"
#include "KorvelUtilities/UIKit/UINavigation/INavigationController.h"
#include "KorvelUtilities/UIKit/UINavigation/ScreensToOpenAgain.h"
#include "View/Scenes/Components/Notification/GameNotification.h"

struct ArtCardEntity;
class ConfirmActionPopupScreen;
class ExpandedInventoryCardScreen;
class ExpandedMarketCardScreen;
class GameFlow;
class InventoryArtCardView;
class MarketArtCardView;
struct PositionData;

/// Opens and closes what the player calls up over the board: screens, the menu, confirmations and banners.
class GameNavigator {
public:
    using Action = std::function<void()>;
    using Stack = KorvelUtilities::UIKit::INavigationController;
    using UIScreen = KorvelUtilities::UIKit::UIScreen;

    explicit GameNavigator(GameFlow& flow) : flow_(flow) {}

    /// Gives each window the screen that stays at its bottom.
    void SeedWindows();
    /// Gives the board's, the HUD's and the turn banner's windows new screens, which take the place of those there.
    void SeedBoard();
    /// Whether the window has taken a shape since the board was built.
    bool isBoardBuiltForAnotherShape() const;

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

    /// The banner closes by itself at `endsAt`, on the engine's clock, unless it is given.
    void ShowNotification(GameNotification notification, Action onButtonTapped,
                          std::optional<double> endsAt = std::nullopt);

    using Reopenings = std::vector<KorvelUtilities::UIKit::ScreensToOpenAgain::Reopening>;

    /// Closes at once what lies over the board, and what waits to, for a board laid out anew, and answers how to open
    /// it all again as it was; none while something lies there that cannot be opened again, such as the end of the
    /// game.
    std::optional<Reopenings> CloseToOpenAgain();
    /// Opens again what `CloseToOpenAgain` closed, one after another.
    void OpenAgain(Reopenings overlays);

    /// Pushes the screen, and keeps how it is opened again.
    void Show(UIScreen* screen, Action openAgain);
    /// Puts the screen in the place of all that its window shows, over an empty base, and keeps how it is opened again.
    void ShowAlone(UIScreen* screen, Action openAgain, bool animated);

private:
    void AskToConfirm(ConfirmActionPopupScreen* popup, Action onConfirm, Action openAgain);

    void ShowExpandedMarketCard(const PositionData& positionData, bool standsAside);
    /// Nothing if the hand no longer holds the card.
    void ShowExpandedInventoryCard(const ArtCardEntity* card);
    /// The enlarged card's screen shows that card, and remembers it.
    void Expand(ExpandedMarketCardScreen* screen, MarketArtCardView* cardView, const PositionData& positionData,
                bool standsAside);
    void Expand(ExpandedInventoryCardScreen* screen, InventoryArtCardView* cardView);
    void ShowScoringCards(const ScoringCardId& scoringCardToPreview);
    void ShowOpponentPreview(const PlayerId& playerId);
    void ShowPaintingCreator();
    void ShowMenu();

    Vec2 rootSize() const;
    std::vector<UIWindow*> windowsOverBoard() const;

    GameFlow& flow_;
    KorvelUtilities::UIKit::ScreensToOpenAgain opened_;
    Vec2 boardBuiltFor_;
};
