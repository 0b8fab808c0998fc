/*
 * Keeps each game as JSON text in one table, beside the columns that queries select on, and pairs
 * of user and active game in another. Reading parses a record into a separate Game, so changes to
 * it reach the database only through Save. The tables are changed by separate calls: Remove leaves
 * the pairs alone, and callers must Deactivate them.
 */
#include "LocalServer/Games/GameStore.h"

#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/Secrets.h"
#include "LocalServer/Wire/Protocol.h"

namespace LocalServer {
namespace {

constexpr std::size_t privateCodeLength = 6;

} // namespace

std::optional<Game> GameStore::Find(const std::string& gameId) {
    const auto record = database_.Find("SELECT record FROM games WHERE id = ?", {gameId});
    return record ? std::optional(Game(Json::parse(*record))) : std::nullopt;
}

Game GameStore::Get(const std::string& gameId) {
    std::optional<Game> game = Find(gameId);
    RefuseUnless(game.has_value(), "there is no such game");
    return std::move(*game);
}

std::vector<Game> GameStore::NewestWithFreeSeat(std::size_t skip, std::size_t count) {
    // has_free_seat is worked out by Save, so full and started games are passed over without
    // parsing them. A skip of 100 and a count of 100 give the 101st to the 200th match.
    const auto records = database_.Column(
        "SELECT record FROM games WHERE has_free_seat AND private_code IS NULL ORDER BY rowid DESC LIMIT ? OFFSET ?",
        {static_cast<int>(count), static_cast<int>(skip)});
    std::vector<Game> games;
    for (const std::string& record : records) {
        games.emplace_back(Json::parse(record));
    }
    return games;
}

std::optional<Game> GameStore::PrivateWithFreeSeat(const std::string& privateCode) {
    // A person types the code, so case and surrounding spaces are forgiven.
    const auto record =
        database_.Find("SELECT record FROM games WHERE has_free_seat AND private_code = upper(trim(?))", {privateCode});
    return record ? std::optional(Game(Json::parse(*record))) : std::nullopt;
}

// Nothing reserves the code until the game is saved with it. Games that have started still hold
// theirs, so those codes are not given out again.
std::string GameStore::UnusedPrivateCode() {
    while (true) {
        std::string code = RandomText(privateCodeLength, legibleCharacters);
        if (!database_.Find("SELECT id FROM games WHERE private_code = ?", {code})) {
            return code;
        }
    }
}

void GameStore::Save(const Game& game) {
    // On a conflict private_code is left as it was, so a code must be set before the first save.
    // Updating in place also keeps the rowid, and with it the game's position in the newest-first
    // list.
    database_.Execute(
        "INSERT INTO games VALUES (?1, ?2, nullif(?3, ''), ?4) "
        "ON CONFLICT (id) DO UPDATE SET has_free_seat = ?2, record = ?4",
        {game.id(), game.hasFreeSeat() ? 1 : 0, game.privateCode().value_or(""), game.FullRecord().dump()});
}

void GameStore::Remove(const std::string& gameId) {
    database_.Execute("DELETE FROM games WHERE id = ?", {gameId});
}

std::vector<std::string> GameStore::ActiveGamesOf(const std::string& userId) {
    return database_.Column("SELECT game_id FROM active_games WHERE user_id = ? ORDER BY rowid", {userId});
}

std::vector<std::string> GameStore::UsersActiveIn(const std::string& gameId) {
    return database_.Column("SELECT user_id FROM active_games WHERE game_id = ? ORDER BY rowid", {gameId});
}

void GameStore::Activate(const std::string& userId, const std::string& gameId) {
    database_.Execute("INSERT INTO active_games VALUES (?, ?)", {userId, gameId});
}

void GameStore::Deactivate(const std::string& userId, const std::string& gameId) {
    database_.Execute("DELETE FROM active_games WHERE user_id = ? AND game_id = ?", {userId, gameId});
}

} // namespace LocalServer
