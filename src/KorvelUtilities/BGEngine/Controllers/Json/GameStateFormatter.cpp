/*
 * Passes states and JSON trees through the two functions given at construction, and adds a null
 * check on reading.
 */
#include "KorvelUtilities/BGEngine/Controllers/Json/GameStateFormatter.h"

#include <stdexcept>

namespace KorvelUtilities::BGEngine {

GameStateFormatter::GameStateFormatter(Serialize serialize, Deserialize deserialize)
    : serialize_(std::move(serialize)), deserialize_(std::move(deserialize)) {}

Json::JsonTree GameStateFormatter::SerializeGameStateToJson(const GameState& gameState) const {
    return serialize_(gameState);
}

GameStatePtr GameStateFormatter::DeserializeGameStateFromJson(const Json::JsonTree& json,
                                                              const GameDependencies& gameDependencies) const {
    auto gameState = deserialize_(json, gameDependencies);
    // Callers get either a non-null state or an exception. Whatever `deserialize_` throws itself
    // passes through unchanged.
    if (!gameState) {
        throw std::invalid_argument("The JSON holds no game state");
    }
    return gameState;
}

} // namespace KorvelUtilities::BGEngine
