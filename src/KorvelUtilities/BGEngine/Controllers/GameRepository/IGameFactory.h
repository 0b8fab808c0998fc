#pragma once

#include <memory>
#include <string>

namespace KorvelUtilities::BGEngine {

class LocalGame;
class OnlineGame;
struct LocalGameData;

/// Makes the game objects. It neither stores them nor adds them to the repository.
class IGameFactory {
public:
    virtual ~IGameFactory() = default;

    /// Throws when the data holds no playable state.
    virtual std::shared_ptr<LocalGame> CreateLocalGame(const LocalGameData& localGameData) = 0;

    /// The game's mechanism has not begun.
    virtual std::shared_ptr<OnlineGame> CreateOnlineGame(const std::string& gameId) = 0;
};

} // namespace KorvelUtilities::BGEngine
