#pragma once

#include "Controllers/EngineNames.h"

class GameDependencies;

/// Installs a local game's stored state in `game`. Throws when it cannot be read, or is not that of the stored seats.
void LoadLocalGameInto(GameDependencies& game, const LocalGameData& data, const GameStateFormatter& formatter);
