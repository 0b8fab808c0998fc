/*
 * Builds the screens and popups of the game scene. A creation method picks a window from
 * `flow_.windows`, creates the screen there and hands its presenters the parts of the flow they
 * work with. `CreateBoundScreen` covers presenters that bind to the screen alone, two methods bind
 * by hand because the binding also takes an id, and the confirmation popups go through
 * `CreatePopup`, which adds no presenter. The methods only build and return: pushing the screen
 * and listening for a popup's answer are left to callers such as `OnlineMerges` and
 * `OpponentReplay`.
 */
#include "View/Scenes/GameScene/Director/GameScreenFactory.h"

#include "Controllers/AppDependencies.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Director/GameFlow.h"
#include "View/Scenes/GameScene/ExpandedInventoryCard/ExpandedInventoryCardPresenter.h"
#include "View/Scenes/GameScene/ExpandedInventoryCard/ExpandedInventoryCardScreen.h"
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardPresenter.h"
#include "View/Scenes/GameScene/ExpandedScoringCard/ScoringCardsPresenter.h"
#include "View/Scenes/GameScene/ExpandedScoringCard/ScoringCardsScreen.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringPresenter.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameEnd/WinnerPreviewScreen.h"
#include "View/Scenes/GameScene/GameEnd/WinnerPreviewScreenPresenter.h"
#include "View/Scenes/GameScene/Gameplay/GameplayPresenter.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryPresenter.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketPresenter.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorPresenter.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesPresenter.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesView.h"
#include "View/Scenes/GameScene/Hud/HudPresenter.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/Hud/Menu/MenuPresenter.h"
#include "View/Scenes/GameScene/Hud/Menu/MenuScreen.h"
#include "View/Scenes/GameScene/OpponentCreatePaintingAnimation/OpponentCreatePaintingAnimationPresenter.h"
#include "View/Scenes/GameScene/OpponentCreatePaintingAnimation/OpponentCreatePaintingAnimationScreen.h"
#include "View/Scenes/GameScene/PlayerPreview/OpponentPreviewPresenter.h"
#include "View/Scenes/GameScene/PlayerPreview/OpponentPreviewScreen.h"
#include "View/Scenes/GameScene/Popups/ConfirmActionPopupScreen.h"
#include "View/Scenes/GameScene/Popups/YourTurnNotificationPresenter.h"
#include "View/Scenes/GameScene/Popups/YourTurnNotificationScreen.h"

namespace {

using ButtonType = ConfirmActionPopupButtonType;

// Looked up at each call and not kept, so a presenter gets the store of the dependencies that are
// active when its screen is made.
VarnelSettingsStore& Settings() {
    return AppDependencies::active().settingsStore;
}

// The screen has to exist first, because the presenter is created through it and then bound to it.
// The arguments are forwarded as they come, so an lvalue such as `flow_.rules` reaches
// `CreatePresenter` as a reference, without a copy on the way. This fits only presenters whose
// `BindToScreen` takes nothing but the screen.
template <class Screen, class Presenter, class... Arguments>
Screen* CreateBoundScreen(UIWindow* window, Arguments&&... presenterArguments) {
    auto* screen = UIScreen::Create<Screen>(window);
    // The word `template` is required because the type of `screen` depends on a template
    // parameter; without it the `<` would be read as a comparison.
    screen->template CreatePresenter<Presenter>(std::forward<Arguments>(presenterArguments)...)->BindToScreen(screen);
    return screen;
}

// Nothing listens to the buttons yet when this returns. A caller that needs the answer subscribes
// to it before showing the popup, as `OnlineMerges` does with `FirstAnswer`.
ConfirmActionPopupScreen* CreatePopup(UIWindow* window, std::string title, std::string description,
                                      const std::vector<ButtonType>& buttons) {
    auto* popup = UIScreen::Create<ConfirmActionPopupScreen>(window);
    popup->SetUp(std::move(title), std::move(description), ConfirmActionPopupScreen::PopupType::InGame, buttons);
    return popup;
}

} // namespace

