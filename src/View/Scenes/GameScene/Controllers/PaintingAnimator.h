#pragma once

#include "Controllers/EngineNames.h"
#include "View/UIKit.h"

class PaintingPreviewView;

/// Hands a finished painting and its ribbons to their owner. The views themselves fly, and end scaled to nothing.
namespace PaintingAnimator {

/// Into the player's chip.
Sequence CollectPainting(PaintingPreviewView* preview, const PlayerId& playerId, float duration);

/// Onto the hand's counters, which then show what the game has awarded.
Sequence CollectRibbons(PaintingPreviewView* preview, float duration);

} // namespace PaintingAnimator
