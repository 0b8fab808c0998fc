/*
 * Builds the empty totals and adds single games to them, directly in the JSON that is stored and
 * sent. Nothing here notices a game that is added twice; the caller has to see to that. The
 * members that EmptyTotals creates are the ones the other functions rely on, so a new counter has
 * to be added there too.
 */
#include "LocalServer/Users/Totals.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace LocalServer {
namespace {

constexpr std::size_t listedGames = 10;

/// Stays within the 32 bits that a client reads.
void Add(Json& counter, int amount) {
    // The sum is made in 64 bits and only then limited: 2,147,483,647 plus 1 stays 2,147,483,647
    // instead of overflowing.
    counter = std::clamp<std::int64_t>(counter.get<std::int64_t>() + amount, std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max());
}

void InsertAndTrim(Json& list, const Json::iterator& position, Json entry) {
    list.insert(position, std::move(entry));
    // An entry put at the end of a full list becomes the eleventh and is dropped again at once.
    if (list.size() > listedGames) {
        list.erase(listedGames);
    }
}

void AddScore(Json& totals, const std::string& gameId, int points) {
    Add(totals["total_points"], points);
    // This starts at 0, so negative points never show as the best result.
    totals["best_result"] = std::max(totals["best_result"].get<double>(), static_cast<double>(points));

    Json& best = totals["top_games_info"];
    // The list runs from high to low, and a tie goes behind its equals: 70 added to 90, 70, 50
    // lands before the 50.
    const auto firstWorse =
        std::find_if(best.begin(), best.end(), [points](const Json& game) { return game.at("score") < points; });
    InsertAndTrim(best, firstWorse, {{"game_id", gameId}, {"score", points}});
}

} // namespace

Increment::Increment(const Fields& fields)
    : wasAbandoned(fields.Flag("was_abandoned")), wasFinished(fields.Flag("was_finished")),
      hasWon(fields.OptionalFlag("has_won").value_or(false)), points(fields.OptionalInteger("points")) {}

Json EmptyTotals() {
    return {{"number_of_finished_games", 0},
            {"number_of_abandoned_games", 0},
            {"number_of_games_won", 0},
            {"total_points", 0},
            {"best_result", 0.0},
            {"top_games_info", Json::array()},
            {"recent_game_ids", Json::array()},
            {"custom_progress", nullptr}};
}

void AddToTotals(Json& totals, const std::string& gameId, const Increment& increment) {
    Add(totals["number_of_finished_games"], increment.wasFinished ? 1 : 0);
    Add(totals["number_of_abandoned_games"], increment.wasAbandoned ? 1 : 0);
    Add(totals["number_of_games_won"], increment.hasWon ? 1 : 0);
    if (increment.points) {
        AddScore(totals, gameId, *increment.points);
    }
    Json& latest = totals["recent_game_ids"];
    // The newest game comes first, whether it was finished or abandoned.
    InsertAndTrim(latest, latest.begin(), gameId);
}

} // namespace LocalServer
