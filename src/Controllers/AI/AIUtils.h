#pragma once

#include <functional>
#include <memory>

class GameDependencies;
struct GameState;

/// A computer player's side table: rules of its own, on which it looks at a state and tries moves out without
/// touching the running game.
class AIUtils {
public:
    AIUtils();

    const GameDependencies& tryoutDependencies() const { return *tryoutDependencies_; }

    /// Whatever an earlier trial left behind is replaced by `gameState` first.
    void TryOut(std::shared_ptr<const GameState> gameState, const std::function<void(GameDependencies&)>& action);

private:
    std::shared_ptr<GameDependencies> tryoutDependencies_;
};
