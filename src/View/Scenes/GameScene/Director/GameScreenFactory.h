/*
 * Declares the factory that the turn flow asks for its screens. It holds the flow by reference and
 * two calculators made from the flow's game, and its creation methods are const because they
 * change none of these. Screens and views are only forward declared, so code that merely passes a
 * pointer along does not pull in their headers.
 */
#pragma once

#include "GameModel/Domain/CardId.h"
#include "View/UICalculators/PaintingDataCalculator.h"
#include "View/UICalculators/PlayerUIInfoCalculator.h"

class ConfirmActionPopupScreen;
class ExpandedInventoryCardScreen;
class ExpandedMarketCardScreen;
class FinalScoringScreen;
class GameFlow;
class GameplayScreen;
class HudScreen;
class MenuScreen;
class OpponentCreatePaintingAnimationScreen;
class OpponentPreviewScreen;
class PaintingCreatorScreen;
class ScoringCardsScreen;
class ScoringRulesView;
class WinnerPreviewScreen;
class YourTurnNotificationScreen;

/// Makes each screen of the game scene in its window, bound to its presenters. The caller puts it on the stack.
class GameScreenFactory {
public:
    explicit GameScreenFactory(GameFlow& flow);

    HudScreen* CreateHudScreen() const;
    GameplayScreen* CreateGameplayScreen() const;
    YourTurnNotificationScreen* CreateYourTurnNotificationScreen() const;

    ExpandedMarketCardScreen* CreateExpandedMarketCardScreen() const;
    ExpandedInventoryCardScreen* CreateExpandedInventoryCardScreen() const;
    PaintingCreatorScreen* CreatePaintingCreatorScreen() const;
    ScoringCardsScreen* CreateScoringCardsScreen(const ScoringCardId& scoringCardToPreview) const;
    OpponentPreviewScreen* CreateOpponentPreviewScreen(const PlayerId& playerToPreview) const;
    OpponentCreatePaintingAnimationScreen* CreateOpponentCreatePaintingScreen(const PaintingState& painting,
                                                                              const PlayerId& painter) const;
    WinnerPreviewScreen* CreateWinnerPreviewScreen() const;
    FinalScoringScreen* CreateFinalScoringScreen() const;
    MenuScreen* CreateMenuScreen() const;

    ConfirmActionPopupScreen* CreateResetTurnConfirmationScreen() const;
    ConfirmActionPopupScreen* CreateAbandonGameConfirmationScreen() const;
    ConfirmActionPopupScreen* CreatePlayerTimedOutScreen() const;
    ConfirmActionPopupScreen* CreateAllPlayersAbandonedScreen() const;

private:
    void BindScoringRules(ScoringRulesView* view) const;

    // The flow has to outlive the factory. Windows, rules and director are read from it at each
    // call, so nothing of them is cached here.
    GameFlow& flow_;
    // Both calculators are made once, for the game that the flow holds at construction, and are
    // not made again if the flow is given another one.
    PlayerUIInfoCalculator playerUIInfoCalculator_;
    PaintingDataCalculator paintingDataCalculator_;
};
