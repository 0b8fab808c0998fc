/*
 * Builds the increment for an abandoned game and sums progress records. `CombinedUserProgress`
 * fetches the local and the online record and gives both to `CombineProgress`, which fills the
 * common counters before a derived class adds its own.
 */
#include "KorvelUtilities/BGEngine/Controllers/Progress/ProgressCollector.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserStateController.h"
#include "KorvelUtilities/BGEngine/Controllers/Store/SettingsData.h"

namespace KorvelUtilities::BGEngine {

using Server::APIPlayerProgressData;

Server::APIProgressIncrementData ProgressCollector::CollectProgressIncrementForAbandonedGame() const {
    Server::APIProgressIncrementData increment;
    increment.wasAbandoned = true;
    return increment;
}

APIPlayerProgressData ProgressCollector::CombinedUserProgress(const std::optional<std::string>& profileId) const {
    return CombineProgress(
        {userStateController_.LocalProgressForProfile(profileId.value_or(SettingsData::activePlayerProfileId)),
         userStateController_.onlineProgress()});
}

// Records with 3 and 2 finished games and best results of 40 and 55 give 5 games and a best result
// of 55. An empty list leaves the common counters at their defaults.
APIPlayerProgressData ProgressCollector::CombineProgress(const std::vector<APIPlayerProgressData>& progresses) const {
    APIPlayerProgressData combined;
    for (const auto& progress : progresses) {
        combined.numberOfFinishedGames += progress.numberOfFinishedGames;
        combined.numberOfAbandonedGames += progress.numberOfAbandonedGames;
        combined.numberOfGamesWon += progress.numberOfGamesWon;
        combined.totalPoints += progress.totalPoints;
        combined.bestResult = std::max(combined.bestResult, progress.bestResult);
    }
    // Runs last, so an override finds the common totals already in `combined`.
    CombineGameSpecificProgress(combined, progresses);
    return combined;
}

} // namespace KorvelUtilities::BGEngine
