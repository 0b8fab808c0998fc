#pragma once

#include "GameModel/State/GameState/GameState.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/RibbonScoreView.h"

/// One ribbon of each kind, all of that width. The caller lays them out.
PerBadgeType<RibbonScoreView*> CreateRibbonViews(AnyNode parent, float width);

/// Pops the ribbons out from the first, or sinks them in from the last, `spacing` seconds apart.
Tween AnimateRibbonViews(Owner owner, const PerBadgeType<RibbonScoreView*>& ribbons, bool shouldPopOut, float spacing);
