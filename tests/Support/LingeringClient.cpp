#include "Support/LingeringClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;

constexpr const char* upgradeRequest = "GET /varnel/1.0/server HTTP/1.1\r\n"
                                       "Host: localhost\r\n"
                                       "Upgrade: websocket\r\n"
                                       "Connection: Upgrade\r\n"
                                       "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                       "Sec-WebSocket-Version: 13\r\n\r\n";

/// A client's frame is masked; a mask of zeros leaves the payload as it is.
std::vector<std::uint8_t> FrameHeader(std::size_t payloadLength) {
    constexpr std::uint8_t finalBinaryFrame = 0x82;
    constexpr std::uint8_t maskedWithLongLength = 0x80 | 127;
    std::vector<std::uint8_t> header{finalBinaryFrame, maskedWithLongLength};
    for (int shift = 56; shift >= 0; shift -= 8) {
        header.push_back(static_cast<std::uint8_t>(payloadLength >> shift));
    }
    header.insert(header.end(), 4, 0);
    return header;
}

} // namespace

struct LingeringClient::State {
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_client};
    asio::ssl::stream<Tcp::socket> socket{io, tls};
};

LingeringClient::LingeringClient(std::uint16_t port, Stage stage) : state_(std::make_unique<State>()) {
    state_->socket.next_layer().connect({asio::ip::address_v4::loopback(), port});
    if (stage == Stage::Connected) {
        return;
    }
    state_->socket.handshake(asio::ssl::stream_base::client);
    if (stage == Stage::Secured) {
        return;
    }
    asio::write(state_->socket, asio::buffer(std::string(upgradeRequest)));
    asio::streambuf response;
    asio::read_until(state_->socket, response, "\r\n\r\n");
    if (std::string(asio::buffers_begin(response.data()), asio::buffers_begin(response.data()) + 12) !=
        "HTTP/1.1 101") {
        throw std::runtime_error("the server did not open the WebSocket");
    }
}

LingeringClient::~LingeringClient() = default;

void LingeringClient::SendStartOfMessage(std::size_t announcedBytes, std::size_t sentBytes) {
    std::vector<std::uint8_t> frame = FrameHeader(announcedBytes);
    frame.resize(frame.size() + sentBytes, 'x');
    asio::write(state_->socket, asio::buffer(frame));
}

void LingeringClient::SendMoreOfMessage(std::size_t sentBytes) {
    asio::write(state_->socket, asio::buffer(std::vector<std::uint8_t>(sentBytes, 'x')));
}

/// Reads under TLS: what comes is either something the server sent at its handshake, or the end.
bool LingeringClient::IsCutWithin(std::chrono::milliseconds wait) {
    const int descriptor = state_->socket.next_layer().native_handle();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{.fd = descriptor, .events = POLLIN, .revents = 0};
        if (poll(&readable, 1, static_cast<int>(std::max(left.count(), std::int64_t{0}))) <= 0) {
            return false;
        }
        std::array<char, 4096> ignored{};
        if (recv(descriptor, ignored.data(), ignored.size(), 0) <= 0) {
            return true;
        }
    }
}
