#pragma once

#include "LocalServer/Games/Game.h"

namespace LocalServer {

class Database;

/// The stored online games, and who has which of them among their active ones. Lists are oldest first.
class GameStore {
public:
    explicit GameStore(Database& database) : database_(database) {}

    std::optional<Game> Find(const std::string& gameId);
    /// Refuses the request when there is no such game.
    Game Get(const std::string& gameId);
    /// The public games with a free seat, newest first: `count` of them after the first `skip`.
    std::vector<Game> NewestWithFreeSeat(std::size_t skip, std::size_t count);
    /// The private game of that code, while it has a free seat.
    std::optional<Game> PrivateWithFreeSeat(const std::string& privateCode);
    std::string UnusedPrivateCode();
    void Save(const Game& game);
    void Remove(const std::string& gameId);

    std::vector<std::string> ActiveGamesOf(const std::string& userId);
    std::vector<std::string> UsersActiveIn(const std::string& gameId);
    void Activate(const std::string& userId, const std::string& gameId);
    void Deactivate(const std::string& userId, const std::string& gameId);

private:
    Database& database_;
};

} // namespace LocalServer
