#pragma once

#include "Controllers/EngineNames.h"

class ExpandedInventoryCardScreen;
class ExpandedMarketCardScreen;
class FinalScoringScreen;
class GameplayScreen;
class HudScreen;
class InventoryView;
class MarketArtCardView;
class OpponentPreviewScreen;
class PaintingCreatorScreen;
class PlayerInfoView;
class YourTurnNotificationScreen;

namespace Platform {
class Image;
}

/// Finds the live screens of the game scene. Every lookup throws when no game is on screen.
namespace GameScreens {

// These last as long as the scene.
GameplayScreen* gameplayScreen();
HudScreen* hudScreen();
YourTurnNotificationScreen* yourTurnNotificationScreen();

// Null unless open.
ExpandedMarketCardScreen* expandedMarketCardScreen();
ExpandedInventoryCardScreen* expandedInventoryCardScreen();
PaintingCreatorScreen* paintingCreatorScreen();
OpponentPreviewScreen* opponentPreviewScreen();
FinalScoringScreen* finalScoringScreen();

// Where cards and tokens fly from and to.
PlayerInfoView* PlayerInfoViewForPlayer(const PlayerId& playerId);
MarketArtCardView* MarketArtCardViewAtColumn(int columnIndex);
Platform::Image* deckImage();
InventoryView* inventoryView();

} // namespace GameScreens
