/*
 * Creates the starting data of new games and turns stored data or a server id into playable game
 * objects. New games are set up by the rules and leave here as JSON, together with player profiles
 * when they are local. CreateLocalGame later loads such data into a fresh GameDependencies, while
 * CreateOnlineGame needs just the id. Each game object gets its own delegates, which refer back to
 * the formatter and collector given to this factory, so both must outlive the games.
 */
#include "Controllers/GameRepository/GameFactory.h"

#include "Controllers/GameMechanism/GameControlInfoDelegate.h"
#include "Controllers/GameMechanism/VarnelLocalGameMechanismDelegate.h"
#include "Controllers/GameMechanism/VarnelOnlineGameMechanismDelegate.h"
#include "Controllers/GameRepository/LocalGameRules.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/Json/GameStateFormatter.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/ServerDependencies.h"
#include "KorvelUtilities/BGEngine/Model/LocalGame.h"
#include "KorvelUtilities/BGEngine/Model/OnlineGame.h"
#include "KorvelUtilities/Base/System/Uuid.h"

namespace {

// Fixed ids mean that each new solo game or tutorial carries the same id as the one before it,
// while other local games get a new UUID.
const std::string soloGameId = "0";
const std::string tutorialGameId = "tutorial";

// Local players have no account id to go by, so they are named by seat: index 0 gives "p0", index
// 1 gives "p1".
PlayerId SeatId(std::size_t index) {
    return {std::string("p").append(std::to_string(index))};
}

} // namespace

GameFactory::GameFactory(KorvelUtilities::BGEngine::LocalGameDataSerializerPtr localGameDataSerializer,
                         const KorvelUtilities::BGEngine::LocalGamesStore& localGamesStore,
                         const GameStateFormatter& gameStateFormatter,
                         GameRepositoryController& gameRepositoryController, ServerDependencies& server,
                         const ProgressCollector& progressCollector)
    : localGameServices_{std::move(localGameDataSerializer), localGamesStore, gameRepositoryController,
                         server.userInfoUpdater},
      gameStateFormatter_(gameStateFormatter), server_(server), progressCollector_(progressCollector) {}

LocalGameData GameFactory::CreateNewSoloGameData(const PlayerProfile& playerProfile) const {
    LocalGameData data = CreateNewLocalGameData({playerProfile}, {}, /*isTutorial=*/false);
    // Replaces the UUID that the general method has just assigned.
    data.gameId = soloGameId;
    return data;
}

LocalGameData GameFactory::CreateNewLocalGameData(const std::vector<PlayerProfile>& localPlayerProfiles,
                                                  const ScoringCardPicks& selectedScoringCards, bool isTutorial) const {
    LocalGameInfo info{{}, SeatId(0), isTutorial};
    for (const auto& profile : localPlayerProfiles) {
        // The map's size before the insertion is the next free seat, so two profiles become "p0"
        // and "p1" in the order given. SeatId(0) above is therefore the first profile's id.
        info.playerProfileById.emplace(SeatId(info.playerProfileById.size()), profile);
    }
    const auto game =
        GameDependencies::CreateAndSetUpNewGame(info.playerProfileById.keys(), selectedScoringCards, isTutorial);
    // The game was set up from the profile keys above, so info can be moved away only at this
    // point.
    return {isTutorial ? tutorialGameId : KorvelUtilities::Base::NewUuid(), std::move(info),
            gameStateFormatter_.SerializeGameStateToJson(*game->gameStateController.gameState()), std::nullopt};
}

KorvelUtilities::Json::JsonTree GameFactory::CreateNewOnlineGameState(const APIGameState& waitingRoom) const {
    std::vector<PlayerId> playerIds;
    for (const auto& userId : waitingRoom.playersIds) {
        // Online players keep their server user ids as PlayerIds, so a state can be matched with
        // the server's records.
        playerIds.push_back({userId});
    }
    // Only the host's picks count; other players' configurations are not read. The call to value()
    // requires the waiting room to have a host.
    const auto picks =
        VarnelOnlineGameMechanismDelegate::ParsePlayerConfig(waitingRoom, APIExtensions::Host(waitingRoom).value());
    const auto game = GameDependencies::CreateAndSetUpNewGame(playerIds, picks);
    // The starting moves are made before the state is serialized, so they are already part of the
    // first state that is handed out. The local path above doesn't make them.
    game->gameProgressAdvancer.PlayStartingMoves();
    return gameStateFormatter_.SerializeGameStateToJson(*game->gameStateController.gameState());
}

std::shared_ptr<LocalGame> GameFactory::CreateLocalGame(const LocalGameData& localGameData) {
    auto game = GameDependencies::Create();
    // Loading comes first because the mechanism takes over the game in the next statement, which
    // leaves this pointer empty.
    LoadLocalGameInto(*game, localGameData, gameStateFormatter_);
    auto mechanism = std::make_unique<KorvelUtilities::BGEngine::LocalGameMechanism>(
        localGameServices_, std::move(game),
        std::make_unique<VarnelLocalGameMechanismDelegate>(gameStateFormatter_, progressCollector_), localGameData);
    return std::make_shared<LocalGame>(std::make_unique<GameControlInfoDelegate>(), std::move(mechanism));
}

std::shared_ptr<OnlineGame> GameFactory::CreateOnlineGame(const std::string& gameId) {
    return std::make_shared<OnlineGame>(
        gameId, std::make_unique<GameControlInfoDelegate>(), server_,
        std::make_unique<VarnelOnlineGameMechanismDelegate>(gameStateFormatter_, progressCollector_));
}
