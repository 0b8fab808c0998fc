#pragma once

#include "GameModel/Domain/CardId.h"
#include "GameModel/State/GameState/GameState.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

/// The Scoring Cards asked for on Red, Green, Blue and Purple; an absent one is left to chance.
using ScoringCardPicks = std::array<std::optional<ScoringCardId>, GameConstants::numberOfScoringCards>;

/// Deals new games. Main thread only.
namespace SetupController {

/// The table order is shuffled, except in the tutorial. Without `chooseRandomScoringCardIfNull` an
/// empty pick stays empty.
GameState CreateGameState(const std::vector<PlayerId>& playerIds, const ScoringCardPicks& selectedScoringCards,
                          std::shared_ptr<const GameEntities> gameEntities, bool chooseRandomScoringCardIfNull,
                          bool isTutorial);

/// A fixed set: Variety, Repetition, Emphasis and Composition.
ActiveScoringCards ChooseBetaScoringCards(const GameEntities& gameEntities);

} // namespace SetupController
