#pragma once

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/MergeInfo.h"
#include "KorvelUtilities/BGEngine/Model/PlayerId.h"
#include "KorvelUtilities/Json/JsonTree.h"

#include <vector>

namespace KorvelUtilities::BGEngine {

class OnlineGameInfo;

/// How the engine reaches the rules of an online game.
class IOnlineMultiplayerDelegate {
public:
    virtual ~IOnlineMultiplayerDelegate() = default;

    /// Both throw when the JSON holds no valid state.
    virtual std::shared_ptr<GameDependencies> CreateGameDependencies(const Json::JsonTree& initialState) const = 0;
    virtual GameStatePtr DeserializeState(const GameDependencies& game, const Json::JsonTree& json) const = 0;
    virtual Json::JsonTree SerializeState(const GameState& state) const = 0;

    virtual GameStatePtr CurrentGameState(const GameDependencies& game) const = 0;
    virtual void ReloadGame(GameDependencies& game, GameStatePtr state) const = 0;

    /// Brings a received public state into the running game.
    virtual MergeResultType MergeState(GameDependencies& game, GameStatePtr receivedState, SyncState syncState,
                                       const PlayerId& thisPlayerId) const = 0;

    /// Whether the change is a move that the others must see, rather than private progress.
    virtual bool ShouldSubmitNewLocalMoveToOtherPlayers(const GameState& currentState,
                                                        const GameState& previousState) const = 0;

    /// These two leave the running game untouched. The second answers null when the game is not stuck.
    virtual GameStatePtr
    CreateNewGameStateWithHandledPlayersWhoLeft(const GameDependencies& game,
                                                const std::vector<PlayerId>& playersWhoLeft) const = 0;
    virtual GameStatePtr CreateNewGameStateAfterAutoAdvancingIfNeeded(const GameDependencies& game) const = 0;

    virtual Json::JsonTree CollectProgressIncrementForGameCompletion(const GameDependencies& game,
                                                                     const OnlineGameInfo& gameInfo) const = 0;
    virtual Json::JsonTree CollectProgressIncrementForGameAbandonment() const = 0;
};

} // namespace KorvelUtilities::BGEngine
