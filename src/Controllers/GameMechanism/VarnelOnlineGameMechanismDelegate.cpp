/*
 * Connects an online game's rules to the engine's synchronisation. Scoring Card picks travel as a
 * small JSON map in the waiting room, and whole game states travel through the formatter. A
 * received state replaces the current one, while automatic steps are tried on a second
 * GameDependencies and returned as a new state, leaving the caller's game as it was. When the game
 * is over, the delegate chooses which kind of progress the player earns.
 */
#include "Controllers/GameMechanism/VarnelOnlineGameMechanismDelegate.h"

#include "GameModel/Domain/Library/Library.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/APIExtensions.h"
#include "KorvelUtilities/BGEngine/Controllers/Json/GameStateFormatter.h"
#include "KorvelUtilities/BGEngine/Controllers/Progress/ProgressCollector.h"
#include "KorvelUtilities/BGEngine/Model/OnlineGameInfo.h"
#include "KorvelUtilities/Json/JsonSerializer.h"

using KorvelUtilities::BGEngine::GameStatePtr;
using KorvelUtilities::BGEngine::SyncDiffType;
using KorvelUtilities::Json::JsonTree;
using KorvelUtilities::Json::ToJson;

namespace {

// Compares the value with the JSON form of each known card id instead of converting it to a
// string, so a missing value or one of another type simply matches nothing and gives nullopt.
std::optional<ScoringCardId> ScoringCardNamedBy(const JsonTree& value) {
    for (const auto& card : Library::ScoringCard::all()) {
        if (value == ToJson(card.id.ToString())) {
            return card.id;
        }
    }
    return std::nullopt;
}

// The contains check comes first because at() throws for an unknown key. A player without a seat
// in the state counts as not having abandoned.
bool HasAbandoned(const GameState& state, const PlayerId& playerId) {
    return state.playerStates.contains(playerId) && state.playerStates.at(playerId).hasAbandonedGame;
}

} // namespace

JsonTree VarnelOnlineGameMechanismDelegate::CreatePlayerConfig(const ScoringCardPicks& picks) {
    KorvelUtilities::Base::OrderedMap<std::string, std::string> idBySlot;
    for (std::size_t slot = 0; slot < picks.size(); ++slot) {
        // An unpicked slot still gets its key, so if slot 0 is empty, the pick in slot 1 is still
        // stored under "1". ParsePlayerConfig relies on these numbers as keys.
        idBySlot.emplace(std::to_string(slot), picks[slot] ? picks[slot]->ToString() : "");
    }
    return ToJson(idBySlot);
}

ScoringCardPicks VarnelOnlineGameMechanismDelegate::ParsePlayerConfig(const APIGameState& apiGameState,
                                                                      const std::string& playerId) {
    // A player who has sent no configuration is given an empty tree, so the loop below needs no
    // separate case for them.
    const JsonTree config = APIExtensions::PlayerConfig(apiGameState, playerId).value_or(JsonTree());
    ScoringCardPicks picks;
    for (std::size_t slot = 0; slot < picks.size(); ++slot) {
        picks[slot] = ScoringCardNamedBy(config.TryGetValueOrDefault(std::to_string(slot)));
    }
    return picks;
}

std::shared_ptr<GameDependencies>
VarnelOnlineGameMechanismDelegate::CreateGameDependencies(const JsonTree& initialState) const {
    auto game = GameDependencies::Create();
    // The game has to exist before its state can be read, because the formatter takes it as
    // context.
    game->InfuseState(gameStateFormatter_.DeserializeGameStateFromJson(initialState, *game));
    return game;
}

GameStatePtr VarnelOnlineGameMechanismDelegate::DeserializeState(const GameDependencies& game,
                                                                 const JsonTree& json) const {
    return gameStateFormatter_.DeserializeGameStateFromJson(json, game);
}

JsonTree VarnelOnlineGameMechanismDelegate::SerializeState(const GameState& state) const {
    return gameStateFormatter_.SerializeGameStateToJson(state);
}

GameStatePtr VarnelOnlineGameMechanismDelegate::CurrentGameState(const GameDependencies& game) const {
    return game.gameStateController.gameState();
}