// Both calculators are made from `*flow.game`, so the flow must already hold its game when the
// factory is constructed.
GameScreenFactory::GameScreenFactory(GameFlow& flow)
    : flow_(flow), playerUIInfoCalculator_(PlayerUIInfoCalculator::Create(*flow.game)),
      paintingDataCalculator_(PaintingDataCalculator::Create(*flow.game)) {}

HudScreen* GameScreenFactory::CreateHudScreen() const {
    return CreateBoundScreen<HudScreen, HudPresenter>(flow_.windows.hudWindow, flow_.game, playerUIInfoCalculator_,
                                                      flow_.director, Settings());
}

// The board has several presenters: one for the screen as a whole and one each for the inventory,
// the market and the scoring rules, which are bound to views inside it.
GameplayScreen* GameScreenFactory::CreateGameplayScreen() const {
    auto* screen = CreateBoundScreen<GameplayScreen, GameplayPresenter>(
        flow_.windows.gameplayWindow, flow_.rules, flow_.director, flow_.controlInfo, paintingDataCalculator_,
        playerUIInfoCalculator_);
    // The inner views are read from the screen, so these bindings can only follow its creation.
    screen->CreatePresenter<InventoryPresenter>(flow_.rules, flow_.director, playerUIInfoCalculator_)
        ->BindToView(screen->inventoryView);
    screen->CreatePresenter<MarketPresenter>(flow_.rules, flow_.director)->BindToView(screen->marketView);
    BindScoringRules(screen->scoringRulesView);
    return screen;
}

// Goes into the notification window, the front layer of `GameWindows`, so an open card, popup or
// menu does not cover it.
YourTurnNotificationScreen* GameScreenFactory::CreateYourTurnNotificationScreen() const {
    return CreateBoundScreen<YourTurnNotificationScreen, YourTurnNotificationPresenter>(
        flow_.windows.notificationWindow, flow_.game, playerUIInfoCalculator_);
}

ExpandedMarketCardScreen* GameScreenFactory::CreateExpandedMarketCardScreen() const {
    return CreateBoundScreen<ExpandedMarketCardScreen, ExpandedMarketCardPresenter>(
        flow_.windows.flowWindow, flow_.rules, flow_.director, Settings());
}

ExpandedInventoryCardScreen* GameScreenFactory::CreateExpandedInventoryCardScreen() const {
    return CreateBoundScreen<ExpandedInventoryCardScreen, ExpandedInventoryCardPresenter>(flow_.windows.flowWindow,
                                                                                          flow_.director);
}

// The creator has a scoring rules view of its own besides the one on the board, so it gets a
// separate `ScoringRulesPresenter`.
PaintingCreatorScreen* GameScreenFactory::CreatePaintingCreatorScreen() const {
    auto* screen = CreateBoundScreen<PaintingCreatorScreen, PaintingCreatorPresenter>(
        flow_.windows.flowWindow, flow_.rules, flow_.director, paintingDataCalculator_, playerUIInfoCalculator_);
    BindScoringRules(screen->scoringRulesView);
    return screen;
}

// Made by hand because `BindToScreen` of this presenter also needs the card to preview, which
// `CreateBoundScreen` cannot pass on: its extra arguments go to the presenter's creation.
ScoringCardsScreen* GameScreenFactory::CreateScoringCardsScreen(const ScoringCardId& scoringCardToPreview) const {
    auto* screen = UIScreen::Create<ScoringCardsScreen>(flow_.windows.flowWindow);
    screen->CreatePresenter<ScoringCardsPresenter>(flow_.rules, flow_.director)
        ->BindToScreen(screen, scoringCardToPreview);
    return screen;
}

// As with the scoring cards, the id goes to the binding and not to the presenter's creation, so
// the two steps are written out here.
OpponentPreviewScreen* GameScreenFactory::CreateOpponentPreviewScreen(const PlayerId& playerToPreview) const {
    auto* screen = UIScreen::Create<OpponentPreviewScreen>(flow_.windows.flowWindow);
    auto* presenter = screen->CreatePresenter<OpponentPreviewPresenter>(flow_.rules, playerUIInfoCalculator_,
                                                                        flow_.director, paintingDataCalculator_);
    presenter->BindToScreen(screen, playerToPreview);
    return screen;
}

