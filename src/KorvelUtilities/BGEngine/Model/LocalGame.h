/*
 * Ties a Game to the LocalGameMechanism that it owns and that holds its info and state. Each
 * accessor forwards to the mechanism, so references obtained from them should not be counted on
 * after the game is gone.
 */
#pragma once

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Local/LocalGameMechanism.h"
#include "KorvelUtilities/BGEngine/Model/Game.h"

namespace KorvelUtilities::BGEngine {

/// A game played on this device: the tutorial, a solo game or local multiplayer.
class LocalGame final : public Game {
public:
    // The base class is initialised before mechanism_, so the id is read while the parameter still
    // owns the mechanism. The mechanism must not be null.
    LocalGame(std::unique_ptr<const IGameControlInfoDelegate> controlInfoDelegate,
              std::unique_ptr<LocalGameMechanism> mechanism)
        : Game(mechanism->gameId(), std::move(controlInfoDelegate)), mechanism_(std::move(mechanism)) {}

    const LocalGameInfo& info() const { return mechanism_->gameInfo(); }
    LocalGameMechanism& mechanism() const { return *mechanism_; }

    const std::shared_ptr<GameDependencies>& sharedDependencies() const override {
        return mechanism_->gameDependencies();
    }

private:
    std::unique_ptr<LocalGameMechanism> mechanism_;
};

} // namespace KorvelUtilities::BGEngine
