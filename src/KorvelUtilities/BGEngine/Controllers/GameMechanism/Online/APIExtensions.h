#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/APIGameRecords.h"
#include "KorvelUtilities/BGEngine/Model/ProgressVersion.h"

/// Questions about the server's record of a game.
namespace KorvelUtilities::BGEngine::APIExtensions {

using Server::APIGameState;

ProgressVersion VersionOf(const Server::APIVersionedGameState& versionedState);

/// A state that the record lacks is at 0-0.
ProgressVersion PublicStateVersion(const APIGameState& record);
ProgressVersion PrivateStateVersion(const APIGameState& record, const std::string& userId);

/// None when the record has no entry for the user, or an empty one.
std::optional<Server::APIVersionedGameState> PrivateState(const APIGameState& record, const std::string& userId);
std::optional<Json::JsonTree> PlayerConfig(const APIGameState& record, const std::string& playerId);

bool HasGameStarted(const APIGameState& record);
bool HasGameEnded(const APIGameState& record);
bool HasPlayerLeft(const APIGameState& record, const std::string& playerId);

std::optional<std::string> Host(const APIGameState& record);
std::vector<std::string> PlayersStillInGame(const APIGameState& record);
std::vector<std::string> PlayersExcept(const APIGameState& record, const std::string& playerId);

} // namespace KorvelUtilities::BGEngine::APIExtensions
