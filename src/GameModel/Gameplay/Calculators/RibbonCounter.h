#pragma once

#include "GameModel/Domain/ScoringCard/ScoringCondition.h"
#include "GameModel/Gameplay/Calculators/PaintingModel.h"

/// The ribbons that one painting earns, before any Scoring Card's maximum is applied.
namespace RibbonCounter {

int Ribbons(const ScoringCondition& condition, const VisibleSymbols& symbols);

/// Each visible badge earns one for every visible symbol of its Element.
int SilverRibbons(const VisibleSymbols& symbols);

} // namespace RibbonCounter
