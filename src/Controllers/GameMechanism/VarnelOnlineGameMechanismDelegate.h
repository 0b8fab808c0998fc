/*
 * Declares the adapter through which the engine creates, reads, merges and advances online games
 * of this kind. The static pair handles the waiting room, before any game exists; the other
 * methods work on a game or state passed in by the caller. Only ReloadGame and MergeState change
 * that game, and the delegate itself keeps nothing between calls.
 */
#pragma once

#include "Controllers/EngineNames.h"
#include "GameModel/Gameplay/SetupController.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/IOnlineMultiplayerDelegate.h"

/// Gives the engine the rules' side of an online game. Nothing is secret in this game, so a received state replaces
/// the local one whole.
class VarnelOnlineGameMechanismDelegate final : public KorvelUtilities::BGEngine::IOnlineMultiplayerDelegate {
public:
    using GameStatePtr = KorvelUtilities::BGEngine::GameStatePtr;
    using JsonTree = KorvelUtilities::Json::JsonTree;
    using SyncState = KorvelUtilities::BGEngine::SyncState;

    /// A player's Scoring Card picks as the waiting room's configuration, and back. What names no card reads as none.
    static JsonTree CreatePlayerConfig(const ScoringCardPicks& picks);
    // The id is the server's user id as plain text, not a PlayerId.
    static ScoringCardPicks ParsePlayerConfig(const APIGameState& apiGameState, const std::string& playerId);

    VarnelOnlineGameMechanismDelegate(const GameStateFormatter& gameStateFormatter,
                                      const ProgressCollector& progressCollector)
        : gameStateFormatter_(gameStateFormatter), progressCollector_(progressCollector) {}

    std::shared_ptr<GameDependencies> CreateGameDependencies(const JsonTree& initialState) const override;
    // Reads a state in the context of the game without putting it into that game.
    GameStatePtr DeserializeState(const GameDependencies& game, const JsonTree& json) const override;
    JsonTree SerializeState(const GameState& state) const override;

    GameStatePtr CurrentGameState(const GameDependencies& game) const override;
    void ReloadGame(GameDependencies& game, GameStatePtr state) const override;
    // The received state is put in place whichever result is returned; the result only tells the
    // engine whether the change was forced on this player.
    MergeResultType MergeState(GameDependencies& game, GameStatePtr receivedState, SyncState syncState,
                               const PlayerId& thisPlayerId) const override;
    bool ShouldSubmitNewLocalMoveToOtherPlayers(const GameState& currentState,
                                                const GameState& previousState) const override;

    GameStatePtr
    CreateNewGameStateWithHandledPlayersWhoLeft(const GameDependencies& game,
                                                const std::vector<PlayerId>& playersWhoLeft) const override;
    // Returns null when there is nothing to advance, unlike the method above, which returns the
    // trial's state whether or not it changed.
    GameStatePtr CreateNewGameStateAfterAutoAdvancingIfNeeded(const GameDependencies& game) const override;

    JsonTree CollectProgressIncrementForGameCompletion(const GameDependencies& game,
                                                       const OnlineGameInfo& gameInfo) const override;
    JsonTree CollectProgressIncrementForGameAbandonment() const override;

private:
    // Neither service is owned; both must outlive the online game that holds this delegate.
    const GameStateFormatter& gameStateFormatter_;
    const ProgressCollector& progressCollector_;
};
