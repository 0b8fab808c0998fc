#pragma once

#include "KorvelUtilities/BGEngine/Model/IGameControlInfoDelegate.h"

namespace KorvelUtilities::BGEngine {

class Game;
struct LocalGameInfo;

/// Answers who may act in a game, afresh at every call. Questions about the turn need `Game::hasDependencies()`.
class GameControlInfoSource {
public:
    GameControlInfoSource(const Game& game, std::unique_ptr<const IGameControlInfoDelegate> gameDelegate);

    bool isLocalGame() const { return localInfo() != nullptr; }
    bool isOnlineGame() const { return !isLocalGame(); }
    bool isTutorialGame() const;
    bool isAIGame() const;
    bool isLocalSingleplayerGame() const;

    /// Each of these throws for the other kind of game.
    PlayerId humanPlayerInLocalSingleplayerGame() const;
    PlayerId thisUserPlayerIdInOnlineGame() const;

    PlayerId playerOnTurn() const;
    bool HasAbandonedGame(const PlayerId& playerId) const;
    bool IsPlayerControlledByAI(const PlayerId& playerId) const;
    bool IsPlayerControlledByThisUser(const PlayerId& playerId) const;

    /// The player must act now.
    bool IsPlayerActive(const PlayerId& playerId) const;

    bool isThisUserActive() const;
    bool isThisUserRestrictedToViewOnly() const { return isOnlineGame() && !isThisUserActive(); }
    bool isAIOnTurn() const { return isLocalGame() && IsPlayerControlledByAI(playerOnTurn()); }

    /// The player whose view of the table is shown.
    PlayerId playerToPresent() const { return isLocalGame() ? playerOnTurn() : thisUserPlayerIdInOnlineGame(); }

private:
    const LocalGameInfo* localInfo() const;

    const Game& game_;
    std::unique_ptr<const IGameControlInfoDelegate> gameDelegate_;
};

} // namespace KorvelUtilities::BGEngine
