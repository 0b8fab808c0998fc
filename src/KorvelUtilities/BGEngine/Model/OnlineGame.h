/*
 * Ties a Game to the OnlineGameMechanism that it creates and owns, and through which its info and
 * state are reached. The state pointer may be null until a readable state arrives, which is what
 * hasDependencies() tests.
 */
#pragma once

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/OnlineGameMechanism.h"
#include "KorvelUtilities/BGEngine/Model/Game.h"

namespace KorvelUtilities::BGEngine {

/// A game played through the server, from its waiting room on.
class OnlineGame final : public Game {
public:
    // The base is complete before the mechanism is made, so id() and controlInfo() can be handed
    // over; the parameter id has been moved from by then. Until the mechanism is built, info() and
    // sharedDependencies() have nothing to forward to.
    OnlineGame(std::string id, std::unique_ptr<const IGameControlInfoDelegate> controlInfoDelegate,
               ServerDependencies& server, std::unique_ptr<const IOnlineMultiplayerDelegate> gameDelegate)
        : Game(std::move(id), std::move(controlInfoDelegate)),
          mechanism_(
              std::make_unique<OnlineGameMechanism>(server, std::move(gameDelegate), this->id(), controlInfo())) {}

    const OnlineGameInfo& info() const { return mechanism_->gameInfo(); }
    OnlineGameMechanism& mechanism() const { return *mechanism_; }

    const std::shared_ptr<GameDependencies>& sharedDependencies() const override {
        return mechanism_->gameDependencies();
    }

private:
    std::unique_ptr<OnlineGameMechanism> mechanism_;
};

} // namespace KorvelUtilities::BGEngine
