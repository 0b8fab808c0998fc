/*
 * Answers questions from a game's record without changing it. Lookups that can miss give an empty
 * optional or a default value instead of failing. Version queries pass through `VersionOf`, and
 * the player lists are built as copies with repeated ids removed.
 */
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/APIExtensions.h"

#include "KorvelUtilities/Base/Collections/DictionaryExtensions.h"
#include "KorvelUtilities/Base/Collections/Distinct.h"

namespace KorvelUtilities::BGEngine::APIExtensions {

ProgressVersion VersionOf(const Server::APIVersionedGameState& versionedState) {
    return {versionedState.moveIndex, versionedState.actionIndex};
}

ProgressVersion PublicStateVersion(const APIGameState& record) {
    return record.publicGameState ? VersionOf(*record.publicGameState) : ProgressVersion{};
}

ProgressVersion PrivateStateVersion(const APIGameState& record, const std::string& userId) {
    return VersionOf(Base::TryGetValueOrDefault(record.privateGameStates, userId, {}));
}

std::optional<Server::APIVersionedGameState> PrivateState(const APIGameState& record, const std::string& userId) {
    const auto entry = Base::TryGetValue(record.privateGameStates, userId);
    // An entry may carry a version but a null state. It counts as none here, while
    // `PrivateStateVersion` still reports its version.
    return entry && !entry->gameState.isNull() ? entry : std::nullopt;
}

std::optional<Json::JsonTree> PlayerConfig(const APIGameState& record, const std::string& playerId) {
    return Base::TryGetValue(record.configuration.configByPlayer, playerId);
}

bool HasGameStarted(const APIGameState& record) {
    return record.timeStarted.has_value();
}

bool HasGameEnded(const APIGameState& record) {
    return record.timeEnded.has_value();
}

bool HasPlayerLeft(const APIGameState& record, const std::string& playerId) {
    return std::ranges::count(record.playersLeftGame, playerId) > 0;
}

std::optional<std::string> Host(const APIGameState& record) {
    // The order of `playersIds` matters, as the first id is the host. Players who left are not
    // skipped: with a and b listed and a gone, the host is still a.
    return record.playersIds.empty() ? std::nullopt : std::optional(record.playersIds.front());
}

std::vector<std::string> PlayersStillInGame(const APIGameState& record) {
    // With a, b, a listed and b gone, the result is a alone.
    auto playerIds = Base::Distinct(record.playersIds);
    std::erase_if(playerIds, [&](const std::string& playerId) { return HasPlayerLeft(record, playerId); });
    return playerIds;
}

// Unlike `PlayersStillInGame`, this keeps players who have left. An id that is not in the record
// removes nothing.
std::vector<std::string> PlayersExcept(const APIGameState& record, const std::string& playerId) {
    auto playerIds = Base::Distinct(record.playersIds);
    std::erase(playerIds, playerId);
    return playerIds;
}

} // namespace KorvelUtilities::BGEngine::APIExtensions
