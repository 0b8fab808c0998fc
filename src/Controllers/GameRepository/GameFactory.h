#pragma once

#include "Controllers/EngineNames.h"
#include "GameModel/Gameplay/SetupController.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Local/LocalGameMechanism.h"
#include "KorvelUtilities/BGEngine/Controllers/GameRepository/IGameFactory.h"

/// Deals new games, and makes the engine's game objects with this game's hooks in them.
class GameFactory final : public KorvelUtilities::BGEngine::IGameFactory {
public:
    /// Only keeps the references: the repository's controller, which needs the factory, may be built afterwards.
    GameFactory(KorvelUtilities::BGEngine::LocalGameDataSerializerPtr localGameDataSerializer,
                const KorvelUtilities::BGEngine::LocalGamesStore& localGamesStore,
                const GameStateFormatter& gameStateFormatter, GameRepositoryController& gameRepositoryController,
                ServerDependencies& server, const ProgressCollector& progressCollector);

    /// There is only ever one solo game, and one tutorial: each has a fixed id.
    LocalGameData CreateNewSoloGameData(const PlayerProfile& playerProfile) const;
    LocalGameData CreateNewLocalGameData(const std::vector<PlayerProfile>& localPlayerProfiles,
                                         const ScoringCardPicks& selectedScoringCards, bool isTutorial) const;

    /// The state with which the host starts a waiting room's game, dealt with the host's Scoring Cards.
    KorvelUtilities::Json::JsonTree CreateNewOnlineGameState(const APIGameState& waitingRoom) const;

    std::shared_ptr<LocalGame> CreateLocalGame(const LocalGameData& localGameData) override;
    std::shared_ptr<OnlineGame> CreateOnlineGame(const std::string& gameId) override;

private:
    KorvelUtilities::BGEngine::LocalGameMechanism::Services localGameServices_;
    const GameStateFormatter& gameStateFormatter_;
    ServerDependencies& server_;
    const ProgressCollector& progressCollector_;
};
