#pragma once

#include "KorvelUtilities/BGEngine/Model/GameControlInfoSource.h"

#include <string>

namespace KorvelUtilities::BGEngine {

/// A game in progress: a `LocalGame` or an `OnlineGame`. It is shared by the repository and whatever shows it, and
/// goes on answering after it has left the repository.
class Game {
public:
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    virtual ~Game() = default;

    const std::string& id() const { return id_; }
    const GameControlInfoSource& controlInfo() const { return controlInfo_; }

    /// False for an online game that has not received a readable state yet.
    bool hasDependencies() const { return sharedDependencies() != nullptr; }

    /// The game's rules and state. Throws unless `hasDependencies()`.
    GameDependencies& dependencies() const;
    virtual const std::shared_ptr<GameDependencies>& sharedDependencies() const = 0;

protected:
    Game(std::string id, std::unique_ptr<const IGameControlInfoDelegate> controlInfoDelegate);

private:
    std::string id_;
    GameControlInfoSource controlInfo_;
};

} // namespace KorvelUtilities::BGEngine
