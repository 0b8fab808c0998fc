/*
 * A plain list in order of registration, which can be thinned out with progress events as turn
 * boundaries.
 */
#include "GameModel/Domain/Events/GameEventRegistrar.h"

#include <algorithm>
#include <utility>

void GameEventRegistrar::RegisterEvent(GameEvent gameEvent) {
    events_.push_back(std::move(gameEvent));
}

void GameEventRegistrar::ClearEvents() {
    events_.clear();
}

void GameEventRegistrar::ClearEventsBeforeLastProgressEvent() {
    const auto isAction = [](const GameEvent& event) { return event.type() != GameEventType::ProgressAdvanced; };
    // The reverse search stops at the last progress event and `base()` points just past it: of
    // action, progress, action, only the first goes. Without a progress event it is `begin()`, and
    // nothing goes.
    const auto currentTurn = std::find_if_not(events_.rbegin(), events_.rend(), isAction).base();
    events_.erase(std::remove_if(events_.begin(), currentTurn, isAction), currentTurn);
}
