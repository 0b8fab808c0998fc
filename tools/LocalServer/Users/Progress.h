#pragma once

#include "LocalServer/Request.h"
#include "LocalServer/Users/Totals.h"

namespace LocalServer {

class Database;

/// What users have achieved: their totals online and per local profile, their finished local games
/// and their achievements. A game counts once for each user, however often it is reported.
class Progress {
public:
    explicit Progress(Database& database) : database_(database) {}

    Json OnlineTotals(const std::string& userId);
    Json LocalProfiles(const std::string& userId);
    Json Achievements(const std::string& userId);
    /// Those of the games that this user recorded, by id.
    Json LocalGames(const std::string& userId, const std::vector<std::string>& gameIds);
    /// Returns the new totals.
    Json CountOnlineGame(const std::string& userId, const std::string& gameId, const Increment& increment);

    Json RecordLocalGame(const Request& request);
    Json ResetLocalProfile(const Request& request);
    Json UnlockAchievements(const Request& request);

private:
    Json TotalsIn(const std::string& ledger, const std::string& userId);
    void Store(const std::string& ledger, const std::string& userId, const Json& totals);
    Json Count(const std::string& ledger, const std::string& userId, const std::string& gameId,
               const Increment& increment);

    Database& database_;
};

} // namespace LocalServer
