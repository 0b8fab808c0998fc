#pragma once

#include "View/UICalculators/PlayerUIInfo.h"

#include <functional>
#include <memory>

class GameDependencies;

namespace KorvelUtilities::BGEngine {
class Game;
class OnlineGameInfo;
struct LocalGameInfo;
} // namespace KorvelUtilities::BGEngine

/// Describes the players of one game, from its state at the time of asking. Cheap to copy.
class PlayerUIInfoCalculator {
public:
    static PlayerUIInfoCalculator Create(const KorvelUtilities::BGEngine::Game& game);
    static PlayerUIInfoCalculator CreateLocal(std::shared_ptr<const GameDependencies> gameDependencies,
                                              const KorvelUtilities::BGEngine::LocalGameInfo& localGameInfo);

    /// A finished game has no info; its players go by the names that the user's account knows.
    static PlayerUIInfoCalculator
    CreateOnline(std::shared_ptr<const GameDependencies> gameDependencies,
                 const KorvelUtilities::BGEngine::OnlineGameInfo* onlineGameInfo = nullptr);

    PlayerUIInfo CalculatePlayerUIInfo(const PlayerId& playerId) const;

    /// In table order.
    std::vector<PlayerUIInfo> CreateAllPlayersUIInfo() const;

private:
    using NameSource = std::function<std::string(const PlayerId&)>;

    PlayerUIInfoCalculator(std::shared_ptr<const GameDependencies> gameDependencies, NameSource nameOf)
        : gameDependencies_(std::move(gameDependencies)), nameOf_(std::move(nameOf)) {}

    std::shared_ptr<const GameDependencies> gameDependencies_;
    NameSource nameOf_;
};
