/*
 * Brings a stored local game back to life: its state is deserialized with the game's own cards,
 * compared with the stored seats, and only then installed.
 */
#include "Controllers/GameRepository/LocalGameRules.h"

#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/Json/GameStateFormatter.h"
#include "KorvelUtilities/BGEngine/Model/LocalGameData.h"

#include <algorithm>

void LoadLocalGameInto(GameDependencies& game, const LocalGameData& data, const GameStateFormatter& formatter) {
    auto state = formatter.DeserializeGameStateFromJson(data.gameStateJson, game);
    const auto& profiles = data.gameInfo.playerProfileById;
    // Order does not matter: profiles A and B fit the table order B, A, but not A, C. Throwing
    // here leaves `game` without the new state.
    if (!std::ranges::is_permutation(profiles.keys(), state->tableOrder) ||
        !profiles.contains(data.gameInfo.gameOwner)) {
        throw std::invalid_argument("The seats of a local game are not those of its state");
    }
    game.InfuseState(std::move(state));
}
