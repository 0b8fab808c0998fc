#pragma once

#include "Controllers/EngineNames.h"

/// Stores the game at the end of each turn, in a file or on the server, and goes back to what was stored last.
class GameSaver {
public:
    explicit GameSaver(Game& game) : game_(game) {}

    /// Also reports the result of a local game that has just ended, so that quitting during its last animation
    /// loses nothing. A failure is logged, and play goes on.
    void SaveGame();
    void ReloadGame();

private:
    Game& game_;
};
