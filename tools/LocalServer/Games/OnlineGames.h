#pragma once

#include "LocalServer/Request.h"

namespace LocalServer {

class Game;
class GameStore;
class Progress;

/// The requests about online games: each loads its game, changes it, saves it and names the push
/// that the other players get.
class OnlineGames {
public:
    OnlineGames(GameStore& store, Progress& progress) : store_(store), progress_(progress) {}

    Json ActiveRecords(const std::string& userId);
    /// Those of the games in which this user has a seat.
    Json Records(const std::string& userId, const std::vector<std::string>& gameIds);
    /// Takes the caller out of every waiting room and running game.
    void LeaveAll(const Request& request);

    Json List(const Request& request);
    Json Create(const Request& request);
    Json Join(const Request& request);
    Json Configure(const Request& request);
    Json LeaveRoom(const Request& request);
    Json Start(const Request& request);
    Json Move(const Request& request);
    Json UpdatePrivateState(const Request& request);
    Json TimeOut(const Request& request);
    Json Abandon(const Request& request);
    Json Complete(const Request& request);

private:
    std::vector<Game> PrivateJoinableBy(const std::string& userId, const std::string& privateCode);
    std::vector<Game> NewestJoinableBy(const std::string& userId);
    Game GameOf(const Request& request);
    void RequireRoomForAnotherGame(const Request& request);
    void RemoveFromRoom(Game& game, const Request& request);
    void RemoveFromPlay(Game& game, const Request& request);
    void Release(Game& game, const Request& request);
    Json SaveAndPush(const Game& game, std::string_view pushType, const Request& request);

    GameStore& store_;
    Progress& progress_;
};

} // namespace LocalServer
