#pragma once

#include "LocalServer/Net/Certificate.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

/// A game server on loopback that puts the client to the test: on every connection it sends messages that no client
/// can decode, as fast as the client takes them; or says nothing at all; or behaves, and sends many valid pushes of
/// another player's move in a game of `pushedGameId`, first `pushesAtOnce` as fast as the client takes them and then
/// `pushesASecond` for `steadySeconds`; or sends `longPushes` valid pushes of such a move at once, each of which
/// unpacks to nearly the most that a message may. It serves from threads of its own until it is destroyed, which waits
/// for its clients to have gone.
class FloodingServer {
public:
    enum class Manner { Flooding, Silent, Behaving, PushingLong };

    static constexpr std::string_view pushedGameId = "game-of-the-pushes";
    static constexpr std::size_t pushesAtOnce = 5'000;
    static constexpr std::size_t pushesASecond = 1'000;
    static constexpr std::size_t steadySeconds = 30;
    static constexpr std::size_t longPushes = 30;

    FloodingServer(const LocalServer::CertificateFiles& files, Manner manner);
    ~FloodingServer();

    std::uint16_t port() const;
    std::size_t connectionCount() const;
    std::size_t messageCount() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};
