/*
 * Answers two questions about asking for a review, one from the user's combined progress and one
 * from the game just finished.
 */
#include "Controllers/RateApp/RateAppDelegate.h"

#include "Controllers/RateApp/RateAppData.h"
#include "KorvelUtilities/BGEngine/Controllers/Progress/ProgressCollector.h"

bool RateAppDelegate::HasUserPlayedEnoughTime() const {
    return progressCollector_.CombinedUserProgress().numberOfFinishedGames >= minNumberOfGamesToAskForReview;
}

bool RateAppDelegate::HasUserAccomplishedAGoodResult(const std::any& rateAppData) const {
    // The cast throws `std::bad_any_cast` if the caller packed anything but a `RateAppData`.
    return std::any_cast<const RateAppData&>(rateAppData).didUserWin;
}
