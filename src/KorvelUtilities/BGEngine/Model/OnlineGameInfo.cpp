/*
 * Answers questions about an online game from the user's state controller, falling back on a
 * remembered record when the game is no longer active. The other methods fetch the record through
 * apiGameState(), which also refreshes what is remembered.
 */
#include "KorvelUtilities/BGEngine/Model/OnlineGameInfo.h"

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/APIExtensions.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserStateController.h"

namespace KorvelUtilities::BGEngine {

// Members are initialised in declaration order, so gameId_ is ready for the lookup that fills
// lastSeenRecord_. That first record is what keeps apiGameState() from returning null later.
OnlineGameInfo::OnlineGameInfo(const UserStateController& userStateController, std::string gameId)
    : userStateController_(userStateController), gameId_(std::move(gameId)),
      thisPlayerId_{userStateController.userId()},
      lastSeenRecord_(userStateController.ActiveOnlineGameWithId(gameId_)) {}

std::shared_ptr<const Server::APIGameState> OnlineGameInfo::apiGameState() const {
    // Membership is tested first so that a game that has left the active list does not replace the
    // last record.
    if (userStateController_.ContainsActiveOnlineGameWithId(gameId_)) {
        lastSeenRecord_ = userStateController_.ActiveOnlineGameWithId(gameId_);
    }
    return lastSeenRecord_;
}

bool OnlineGameInfo::isThisUserHost() const {
    return APIExtensions::Host(*apiGameState()) == thisPlayerId_.value;
}

std::vector<std::string> OnlineGameInfo::otherPlayersIds() const {
    return APIExtensions::PlayersExcept(*apiGameState(), thisPlayerId_.value);
}

std::vector<std::string> OnlineGameInfo::playerUsernames() const {
    std::vector<std::string> usernames;
    // The loop holds its own shared pointer, so the list of ids stays alive even if the remembered
    // record is replaced meanwhile. Names come out in the order of playersIds.
    for (const auto record = apiGameState(); const auto& playerId : record->playersIds) {
        usernames.push_back(userStateController_.DisplayNameForPlayer(playerId));
    }
    return usernames;
}

std::string OnlineGameInfo::UsernameForPlayer(const PlayerId& playerId) const {
    return userStateController_.DisplayNameForPlayer(playerId.value);
}

} // namespace KorvelUtilities::BGEngine
