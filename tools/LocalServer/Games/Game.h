#pragma once

#include "LocalServer/Games/VersionedState.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace LocalServer {

/// One online game, from its waiting room to its end. An operation that is not allowed throws a
/// Failure. Times are Unix seconds.
class Game {
public:
    /// Opens a waiting room with the host in it.
    Game(std::string id, const std::string& hostId, const Fields& configuration, double now);
    /// Reads what FullRecord wrote.
    explicit Game(const Json& fullRecord);

    /// The record as it is stored, with everybody's private state.
    Json FullRecord() const;
    /// The record as it is sent, with no private state but the receiver's.
    Json RecordFor(const std::string& userId) const;

    const std::string& id() const { return id_; }
    const std::optional<std::string>& privateCode() const { return privateCode_; }
    bool isPrivate() const;
    bool isEmpty() const { return playerIds_.empty(); }
    bool hasStarted() const { return timeStarted_.has_value(); }
    bool hasEnded() const { return timeEnded_.has_value(); }
    bool hasFreeSeat() const;
    bool HasPlayer(const std::string& userId) const;

    void SetPrivateCode(std::string code) { privateCode_ = std::move(code); }

    void Join(const std::string& userId);
    void Configure(const std::string& userId, const Json& playerConfig);
    void LeaveRoom(const std::string& userId);
    void Start(const std::string& userId, VersionedState initialState, double now);

    /// Without a private state this is a clean-up move, which any player may send.
    void Move(const std::string& userId, VersionedState publicState, std::optional<VersionedState> privateState,
              double now);
    void UpdatePrivateState(const std::string& userId, VersionedState privateState);
    void TimeOut(const std::string& reporterId, const std::string& playerId, double now);
    void Abandon(const std::string& userId);
    /// Does nothing to a game that has ended.
    void End(double now);

    void RequireStartedWith(const std::string& userId) const;

private:
    struct Clock {
        double secondsLeft;
        double reserveSecondsLeft;
    };

    static std::optional<Clock> FullClockOf(const Fields& configuration);

    Json RecordWith(Json privateStates) const;
    bool HasLeft(const std::string& userId) const;
    void RequireWaitingWith(const std::string& userId) const;
    void RequireRunningWith(const std::string& userId) const;
    void ChargeTurn(double now);

    std::string id_;
    std::string creator_;
    Json configuration_;
    std::optional<std::string> privateCode_;
    double timeCreated_;
    std::optional<double> timeStarted_;
    std::optional<double> timeEnded_;
    std::optional<double> turnStartTime_;
    /// In seat order; the first is the host.
    std::vector<std::string> playerIds_;
    std::vector<std::string> playersLeft_;
    std::optional<VersionedState> publicState_;
    std::map<std::string, VersionedState> privateStates_;
    /// As they stood when the turn began. Empty in a game without a timer.
    std::map<std::string, Clock> clocks_;
};

} // namespace LocalServer
