/*
 * Classifies a record by comparing its two versions with those last seen and with the local one.
 * The order of the tests matters, since a record can satisfy more than one.
 */
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/SyncState.h"

namespace KorvelUtilities::BGEngine {

namespace {

SyncDiffType CompareStates(const OnlineVersions& received, const OnlineVersions& lastSeen,
                           ProgressVersion localVersion) {
    if (received.privateVersion > localVersion) {
        return SyncDiffType::UserPlayedOnAnotherDevice;
    }
    if (received.publicVersion > lastSeen.publicVersion) {
        // With public 4.0 last seen and 5.0 received, a private 5.0 means the new state is the
        // user's own move, while a private 4.0 means it is someone else's.
        return received.publicVersion == received.privateVersion ? SyncDiffType::ReceivedOwnMoveConfirmation
                                                                 : SyncDiffType::OtherUsersHaveUpdatedTheGame;
    }
    return received.privateVersion > lastSeen.privateVersion ? SyncDiffType::ReceivedOwnMoveConfirmation
                                                             : SyncDiffType::ReceivedPreviouslySeenState;
}

} // namespace

SyncState SyncStateComparer::Compare(const OnlineVersions& received, const OnlineVersions& lastSeen,
                                     ProgressVersion localVersion) {
    // With local 5.0 and received private 4.0, the flag is true.
    return {CompareStates(received, lastSeen, localVersion), localVersion > received.privateVersion};
}

} // namespace KorvelUtilities::BGEngine
