#pragma once

#include "GameModel/Domain/Player.h"

#include <optional>

/// The few flags that screens share. They last as long as the active `AppDependencies`.
namespace AppState {

/// Set whenever the account becomes active elsewhere, whatever is shown. The main menu shows the alert and clears it.
inline bool shouldAlertThatAnotherDeviceIsActive = false;

inline bool hasAlreadyDisplayedAppUpdateRequiredPrompt = false;

namespace Gameplay {

/// Whose view of the table the game scene shows.
inline std::optional<PlayerId> presentedPlayerId;
inline bool isInWaitingForOtherPlayerMode = false;

inline void Clear() {
    presentedPlayerId.reset();
    isInWaitingForOtherPlayerMode = false;
}

} // namespace Gameplay

inline void Clear() {
    shouldAlertThatAnotherDeviceIsActive = false;
    hasAlreadyDisplayedAppUpdateRequiredPrompt = false;
    Gameplay::Clear();
}

} // namespace AppState
