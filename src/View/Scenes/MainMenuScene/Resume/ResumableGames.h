#pragma once

#include "Controllers/EngineNames.h"

#include <memory>
#include <vector>

/// The games that the user can go back to.
namespace ResumableGames {

/// Null when none is stored.
std::shared_ptr<LocalGame> Local(const GameRepository& repository);

/// Those that are under way, the most recently started first.
std::vector<std::shared_ptr<OnlineGame>> Online(const GameRepository& repository);

bool Any(const GameRepository& repository);

} // namespace ResumableGames
