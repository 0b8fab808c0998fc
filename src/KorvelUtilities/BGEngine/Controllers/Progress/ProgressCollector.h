#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/APIUserRecords.h"
#include "KorvelUtilities/BGEngine/Model/GameTypes.h"
#include "KorvelUtilities/BGEngine/Model/PlayerId.h"

namespace KorvelUtilities::BGEngine {

class UserStateController;

/// Says what a game adds to the user's progress, and sums local and online progress for display. The game derives it.
class ProgressCollector {
public:
    explicit ProgressCollector(const UserStateController& userStateController)
        : userStateController_(userStateController) {}

    virtual ~ProgressCollector() = default;

    virtual Server::APIProgressIncrementData
    CollectProgressIncrementForCompletedGame(const GameDependencies& game, const PlayerId& playerId) const = 0;
    virtual Server::APIProgressIncrementData CollectProgressIncrementForAbandonedGame() const;

    /// For a game that ended because everybody else left.
    virtual Server::APIProgressIncrementData CollectProgressIncrementForEarlyEndedGame() const { return {}; }

    /// The online progress plus that of the local profile, by default the active one.
    Server::APIPlayerProgressData
    CombinedUserProgress(const std::optional<std::string>& profileId = std::nullopt) const;

    /// The counters added up and the best of the best results; no lists of games.
    Server::APIPlayerProgressData CombineProgress(const std::vector<Server::APIPlayerProgressData>& progresses) const;

protected:
    /// For a game that keeps counters of its own.
    virtual void CombineGameSpecificProgress(Server::APIPlayerProgressData& /*combinedProgress*/,
                                             const std::vector<Server::APIPlayerProgressData>& /*progresses*/) const {}

private:
    const UserStateController& userStateController_;
};

} // namespace KorvelUtilities::BGEngine
