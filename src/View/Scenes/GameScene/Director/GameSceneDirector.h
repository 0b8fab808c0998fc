#pragma once

#include "Controllers/EngineNames.h"
#include "GameModel/Domain/CardId.h"
#include "Platform/Core/Ref.h"
#include "Platform/Streams/Subject.h"
#include "View/Scenes/GameScene/Director/GameWindows.h"
#include "View/Scenes/MainMenuLocation.h"

#include <functional>
#include <memory>

namespace KorvelUtilities::UIKit {
class ITransitionAnimator;
class UIScreen;
class UIVarnel;
} // namespace KorvelUtilities::UIKit

class GameDependencies;
class GameFlow;
class InventoryArtCardView;
class MarketArtCardView;
struct PositionData;

/// Runs one game on screen. Presenters apply the player's action to the rules and then report it here; the director
/// animates it, saves the game and passes the turn on. The work itself is shared among the members of `GameFlow`.
class GameSceneDirector : public Platform::Referable {
public:
    using Action = std::function<void()>;

    static inline Platform::Ref<GameSceneDirector> active;

    GameSceneDirector(std::shared_ptr<Game> game, KorvelUtilities::UIKit::UIVarnel& uiVarnel);
    ~GameSceneDirector();

    /// Builds the board and the HUD, out of view.
    void SetUp();
    /// Brings them in and starts play.
    void DisplayInitialScreen();
    /// Builds the board and the HUD again for the screen's new size, as they are, with whatever lies over them, and
    /// answers whether it could: not while a turn is being shown, nor while something lies over the board that cannot
    /// be opened again, such as the end of the game.
    bool LayOutAgain();

    Game& game() const;
    GameDependencies& gameDependencies() const;
    const GameWindows& windows() const;

    /// Emits once. From then on input is locked, and no turn is ended, saved or started.
    Platform::Observable<MainMenuLocation> goToMainMenu() const { return goToMainMenu_; }
    void GoToMainMenuInteraction(MainMenuLocation location);

    // Screens over the board. A request to open one is dropped while another is coming or going.
    void MarketCardTappedInteraction(MarketArtCardView* cardView, const PositionData& positionData);
    void CloseExpandedMarketCardInteraction(bool shouldReturnCardToMarket);
    void InventoryCellTappedInteraction(InventoryArtCardView* cardView);
    void CloseExpandedInventoryCardInteraction();
    void OpenPaintingCreatorScreenInteraction();
    void OpenScoringCardsScreenInteraction(const ScoringCardId& scoringCardToPreview);
    void PreviewOpponentInteraction(const PlayerId& playerId);
    void CloseFlowWindowScreenInteraction(std::shared_ptr<KorvelUtilities::UIKit::ITransitionAnimator> animator = {});
    /// Pushes a screen that lies over the board, which `openAgain` builds anew when the board is laid out again.
    void ShowOverBoard(KorvelUtilities::UIKit::UIScreen* screen, Action openAgain);

    // The presented player's turn.
    /// After the rules have moved the card, which carried `inspirationTokens`, to the hand.
    void TakeArtCardInteraction(const PositionData& positionData, int inspirationTokens);
    /// After the painting in progress has changed.
    void PaintingActionPerformedInteraction();
    /// After the rules have completed the painting. Input stays locked until `EndTurnInteraction`.
    void CompletePaintingInteraction();
    /// Ends the turn if the player may, saves the game and passes the turn on.
    void EndTurnTappedInteraction();
    /// Passes the turn on after the rules have ended it.
    void EndTurnInteraction();
    void ResetTurnInteraction(Action onConfirm);
    void ResetTurnConfirmedInteraction();
    void UpdateEndTurnAndResetVisible();

    // The in-game menu.
    void OpenMenuInteraction();
    void CloseMenuInteraction();
    void AbandonGameInteraction(Action onConfirm);

    // The other players, and the end.
    void PassControlToAIIfNeeded();
    void CloseOpponentCreatePaintingAnimationScreen();
    void CloseWinnerPreviewInteraction();

private:
    void LeaveWhenGameIsTakenAway();
    void AnnounceOtherOnlineGames();

    Platform::Subject<MainMenuLocation> goToMainMenu_;
    std::unique_ptr<GameFlow> flow_;
    Platform::DisposeBag leavingLock_;
};
