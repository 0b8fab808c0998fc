#pragma once

#include <memory>

// The two types that the engine carries for the game without ever looking inside. The game defines them.

/// The rules of one game, with its current state.
class GameDependencies;

/// One immutable state of a game.
struct GameState;

namespace KorvelUtilities::BGEngine {

using GameStatePtr = std::shared_ptr<const GameState>;

} // namespace KorvelUtilities::BGEngine
