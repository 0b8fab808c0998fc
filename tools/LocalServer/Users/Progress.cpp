/*
 * Keeps each user's totals as JSON text in database rows, one row for each ledger. Online and
 * local games share one path: Count reads the ledger's totals, notes the game as counted and, only
 * if that note is new, adds the game and stores the result. The requests about local profiles and
 * achievements answer with the state after the change, so that a client can replace its own copy.
 */
#include "LocalServer/Users/Progress.h"

#include "LocalServer/Games/GameId.h"
#include "LocalServer/Storage/Database.h"

#include <nlohmann/json.hpp>

namespace LocalServer {
namespace {

// A ledger names one set of a user's totals.
constexpr const char* onlineLedger = "online";
constexpr std::string_view localLedgerPrefix = "local:";

std::string LocalLedger(const std::string& profileId) {
    return std::string(localLedgerPrefix) + profileId;
}

} // namespace

Json Progress::OnlineTotals(const std::string& userId) {
    return TotalsIn(onlineLedger, userId);
}

// Profile "0" is listed first, even when nothing is stored for it; it then has empty totals. The
// query leaves it out so that it is not listed twice, and leaves out the online ledger, which has
// no prefix to cut off.
Json Progress::LocalProfiles(const std::string& userId) {
    const std::string primaryLedger = LocalLedger("0");
    auto ledgers = database_.Column("SELECT ledger FROM progress WHERE user_id = ? AND ledger NOT IN (?, ?)",
                                    {userId, onlineLedger, primaryLedger});
    ledgers.insert(ledgers.begin(), primaryLedger);

    Json profiles = Json::array();
    for (const std::string& ledger : ledgers) {
        // Cuts the prefix off again: "local:7" gives "7".
        profiles.push_back({{"profile_id", ledger.substr(localLedgerPrefix.size())},
                            {"profile_name", nullptr},
                            {"progress", TotalsIn(ledger, userId)}});
    }
    return profiles;
}

Json Progress::Achievements(const std::string& userId) {
    return database_.Column("SELECT id FROM achievements WHERE user_id = ? ORDER BY rowid", {userId});
}

Json Progress::LocalGames(const std::string& userId, const std::vector<std::string>& gameIds) {
    Json games = Json::object();
    for (const std::string& gameId : gameIds) {
        // A game without a row is left out of the answer instead of being given as null.
        if (const auto data =
                database_.Find("SELECT data FROM local_games WHERE user_id = ? AND game_id = ?", {userId, gameId})) {
            games[gameId] = Json::parse(*data);
        }
    }
    return games;
}

Json Progress::CountOnlineGame(const std::string& userId, const std::string& gameId, const Increment& increment) {
    return Count(onlineLedger, userId, gameId, increment);
}

Json Progress::RecordLocalGame(const Request& request) {
    // All fields are read before the first write, so a malformed one throws while the database is
    // still unchanged.
    const std::string& userId = request.caller.userId;
    const Fields game = request.data.Object("game_data");
    const Increment increment(request.data.Object("local_progress_increment"));
    const std::string ledger = LocalLedger(request.data.Text("profile_id"));
    const std::string gameId = SafeGameIdOf(request.data);

    // The first report of a game is the one that is kept; a later one does not overwrite its data.
    database_.Execute("INSERT OR IGNORE INTO local_games VALUES (?, ?, ?)", {userId, gameId, game.json().dump()});
    return {{"new_local_progress", Count(ledger, userId, gameId, increment)}};
}

Json Progress::ResetLocalProfile(const Request& request) {
    const Json totals = EmptyTotals();
    // The notes in counted_games stay, so a game counted before the reset adds nothing if it is
    // reported again.
    Store(LocalLedger(request.data.Text("profile_id")), request.caller.userId, totals);
    return {{"new_local_progress", totals}};
}

Json Progress::UnlockAchievements(const Request& request) {
    // Texts checks the whole list before the loop starts, so a wrong element stores none of them.
    // An id that is already there is ignored and keeps its place in the order.
    for (const std::string& id : request.data.Texts("achievement_ids")) {
        database_.Execute("INSERT OR IGNORE INTO achievements VALUES (?, ?)", {request.caller.userId, id});
    }
    return {{"unlocked_achievements", Achievements(request.caller.userId)}};
}

Json Progress::TotalsIn(const std::string& ledger, const std::string& userId) {
    const auto totals =
        database_.Find("SELECT totals FROM progress WHERE user_id = ? AND ledger = ?", {userId, ledger});
    // A ledger without a row reads as empty totals, so a profile needs no step to create it.
    return totals ? Json::parse(*totals) : EmptyTotals();
}

void Progress::Store(const std::string& ledger, const std::string& userId, const Json& totals) {
    // Replaces the whole row, so callers pass complete totals, not a difference.
    database_.Execute("REPLACE INTO progress VALUES (?, ?, ?)", {userId, ledger, totals.dump()});
}

Json Progress::Count(const std::string& ledger, const std::string& userId, const std::string& gameId,
                     const Increment& increment) {
    Json totals = TotalsIn(ledger, userId);
    // The insert is both the test and the note: it changes no row when this user, ledger and game
    // are already there, and a repeated report then gets the stored totals unchanged.
    if (database_.Execute("INSERT OR IGNORE INTO counted_games VALUES (?, ?, ?)", {userId, ledger, gameId}) > 0) {
        AddToTotals(totals, gameId, increment);
        Store(ledger, userId, totals);
    }
    return totals;
}

} // namespace LocalServer