OpponentCreatePaintingAnimationScreen*
GameScreenFactory::CreateOpponentCreatePaintingScreen(const PaintingState& painting, const PlayerId& painter) const {
    auto* screen = CreateBoundScreen<OpponentCreatePaintingAnimationScreen, OpponentCreatePaintingAnimationPresenter>(
        flow_.windows.flowWindow, flow_.director);
    // The painting is handed over before the screen is returned, because
    // `OpponentReplay::EnqueuePainting` asks the presenter for its animation right after pushing
    // the screen. The calculator turns the bare painting state into the data that the presenter
    // shows.
    screen->presenter->SetUp(paintingDataCalculator_.CreatePaintingData(painting, painter), painter);
    return screen;
}

WinnerPreviewScreen* GameScreenFactory::CreateWinnerPreviewScreen() const {
    return CreateBoundScreen<WinnerPreviewScreen, WinnerPreviewScreenPresenter>(
        flow_.windows.flowWindow, flow_.rules, playerUIInfoCalculator_, flow_.controlInfo, flow_.director);
}

// This presenter takes the game and its shared dependencies, where the winner preview works with
// `flow_.rules`.
FinalScoringScreen* GameScreenFactory::CreateFinalScoringScreen() const {
    return CreateBoundScreen<FinalScoringScreen, FinalScoringPresenter>(
        flow_.windows.flowWindow, flow_.game, flow_.game->sharedDependencies(), playerUIInfoCalculator_,
        paintingDataCalculator_);
}

MenuScreen* GameScreenFactory::CreateMenuScreen() const {
    return CreateBoundScreen<MenuScreen, MenuPresenter>(flow_.windows.menuWindow, flow_.game, flow_.director);
}

// The title reuses the text of the reset button, so a change to that text shows up in both places.
ConfirmActionPopupScreen* GameScreenFactory::CreateResetTurnConfirmationScreen() const {
    return CreatePopup(flow_.windows.popupWindow, Texts::Value(Texts::UI::Button::resetTurn),
                       Texts::Value(Texts::UI::Popup::resetTurnDescription),
                       {ButtonType::Cancel, ButtonType::ResetTurn});
}

// Shares the menu's window, unlike the other three popups. That layer lies in front of the popup
// window, so the question can appear over the menu.
ConfirmActionPopupScreen* GameScreenFactory::CreateAbandonGameConfirmationScreen() const {
    return CreatePopup(flow_.windows.menuWindow, Texts::Value(Texts::UI::Popup::abandonGameConfirmationTitle),
                       Texts::Value(Texts::UI::Popup::abandonGameDescription),
                       {ButtonType::Cancel, ButtonType::Abandon});
}

// OK is the sole button, so whoever waits for the first answer need not look at which one it was.
ConfirmActionPopupScreen* GameScreenFactory::CreatePlayerTimedOutScreen() const {
    return CreatePopup(flow_.windows.popupWindow, Texts::Value(Texts::UI::Popup::playerTimedOutTitle),
                       Texts::Value(Texts::UI::Popup::playerTimedOutDescription), {ButtonType::OK});
}

ConfirmActionPopupScreen* GameScreenFactory::CreateAllPlayersAbandonedScreen() const {
    return CreatePopup(flow_.windows.popupWindow, Texts::Value(Texts::UI::Popup::allPlayersAbandonedTitle),
                       Texts::Value(Texts::UI::Popup::allPlayersAbandonedDescription), {ButtonType::OK});
}

// Serves both the board and the painting creator. The presenter is tied to the view and not to a
// screen, so this method needs to know nothing about the screen around it.
void GameScreenFactory::BindScoringRules(ScoringRulesView* view) const {
    CreateOwnedBy<ScoringRulesPresenter>(view, flow_.rules, flow_.director, playerUIInfoCalculator_, flow_.controlInfo)
        ->BindToView(view);
}
