#pragma once

#include "GameModel/Domain/Events/GameEvent.h"

#include <vector>

/// The events that the game scene has yet to animate, oldest first.
class GameEventRegistrar {
public:
    /// A copy, so that the list may be cleared while it is being played back.
    std::vector<GameEvent> events() const { return events_; }

    void RegisterEvent(GameEvent gameEvent);
    void ClearEvents();

    /// Drops the actions of finished turns, but not the passing of those turns.
    void ClearEventsBeforeLastProgressEvent();

private:
    std::vector<GameEvent> events_;
};
