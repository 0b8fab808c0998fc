#pragma once

#include "KorvelUtilities/BGEngine/Model/GameTypes.h"
#include "KorvelUtilities/Json/JsonTree.h"

#include <functional>

namespace KorvelUtilities::BGEngine {

/// Turns a game's state into its stored JSON and back, with functions that the game supplies. Any thread may use it.
class GameStateFormatter {
public:
    using Serialize = std::function<Json::JsonTree(const GameState&)>;
    using Deserialize = std::function<GameStatePtr(const Json::JsonTree&, const GameDependencies&)>;

    GameStateFormatter(Serialize serialize, Deserialize deserialize);

    Json::JsonTree SerializeGameStateToJson(const GameState& gameState) const;

    /// Reads a state whose cards are those of `gameDependencies`. Throws when the JSON holds no valid state.
    GameStatePtr DeserializeGameStateFromJson(const Json::JsonTree& json,
                                              const GameDependencies& gameDependencies) const;

private:
    Serialize serialize_;
    Deserialize deserialize_;
};

} // namespace KorvelUtilities::BGEngine
