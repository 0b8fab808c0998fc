/*
 * Runs a TLS WebSocket server on loopback that treats each client in one chosen manner. One thread
 * accepts connections and gives each a thread of its own, where blocking calls carry it from the
 * TLS handshake through the WebSocket upgrade to the pushes or the flood. The threads share the
 * State, whose atomic counters can be read from outside at any time. Destruction stops the
 * accepting first and then waits for every connection to end, so clients must leave before it can
 * finish.
 */
#include "FloodingServer.h"

#include "KorvelUtilities/Base/IO/DataCompressor.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <fmt/format.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using Tcp = asio::ip::tcp;

/// A kibibyte that is no gzip member: its first byte is not gzip's.
constexpr std::size_t messageSize = 1024;
constexpr std::uint8_t undecodable = 0x5A;

/// Another player's move in the pushed game, which unpacks to about `size` bytes.
std::vector<std::uint8_t> AnotherPlayerMoved(std::size_t size = messageSize) {
    // The text around the padding takes 140 bytes, so 1024 gives 864 bytes of padding and 1004 in
    // all. The size must be at least 160, or the unsigned subtraction wraps.
    const std::string padding(size - 160, 'x');
    const std::string text =
        fmt::format(R"({{"status":"0","response_type":"1020","request_id":"","data":{{"game_state":{{"game_id":"{}",)"
                    R"("configuration":{{}},"padding":"{}"}}}}}})",
                    FloodingServer::pushedGameId, padding);
    const std::string packed = KorvelUtilities::Base::DataCompressor().Compress(text);
    return {packed.begin(), packed.end()};
}

// Throws when a file cannot be loaded, which happens before State starts its thread.
asio::ssl::context ServingContext(const LocalServer::CertificateFiles& files) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.use_certificate_chain_file(files.certificate.string());
    tls.use_private_key_file(files.key.string(), asio::ssl::context::pem);
    return tls;
}

} // namespace

struct FloodingServer::State {
    State(const LocalServer::CertificateFiles& files, Manner manner) : manner(manner), tls(ServingContext(files)) {}

    void Accept() {
        for (;;) {
            Tcp::socket tcp(io);
            boost::system::error_code error;
            acceptor.accept(tcp, error);
            if (error) {
                // The way out of the loop: the destructor shuts the listening socket down, and the
                // blocked accept returns an error.
                return;
            }
            const std::scoped_lock lock(mutex);
            // Counted on accepting, before any handshake, so a client that fails the handshake is
            // included.
            ++connectionCount;
            // The lambda owns the socket and must be mutable to move it on into Serve.
            connections.emplace_back([this, tcp = std::move(tcp)]() mutable { Serve(std::move(tcp)); });
        }
    }

    /// Ends when the client goes.
    void Serve(Tcp::socket tcp) {
        // A client that leaves shows up as an exception from a read or write. It must be caught
        // here, since one that escapes a thread ends the whole process.
        try {
            websocket::stream<asio::ssl::stream<Tcp::socket>> socket(std::move(tcp), tls);
            socket.next_layer().handshake(asio::ssl::stream_base::server);
            socket.accept();
            socket.binary(true);
            if (manner == Manner::Behaving) {
                Push(socket);
            } else if (manner == Manner::PushingLong) {
                PushLong(socket);
            }
            if (manner != Manner::Flooding) {
                // A silent server comes straight here, the pushing ones after their last push.
                // Reading discards what the client sends, lets the library answer its control
                // frames, and throws once the connection ends. Clearing keeps the buffer from
                // growing.
                for (boost::beast::flat_buffer ignored;; ignored.clear()) {
                    socket.read(ignored);
                }
            }
            const std::vector<std::uint8_t> message(messageSize, undecodable);
            for (;;) {
                // Blocks while the client is not reading and the socket buffers are full, so the
                // client sets the pace. The count is of messages handed to the socket, not of
                // those the client has handled.
                socket.write(asio::buffer(message));
                ++messageCount;
            }
        } catch (const std::exception&) {
        }
    }

    /// Each about 34 KB on the wire.
    void PushLong(auto& socket) {
        // With the 20 bytes that the padding falls short, the text unpacks to 120 bytes below the
        // maximum.
        const auto message = AnotherPlayerMoved(KorvelUtilities::Base::DataCompressor::maxInflatedSize - 100);
        for (std::size_t push = 0; push < longPushes; ++push) {
            socket.write(asio::buffer(message));
            ++messageCount;
        }
    }

    /// Each push of the steady part has its moment; one that the client held back goes as soon as it can.
    void Push(auto& socket) {
        const auto message = AnotherPlayerMoved();
        for (std::size_t push = 0; push < pushesAtOnce; ++push) {
            socket.write(asio::buffer(message));
            ++messageCount;
        }
        const auto start = std::chrono::steady_clock::now();
        const auto interval = std::chrono::duration<double>(1.0 / pushesASecond);
        for (std::size_t push = 0; push < pushesASecond * steadySeconds; ++push) {
            // Deadlines count from the start, not from the previous push, so delays do not add up:
            // push 2500 is due after 2.5 seconds. A deadline already past returns at once, which
            // lets late pushes catch up.
            std::this_thread::sleep_until(start +
                                          std::chrono::duration_cast<std::chrono::nanoseconds>(interval * push));
            socket.write(asio::buffer(message));
            ++messageCount;
        }
    }

    Manner manner;
    asio::io_context io;
    asio::ssl::context tls;
    // Port 0 lets the system pick a free port, which port() then reports.
    Tcp::acceptor acceptor{io, {asio::ip::make_address("127.0.0.1"), 0}};
    std::mutex mutex;
    std::vector<std::thread> connections;
    std::atomic<std::size_t> connectionCount = 0;
    std::atomic<std::size_t> messageCount = 0;
    // Must stay the last member: the thread starts during construction and at once uses the
    // acceptor, the mutex, the list and the counters declared above.
    std::thread accepting{[this] { Accept(); }};
};

FloodingServer::FloodingServer(const LocalServer::CertificateFiles& files, Manner manner)
    : state_(std::make_unique<State>(files, manner)) {}

FloodingServer::~FloodingServer() {
    // Shutting the listening socket down is what ends a blocking accept on another thread.
    ::shutdown(state_->acceptor.native_handle(), SHUT_RDWR);
    // Once this thread has ended, nothing adds to the connections, so the loop below can walk them
    // without the lock.
    state_->accepting.join();
    for (std::thread& connection : state_->connections) {
        connection.join();
    }
}

std::uint16_t FloodingServer::port() const {
    return state_->acceptor.local_endpoint().port();
}

std::size_t FloodingServer::connectionCount() const {
    return state_->connectionCount;
}

std::size_t FloodingServer::messageCount() const {
    return state_->messageCount;
}
