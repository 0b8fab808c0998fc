#pragma once

#include "LocalServer/Net/Certificate.h"

#include <cstddef>
#include <cstdint>
#include <memory>

/// A game server on loopback that misbehaves: on every connection it either sends messages that no client can decode,
/// as fast as the client takes them, or says nothing at all. It serves from threads of its own until it is destroyed,
/// which waits for its clients to have gone.
class FloodingServer {
public:
    enum class Manner { Flooding, Silent };

    FloodingServer(const LocalServer::CertificateFiles& files, Manner manner);
    ~FloodingServer();

    std::uint16_t port() const;
    std::size_t connectionCount() const;
    std::size_t messageCount() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};
