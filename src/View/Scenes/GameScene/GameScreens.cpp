/*
 * Looks up the live screens and views of the running game through the windows that
 * `GameSceneDirector::active` holds. Nothing is cached: each call reads the director again and
 * asks one window's navigation controller for a screen by type. The functions at the end build on
 * the screen lookups and reach into the HUD or the gameplay screen for a view.
 */
#include "View/Scenes/GameScene/GameScreens.h"

#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/ExpandedInventoryCard/ExpandedInventoryCardScreen.h"
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardScreen.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/PlayerPreview/OpponentPreviewScreen.h"
#include "View/Scenes/GameScene/Popups/YourTurnNotificationScreen.h"

namespace GameScreens {

namespace {

// The window is passed as a pointer to member, so that it is read from the director's windows at
// the moment of the call.
template <class Screen>
Screen* Find(UIWindow* GameWindows::*window) {
    return (GameSceneDirector::active->windows().*window)->navigationController->FindScreen<Screen>();
}

} // namespace

GameplayScreen* gameplayScreen() {
    return Find<GameplayScreen>(&GameWindows::gameplayWindow);
}

HudScreen* hudScreen() {
    return Find<HudScreen>(&GameWindows::hudWindow);
}

YourTurnNotificationScreen* yourTurnNotificationScreen() {
    return Find<YourTurnNotificationScreen>(&GameWindows::notificationWindow);
}

// The flow window is shared with the four lookups after this one, so the screen type alone tells
// their results apart.
ExpandedMarketCardScreen* expandedMarketCardScreen() {
    return Find<ExpandedMarketCardScreen>(&GameWindows::flowWindow);
}

ExpandedInventoryCardScreen* expandedInventoryCardScreen() {
    return Find<ExpandedInventoryCardScreen>(&GameWindows::flowWindow);
}

PaintingCreatorScreen* paintingCreatorScreen() {
    return Find<PaintingCreatorScreen>(&GameWindows::flowWindow);
}

OpponentPreviewScreen* opponentPreviewScreen() {
    return Find<OpponentPreviewScreen>(&GameWindows::flowWindow);
}

FinalScoringScreen* finalScoringScreen() {
    return Find<FinalScoringScreen>(&GameWindows::flowWindow);
}

// Dereferences the HUD screen unchecked, so the HUD must be on its window already.
PlayerInfoView* PlayerInfoViewForPlayer(const PlayerId& playerId) {
    return hudScreen()->PlayerInfoCardViewForPlayer(playerId);
}

// A column outside the market throws from `at`; a negative one does too, because the cast turns it
// into a huge index.
MarketArtCardView* MarketArtCardViewAtColumn(int columnIndex) {
    return gameplayScreen()->marketView->marketArtCardViews.at(static_cast<std::size_t>(columnIndex));
}

Image* deckImage() {
    return gameplayScreen()->marketView->deckImage;
}

InventoryView* inventoryView() {
    return gameplayScreen()->inventoryView;
}

} // namespace GameScreens
