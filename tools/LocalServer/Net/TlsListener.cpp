// The server's only Boost file. A connection's steps all share the one type `Handler`, so that each
// of Beast's operations is instantiated once: that is what keeps this file's build time bearable.
#include "LocalServer/Net/TlsListener.h"

#include "LocalServer/Wire/Protocol.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <thread>

namespace LocalServer {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using WebSocket = boost::beast::websocket::stream<asio::ssl::stream<Tcp::socket>, /*deflateSupported=*/false>;

/// A client that lets this many messages pile up has stopped reading.
constexpr std::size_t maxUnsentMessages = 10'000;
/// What a connection's buffer keeps between messages; the buffer of a longer one is given back.
constexpr std::size_t keptBufferSize = 64 << 10;

/// One client's connection. Its pending operations keep it alive.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    struct Events {
        std::function<void(std::span<const std::uint8_t>)> received;
        /// Whether to read the next message now; when not, the connection waits for ReadOn.
        std::function<bool()> mayReadOn;
        std::function<void()> closed;
    };

    Connection(Tcp::socket socket, asio::ssl::context& tls, Events events)
        : socket_(std::move(socket), tls), events_(std::move(events)) {
        socket_.binary(true);
        socket_.read_message_max(maxPayloadSize);
    }

    void Start() {
        socket_.next_layer().async_handshake(asio::ssl::stream_base::server, Then(&Connection::ReadUpgradeRequest));
    }

    void ReadOn() { Read(); }

    void Send(Bytes payload) {
        unsent_.push_back(std::move(payload));
        if (unsent_.size() == 1) {
            WriteNext();
        } else if (unsent_.size() > maxUnsentMessages) {
            Cut();
        }
    }

private:
    /// Goes on with the next step, or ends the connection after a failure.
    struct Handler {
        std::shared_ptr<Connection> connection;
        void (Connection::*next)();

        void operator()(const ErrorCode& error, std::size_t /*transferred*/ = 0) const {
            std::invoke(error ? &Connection::Close : next, *connection);
        }
    };

    Handler Then(void (Connection::*next)()) { return {shared_from_this(), next}; }

    void ReadUpgradeRequest() {
        http::async_read(socket_.next_layer(), buffer_, upgradeRequest_, Then(&Connection::Upgrade));
    }

    void Upgrade() {
        if (std::string_view(upgradeRequest_.target()) != endpointPath) {
            Close();
            return;
        }
        socket_.async_accept(upgradeRequest_, Then(&Connection::Read));
    }

    void Read() {
        buffer_.clear();
        socket_.async_read(buffer_, Then(&Connection::Deliver));
    }

    void Deliver() {
        if (isClosed_) {
            return;
        }
        events_.received({static_cast<const std::uint8_t*>(buffer_.data().data()), buffer_.size()});
        buffer_.clear();
        if (buffer_.capacity() > keptBufferSize) {
            buffer_.shrink_to_fit();
        }
        if (!isClosed_ && events_.mayReadOn()) {
            Read();
        }
    }

    void WriteNext() { socket_.async_write(asio::buffer(unsent_.front()), Then(&Connection::FinishWrite)); }

    void FinishWrite() {
        unsent_.pop_front();
        if (!unsent_.empty()) {
            WriteNext();
        }
    }

    /// Makes the pending operations fail.
    void Cut() {
        ErrorCode ignored;
        socket_.next_layer().next_layer().close(ignored);
    }

    void Close() {
        if (!std::exchange(isClosed_, true)) {
            Cut();
            events_.closed();
        }
    }

    WebSocket socket_;
    Events events_;
    boost::beast::flat_buffer buffer_;
    http::request<http::empty_body> upgradeRequest_;
    std::deque<Bytes> unsent_;
    bool isClosed_ = false;
};

} // namespace

class TlsListener::Acceptor {
public:
    Acceptor(IMessageHandler& handler, const CertificateFiles& files, std::uint16_t port) : handler_(handler) {
        SSL_CTX_set_min_proto_version(tls_.native_handle(), TLS1_2_VERSION);
        tls_.use_certificate_chain_file(files.certificate);
        tls_.use_private_key_file(files.key, asio::ssl::context::pem);
        Listen(port);
        Accept();
        handler_.SetWakeUp([this] { asio::post(io_, [this] { Send(handler_.Resume()); }); });
        thread_ = std::thread([this] { io_.run(); });
    }

    ~Acceptor() {
        handler_.SetWakeUp(nullptr);
        io_.stop();
        thread_.join();
        for (const auto& [id, connection] : connections_) {
            handler_.Disconnect(id);
        }
    }

    std::uint16_t port() const { return port_; }

private:
    void Listen(std::uint16_t port) {
        try {
            acceptor_ = Tcp::acceptor(io_, {asio::ip::address_v4::loopback(), port}, /*reuse_addr=*/true);
        } catch (const boost::system::system_error& failure) {
            if (failure.code() == asio::error::address_in_use) {
                throw PortTaken("port " + std::to_string(port) + " is taken");
            }
            throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + failure.code().message());
        }
        port_ = acceptor_.local_endpoint().port();
    }

    void Accept() {
        acceptor_.async_accept([this](const ErrorCode& error, Tcp::socket socket) {
            if (!error) {
                Admit(std::move(socket));
            }
            Accept();
        });
    }

    void Admit(Tcp::socket socket) {
        ErrorCode ignored;
        socket.set_option(Tcp::no_delay(true), ignored);

        const ConnectionId id = ++lastId_;
        Connection::Events events{.received = [this, id](auto payload) { Send(handler_.Receive(id, payload)); },
                                  .mayReadOn = [this, id] { return MayReadOn(id); },
                                  .closed = [this, id] { Forget(id); }};
        connections_[id] = std::make_shared<Connection>(std::move(socket), tls_, std::move(events));
        connections_[id]->Start();
    }

    void Send(std::vector<Delivery> deliveries) {
        for (Delivery& delivery : deliveries) {
            if (const auto found = connections_.find(delivery.connection); found != connections_.end()) {
                found->second->Send(std::move(delivery.payload));
            }
        }
        ReadPaused();
    }

    void Forget(ConnectionId id) {
        connections_.erase(id);
        paused_.erase(id);
        handler_.Disconnect(id);
        ReadPaused();
    }

    /// What the handler holds may be freed by any of its calls.
    bool MayReadOn(ConnectionId id) {
        if (handler_.MayRead(id)) {
            return true;
        }
        paused_.insert(id);
        return false;
    }

    void ReadPaused() {
        for (auto id = paused_.begin(); id != paused_.end();) {
            if (handler_.MayRead(*id)) {
                const std::shared_ptr<Connection> connection = connections_.at(*id);
                id = paused_.erase(id);
                connection->ReadOn();
            } else {
                ++id;
            }
        }
    }

    IMessageHandler& handler_;
    asio::ssl::context tls_{asio::ssl::context::tls_server};
    asio::io_context io_;
    Tcp::acceptor acceptor_{io_};
    std::uint16_t port_ = 0;
    std::map<ConnectionId, std::shared_ptr<Connection>> connections_;
    /// Connections that the handler does not read from, for now.
    std::set<ConnectionId> paused_;
    ConnectionId lastId_ = 0;
    std::thread thread_;
};

TlsListener::TlsListener(IMessageHandler& handler, const CertificateFiles& files, std::uint16_t port)
    : acceptor_(std::make_unique<Acceptor>(handler, files, port)) {}

TlsListener::~TlsListener() = default;

std::uint16_t TlsListener::port() const {
    return acceptor_->port();
}

} // namespace LocalServer