void VarnelOnlineGameMechanismDelegate::ReloadGame(GameDependencies& game, GameStatePtr state) const {
    game.InfuseState(std::move(state));
}

MergeResultType VarnelOnlineGameMechanismDelegate::MergeState(GameDependencies& game, GameStatePtr receivedState,
                                                              SyncState syncState, const PlayerId& thisPlayerId) const {
    // This has to be worked out before InfuseState, which replaces the local state and takes over
    // the received one. If the received state marks this player as out and the local one doesn't,
    // the result is true and the merge is Forced. If both already mark them as out, only the diff
    // type can force it.
    const bool isThisUserNewlyOut =
        HasAbandoned(*receivedState, thisPlayerId) && !HasAbandoned(*CurrentGameState(game), thisPlayerId);
    game.InfuseState(std::move(receivedState));
    return isThisUserNewlyOut || syncState.diffType == SyncDiffType::UserPlayedOnAnotherDevice
               ? MergeResultType::Forced
               : MergeResultType::Normal;
}

bool VarnelOnlineGameMechanismDelegate::ShouldSubmitNewLocalMoveToOtherPlayers(const GameState& currentState,
                                                                               const GameState& previousState) const {
    // A move that leaves both the player on turn and the stage unchanged gives false, so steps
    // within a turn are not submitted on their own account.
    return currentState.playerOnTurn != previousState.playerOnTurn ||
           currentState.currentStage != previousState.currentStage;
}

GameStatePtr VarnelOnlineGameMechanismDelegate::CreateNewGameStateWithHandledPlayersWhoLeft(
    const GameDependencies& game, const std::vector<PlayerId>& playersWhoLeft) const {
    // The trial starts from the current state and takes the changes, so the const game passed in
    // keeps its state until the caller decides what to do with the result.
    const auto trial = GameDependencies::Create(CurrentGameState(game));
    trial->gameProgressAdvancer.AbandonPlayers(playersWhoLeft);
    return CurrentGameState(*trial);
}

GameStatePtr
VarnelOnlineGameMechanismDelegate::CreateNewGameStateAfterAutoAdvancingIfNeeded(const GameDependencies& game) const {
    // With the game's last painting made, its painter may still reset the turn: ending it is up to them.
    const PlayerId playerOnTurn = game.gameStateController.playerOnTurn();
    // A painter who has abandoned the game won't end the turn, so for them the code goes on to the
    // automatic advance.
    if (game.gameStateController.HasMadeAPainting(playerOnTurn) &&
        !game.gameStateController.HasAbandonedGame(playerOnTurn)) {
        return nullptr;
    }
    const auto trial = GameDependencies::Create(CurrentGameState(game));
    // AdvanceIfStuck both tests and moves the trial on, so the trial's state is read only after it
    // has returned true.
    return trial->gameProgressAdvancer.AdvanceIfStuck() ? CurrentGameState(*trial) : nullptr;
}

JsonTree
VarnelOnlineGameMechanismDelegate::CollectProgressIncrementForGameCompletion(const GameDependencies& game,
                                                                             const OnlineGameInfo& gameInfo) const {
    // Abandonment is checked first, so a player who left gets the abandonment progress even if the
    // others played the game to its end.
    if (HasAbandoned(*CurrentGameState(game), gameInfo.thisPlayerId())) {
        return CollectProgressIncrementForGameAbandonment();
    }
    // The rules may report an end that came about only because players left. If two of three
    // players are gone, one is still in the game, 1 > 1 is false, and the early-ended progress is
    // used instead of the score.
    const bool hasEndedNaturally = game.gameStateController.hasGameEnded() &&
                                   APIExtensions::PlayersStillInGame(*gameInfo.apiGameState()).size() > 1;
    return ToJson(hasEndedNaturally
                      ? progressCollector_.CollectProgressIncrementForCompletedGame(game, gameInfo.thisPlayerId())
                      : progressCollector_.CollectProgressIncrementForEarlyEndedGame());
}

JsonTree VarnelOnlineGameMechanismDelegate::CollectProgressIncrementForGameAbandonment() const {
    return ToJson(progressCollector_.CollectProgressIncrementForAbandonedGame());
}
