/*
 * Carries out the players' requests on online games. A typical one loads the game from the store,
 * lets Game check and apply the change, saves it, and answers with the record as the caller may
 * see it. Changes that other players must hear of are also noted in the request's aftermath as a
 * game id and a push type. Membership is kept twice, in the game's own player list and in the
 * store's active games, so joining and leaving must update both.
 */
#include "LocalServer/Games/OnlineGames.h"

#include "LocalServer/Games/GameId.h"
#include "LocalServer/Games/GameStore.h"
#include "LocalServer/Users/Progress.h"
#include "LocalServer/Wire/Protocol.h"

namespace LocalServer {
namespace {

constexpr std::size_t maxActiveGames = 5;
/// The lobby shows every game that it is given, each in a row of its own, and its player asks for the names of
/// all their players: a few screens of rows are as many as anybody looks through, and a fraction of what the
/// client can read in one answer.
constexpr std::size_t maxListedGames = 100;

Json AnswerWith(const Game& game, const Request& request) {
    return {{"game_state", game.RecordFor(request.caller.userId)}};
}

} // namespace

Json OnlineGames::ActiveRecords(const std::string& userId) {
    return Records(userId, store_.ActiveGamesOf(userId));
}

Json OnlineGames::Records(const std::string& userId, const std::vector<std::string>& gameIds) {
    Json records = Json::array();
    for (const std::string& gameId : gameIds) {
        // Ids of games that are gone or that the user does not play in are skipped, so the answer
        // may be shorter than the list of ids.
        if (const auto game = store_.Find(gameId); game && game->HasPlayer(userId)) {
            records.push_back(game->RecordFor(userId));
        }
    }
    return records;
}

void OnlineGames::LeaveAll(const Request& request) {
    // The ids were fetched as a list of their own before the first pass, so deactivating games
    // inside the loop does not disturb it.
    for (const std::string& gameId : store_.ActiveGamesOf(request.caller.userId)) {
        Game game = store_.Get(gameId);
        if (game.hasStarted()) {
            RemoveFromPlay(game, request);
        } else {
            RemoveFromRoom(game, request);
        }
    }
}

Json OnlineGames::List(const Request& request) {
    const std::string& userId = request.caller.userId;
    const auto filter = request.data.OptionalObject("configuration");
    const auto privateCode = filter ? filter->OptionalText("private_code") : std::nullopt;
    Json records = Json::array();
    // A given code replaces the public list altogether: the answer then holds one game at most.
    for (const Game& game : privateCode ? PrivateJoinableBy(userId, *privateCode) : NewestJoinableBy(userId)) {
        records.push_back(game.RecordFor(userId));
    }
    return {{"joinable_games", std::move(records)}};
}

std::vector<Game> OnlineGames::PrivateJoinableBy(const std::string& userId, const std::string& privateCode) {
    std::optional<Game> game = store_.PrivateWithFreeSeat(privateCode);
    if (!game || game->HasPlayer(userId)) {
        return {};
    }
    return {std::move(*game)};
}

/// The caller's own games are left out, and the pages after the first make up for them.
std::vector<Game> OnlineGames::NewestJoinableBy(const std::string& userId) {
    std::vector<Game> joinable;
    for (std::size_t skip = 0;; skip += maxListedGames) {
        std::vector<Game> page = store_.NewestWithFreeSeat(skip, maxListedGames);
        for (Game& game : page) {
            if (joinable.size() < maxListedGames && !game.HasPlayer(userId)) {
                joinable.push_back(std::move(game));
            }
        }
        // A short page means that the store has no more. With 130 open games, 10 of them the
        // caller's and all on the first page, that page gives 90, and the second gives the 10 that
        // are missing from 100.
        if (page.size() < maxListedGames || joinable.size() == maxListedGames) {
            return joinable;
        }
    }
}

Json OnlineGames::Create(const Request& request) {
    const Fields configuration = request.data.Object("configuration");
    // The constructor checks the configuration, so a bad one is refused before anything is stored.
    Game game(SafeGameIdOf(request.data), request.caller.userId, configuration, request.now);
    RefuseUnless(!store_.Find(game.id()), "the game id is taken");
    RequireRoomForAnotherGame(request);
    // The code must be set before Save, which writes that column only when the game is first
    // inserted. No push is noted, because the host is the only player yet.
    if (game.isPrivate()) {
        game.SetPrivateCode(store_.UnusedPrivateCode());
    }
    store_.Save(game);
    store_.Activate(request.caller.userId, game.id());
    return AnswerWith(game, request);
}

Json OnlineGames::Join(const Request& request) {
    Game game = GameOf(request);
    RequireRoomForAnotherGame(request);
    // Game::Join may refuse, so it comes before Activate; otherwise a refused caller would be left
    // with an active game that they are not in.
    game.Join(request.caller.userId);
    store_.Activate(request.caller.userId, game.id());
    return SaveAndPush(game, ResponseType::playerJoined, request);
}

Json OnlineGames::Configure(const Request& request) {
    const Fields playerConfig = request.data.Object("player_config");
    Game game = GameOf(request);
    game.Configure(request.caller.userId, playerConfig.json());
    return SaveAndPush(game, ResponseType::playerConfigured, request);
}

Json OnlineGames::LeaveRoom(const Request& request) {
    Game game = GameOf(request);
    RemoveFromRoom(game, request);
    return AnswerWith(game, request);
}

Json OnlineGames::Start(const Request& request) {
    VersionedState initialState(request.data.Object("initial_game_state"));
    Game game = GameOf(request);
    game.Start(request.caller.userId, std::move(initialState), request.now);
    return SaveAndPush(game, ResponseType::gameStarted, request);
}

Json OnlineGames::Move(const Request& request) {
    const Fields move = request.data.Object("move_data");
    VersionedState publicState(move.Object("public_game_state"));
    // When the request has no private state the optional stays empty, and Game::Move then skips
    // the check of whose turn it is.
    std::optional<VersionedState> privateState(move.OptionalObject("private_game_state"));
    Game game = GameOf(request);
    game.Move(request.caller.userId, std::move(publicState), std::move(privateState), request.now);
    return SaveAndPush(game, ResponseType::moveMade, request);
}

Json OnlineGames::UpdatePrivateState(const Request& request) {
    VersionedState privateState(request.data.Object("private_state"));
    Game game = GameOf(request);
    game.UpdatePrivateState(request.caller.userId, std::move(privateState));
    // Saved without a push, because RecordFor shows a private state to its owner alone and the
    // others would see no change.
    store_.Save(game);
    return AnswerWith(game, request);
}

Json OnlineGames::TimeOut(const Request& request) {
    const std::string playerId = request.data.Text("user_id");
    Game game = GameOf(request);
    game.TimeOut(request.caller.userId, playerId, request.now);
    return SaveAndPush(game, ResponseType::playerTimedOut, request);
}

Json OnlineGames::Abandon(const Request& request) {
    // Read before the game is touched, so an increment that is refused does not take the caller
    // out of the game.
    const Increment increment(request.data.Object("online_progress_increment"));
    Game game = GameOf(request);
    RemoveFromPlay(game, request);
    return {{"new_online_progress", progress_.CountOnlineGame(request.caller.userId, game.id(), increment)}};
}

Json OnlineGames::Complete(const Request& request) {
    const Increment increment(request.data.Object("online_progress_increment"));
    Game game = GameOf(request);
    // Release makes no checks of its own. Without this one, a caller could drop a game that is
    // still waiting, or one that they do not play in. Unlike Abandon, this path does not put the
    // caller among the players who left.
    game.RequireStartedWith(request.caller.userId);
    Release(game, request);
    return {{"new_online_progress", progress_.CountOnlineGame(request.caller.userId, game.id(), increment)}};
}

Game OnlineGames::GameOf(const Request& request) {
    return store_.Get(request.data.Text("game_id"));
}

void OnlineGames::RequireRoomForAnotherGame(const Request& request) {
    // With four active games a fifth is allowed; with five the request is refused. Waiting rooms
    // count as well as running games.
    RefuseUnless(store_.ActiveGamesOf(request.caller.userId).size() < maxActiveGames,
                 "the caller has too many active games");
}

void OnlineGames::RemoveFromRoom(Game& game, const Request& request) {
    // This refuses callers who are not in a waiting room, so it has to come before the store is
    // changed.
    game.LeaveRoom(request.caller.userId);
    store_.Deactivate(request.caller.userId, game.id());
    if (game.isEmpty()) {
        // An emptied room is deleted, and nobody is left to be told. The Game object itself stays
        // usable, so LeaveRoom can still answer with it.
        store_.Remove(game.id());
    } else {
        store_.Save(game);
        request.aftermath.changedGames.push_back({game.id(), ResponseType::playerLeftRoom});
    }
}

void OnlineGames::RemoveFromPlay(Game& game, const Request& request) {
    // Abandon must come before Release: once Release has ended the game, Abandon no longer adds
    // anybody to the list of those who left.
    game.Abandon(request.caller.userId);
    Release(game, request);
    request.aftermath.changedGames.push_back({game.id(), ResponseType::playerAbandoned});
}

/// Drops a started game from the caller's active ones. The last to let go of it ends it.
void OnlineGames::Release(Game& game, const Request& request) {
    store_.Deactivate(request.caller.userId, game.id());
    // The caller has to be deactivated first, or they would be counted here and the game would not
    // end with its last player. If a move has ended it already, End keeps the earlier time. The
    // record stays in the store either way.
    if (store_.UsersActiveIn(game.id()).empty()) {
        game.End(request.now);
    }
    store_.Save(game);
}

// The caller gets the new record as the answer, while the push entry holds just the id and the
// type. The game is saved first, so whoever looks it up by that id finds the changed record.
Json OnlineGames::SaveAndPush(const Game& game, std::string_view pushType, const Request& request) {
    store_.Save(game);
    request.aftermath.changedGames.push_back({game.id(), pushType});
    return AnswerWith(game, request);
}

} // namespace LocalServer
