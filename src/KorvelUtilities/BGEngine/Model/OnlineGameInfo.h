#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/APIGameRecords.h"
#include "KorvelUtilities/BGEngine/Model/PlayerId.h"

namespace KorvelUtilities::BGEngine {

class UserStateController;

/// A live view of one online game's server record. Once the game is no longer active it shows the last one it saw.
class OnlineGameInfo {
public:
    /// The game must be among the user's active ones.
    OnlineGameInfo(const UserStateController& userStateController, std::string gameId);

    const std::string& gameId() const { return gameId_; }
    const PlayerId& thisPlayerId() const { return thisPlayerId_; }

    /// Never null.
    std::shared_ptr<const Server::APIGameState> apiGameState() const;

    bool isThisUserHost() const;
    std::vector<std::string> otherPlayersIds() const;
    std::vector<std::string> playerUsernames() const;
    std::string UsernameForPlayer(const PlayerId& playerId) const;

private:
    const UserStateController& userStateController_;
    std::string gameId_;
    PlayerId thisPlayerId_;
    mutable std::shared_ptr<const Server::APIGameState> lastSeenRecord_;
};

} // namespace KorvelUtilities::BGEngine
