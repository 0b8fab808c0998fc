// The server's only Boost file. A connection's steps all share the one type `Handler`, so that each
// of Beast's operations is instantiated once: that is what keeps this file's build time bearable.
#include "LocalServer/Net/TlsListener.h"

#include "LocalServer/Wire/Protocol.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <chrono>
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
using Clock = std::chrono::steady_clock;

/// A client that lets this many messages pile up has stopped reading.
constexpr std::size_t maxUnsentMessages = 10'000;
/// Beyond this, what waits to be sent to the clients is held by those that do not read it: the connection that
/// holds the most of it is cut.
constexpr std::size_t maxUnsentBytes = 64 << 20;
/// What a connection's buffer keeps between messages; the buffer of a longer one is given back.
constexpr std::size_t keptBufferSize = 64 << 10;
/// The client's usual message is a few kilobytes, and any connection may read one. A longer one is read on only
/// while the handler has room, and a few at a time: until then, the rest of it waits in the socket.
constexpr std::size_t shortMessageSize = 64 << 10;
constexpr std::size_t maxLongReads = 4;
/// On loopback a client sends a long message at once, many mebibytes a second however busy the machine is. One that
/// has held its place for a turn and has come more slowly than this, while another waits for a place and nothing more
/// of it waits in the socket, is cut: the places go by turns.
constexpr auto longReadTurn = std::chrono::milliseconds(250);
constexpr double slowestLongReadBytesASecond = 1 << 20;
/// A client pings every 20 s: one that has been silent for longer is no longer there.
constexpr auto silenceOfTheGone = std::chrono::seconds(30);
/// How often the deadlines of handshakes and long reads are looked at.
constexpr auto sweepInterval = std::chrono::milliseconds(50);

/// One client's connection. Its pending operations keep it alive.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    struct Events {
        std::function<void(std::span<const std::uint8_t>)> received;
        /// Whether to read the next message now; when not, the connection waits for ReadOn.
        std::function<bool()> mayReadOn;
        /// Whether to read on in a long message now; when not, the connection waits for ReadOnLong.
        std::function<bool()> mayReadLong;
        std::function<void()> longReadEnded;
        std::function<void()> closed;
    };

    /// `unsentBytes` is what waits to be sent on all connections together. `now` outlives the connection.
    Connection(Tcp::socket socket, asio::ssl::context& tls, Events events, std::size_t& unsentBytes,
               const std::function<Clock::time_point()>& now)
        : socket_(std::move(socket), tls), events_(std::move(events)), allUnsentBytes_(unsentBytes), now_(now),
          startedAt_(now()), lastActive_(startedAt_) {
        socket_.binary(true);
        socket_.read_message_max(maxPayloadSize);
        // Pings are answered within a read, and show that the client is there.
        socket_.control_callback([this](auto /*kind*/, auto /*payload*/) { lastActive_ = now_(); });
    }

    void Start() {
        socket_.next_layer().async_handshake(asio::ssl::stream_base::server, Then(&Connection::ReadUpgradeRequest));
    }

    void ReadOn() { Read(); }
    void ReadOnLong() { BeginLongRead(); }

    /// When it last read or wrote anything, its handshake included.
    Clock::time_point lastActive() const { return lastActive_; }
    /// Whether the WebSocket handshake is done.
    bool isOpen() const { return isOpen_; }
    bool isHandshakeOverdue(Clock::time_point now, std::chrono::milliseconds wait) const {
        return !isOpen_ && now - startedAt_ > wait;
    }
    /// Whether its long read has held its place for longer than a turn, comes slowly, and waits for its client.
    /// What waits in the socket has come, and waits only for this thread.
    bool hasOverstayed(Clock::time_point now) {
        const std::chrono::duration<double> held = now - longReadBegan_;
        const auto read = static_cast<double>(buffer_.size() - longReadBeganAt_);
        ErrorCode ignored;
        return held > longReadTurn && read < slowestLongReadBytesASecond * held.count() &&
               socket_.next_layer().next_layer().available(ignored) == 0;
    }

    void Send(Bytes payload) {
        if (isClosed_) {
            return;
        }
        unsentBytes_ += payload.size();
        allUnsentBytes_ += payload.size();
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
            connection->lastActive_ = connection->now_();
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
        socket_.async_accept(upgradeRequest_, Then(&Connection::Open));
    }

    void Open() {
        isOpen_ = true;
        Read();
    }

    void Read() {
        buffer_.clear();
        ReadShort();
    }

    void ReadShort() {
        socket_.async_read_some(buffer_, shortMessageSize - buffer_.size(), Then(&Connection::TookShortPart));
    }

    void TookShortPart() {
        if (socket_.is_message_done()) {
            Deliver();
        } else if (buffer_.size() < shortMessageSize) {
            ReadShort();
        } else if (!isClosed_ && events_.mayReadLong()) {
            BeginLongRead();
        }
    }

    void BeginLongRead() {
        longReadBegan_ = now_();
        longReadBeganAt_ = buffer_.size();
        ReadLong();
    }

    void ReadLong() { socket_.async_read_some(buffer_, 0, Then(&Connection::TookLongPart)); }

    void TookLongPart() {
        if (!socket_.is_message_done()) {
            ReadLong();
        } else if (!isClosed_) {
            events_.longReadEnded();
            Deliver();
        }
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
        if (!isClosed_) {
            unsentBytes_ -= unsent_.front().size();
            allUnsentBytes_ -= unsent_.front().size();
        }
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

public:
    std::size_t unsentBytes() const { return unsentBytes_; }

    void Close() {
        if (!std::exchange(isClosed_, true)) {
            allUnsentBytes_ -= std::exchange(unsentBytes_, 0);
            Cut();
            events_.closed();
        }
    }

private:
    WebSocket socket_;
    Events events_;
    std::size_t& allUnsentBytes_;
    const std::function<Clock::time_point()>& now_;
    std::size_t unsentBytes_ = 0;
    boost::beast::flat_buffer buffer_;
    http::request<http::empty_body> upgradeRequest_;
    std::deque<Bytes> unsent_;
    Clock::time_point startedAt_;
    Clock::time_point lastActive_;
    /// When the long message under way was given its place, and how much of it had been read then.
    Clock::time_point longReadBegan_;
    std::size_t longReadBeganAt_ = 0;
    /// Whether the WebSocket handshake is done.
    bool isOpen_ = false;
    bool isClosed_ = false;
};

} // namespace

class TlsListener::Acceptor {
public:
    Acceptor(IMessageHandler& handler, const CertificateFiles& files, std::uint16_t port, ListenerBounds bounds)
        : handler_(handler), bounds_(bounds) {
        SSL_CTX_set_min_proto_version(tls_.native_handle(), TLS1_2_VERSION);
        tls_.use_certificate_chain_file(files.certificate);
        tls_.use_private_key_file(files.key, asio::ssl::context::pem);
        Listen(port);
        Accept();
        Sweep();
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

    /// Beyond the bound, the new connection takes the place of one that serves no player, or is turned away.
    void Accept() {
        acceptor_.async_accept([this](const ErrorCode& error, Tcp::socket socket) {
            if (!error && (connections_.size() < bounds_.maxConnections || PutOneOut())) {
                Admit(std::move(socket));
            }
            Accept();
        });
    }

    /// Puts out, first, what has not finished its handshake; then what has fallen silent; then what nobody has
    /// signed in on; then the older connections of a player who has opened another. Among those alike, the one idle
    /// longest goes. A player who has signed in and is still there is never put out: false when only such are left.
    bool PutOneOut() {
        const auto now = bounds_.clock();
        std::map<std::string, int> connectionsOfUser;
        std::map<ConnectionId, std::optional<std::string>> users;
        for (const auto& [id, connection] : connections_) {
            if (connection->isOpen() && (users[id] = handler_.UserOf(id))) {
                ++connectionsOfUser[*users[id]];
            }
        }
        const auto rank = [&](ConnectionId id, const Connection& connection) -> std::optional<int> {
            if (!connection.isOpen()) {
                return 0;
            }
            if (now - connection.lastActive() > silenceOfTheGone) {
                return 1;
            }
            if (!users[id]) {
                return 2;
            }
            return connectionsOfUser[*users[id]] > 1 ? std::optional(3) : std::nullopt;
        };
        std::shared_ptr<Connection> chosen;
        std::pair<int, Clock::time_point> chosenRank;
        for (const auto& [id, connection] : connections_) {
            if (const auto found = rank(id, *connection)) {
                const std::pair candidate(*found, connection->lastActive());
                if (!chosen || candidate < chosenRank) {
                    chosen = connection;
                    chosenRank = candidate;
                }
            }
        }
        if (chosen) {
            chosen->Close();
        }
        return chosen != nullptr;
    }

    /// Cuts the connections whose handshakes take too long, and the long reads that stall while another waits.
    void Sweep() {
        sweepTimer_.expires_after(sweepInterval);
        sweepTimer_.async_wait([this](const ErrorCode& error) {
            if (!error) {
                CutOverdueHandshakes();
                if (!waitingToReadLong_.empty()) {
                    CutOverstayingLongReads();
                }
                Sweep();
            }
        });
    }

    void CutOverdueHandshakes() {
        const auto now = bounds_.clock();
        std::vector<std::shared_ptr<Connection>> overdue;
        for (const auto& [id, connection] : connections_) {
            if (connection->isHandshakeOverdue(now, bounds_.handshakeWait)) {
                overdue.push_back(connection);
            }
        }
        for (const auto& connection : overdue) {
            connection->Close();
        }
    }

    /// When another connection waits for a place: a slow long read keeps its place past its turn only while nobody
    /// else wants one.
    void CutOverstayingLongReads() {
        const auto now = bounds_.clock();
        std::vector<std::shared_ptr<Connection>> overstaying;
        for (const ConnectionId id : longReads_) {
            if (const auto& connection = connections_.at(id); connection->hasOverstayed(now)) {
                overstaying.push_back(connection);
            }
        }
        for (const auto& connection : overstaying) {
            connection->Close();
        }
    }

    void Admit(Tcp::socket socket) {
        ErrorCode ignored;
        socket.set_option(Tcp::no_delay(true), ignored);

        const ConnectionId id = ++lastId_;
        Connection::Events events{.received = [this, id](auto payload) { Send(handler_.Receive(id, payload)); },
                                  .mayReadOn = [this, id] { return MayReadOn(id); },
                                  .mayReadLong = [this, id] { return MayReadLong(id); },
                                  .longReadEnded = [this, id] { longReads_.erase(id); },
                                  .closed = [this, id] { Forget(id); }};
        connections_[id] =
            std::make_shared<Connection>(std::move(socket), tls_, std::move(events), unsentBytes_, bounds_.clock);
        connections_[id]->Start();
    }

    void Send(std::vector<Delivery> deliveries) {
        for (Delivery& delivery : deliveries) {
            if (const auto found = connections_.find(delivery.connection); found != connections_.end()) {
                found->second->Send(std::move(delivery.payload));
            }
            if (unsentBytes_ > maxUnsentBytes) {
                CloseMostBehind();
            }
        }
        ReadPaused();
    }

    void CloseMostBehind() {
        const auto mostBehind =
            std::ranges::max_element(connections_, {}, [](const auto& entry) { return entry.second->unsentBytes(); });
        std::shared_ptr<Connection> connection = mostBehind->second;
        connection->Close();
    }

    void Forget(ConnectionId id) {
        connections_.erase(id);
        paused_.erase(id);
        longReads_.erase(id);
        std::erase(waitingToReadLong_, id);
        handler_.Disconnect(id);
        ReadPaused();
    }

    /// The places for long reads go to those that have waited longest. Whether `asking`, which is in the middle of
    /// its read, is given one; the others read on.
    bool GrantLongReads(std::optional<ConnectionId> asking) {
        bool isGranted = false;
        for (auto wait = waitingToReadLong_.begin();
             wait != waitingToReadLong_.end() && longReads_.size() < maxLongReads;) {
            const ConnectionId id = *wait;
            if (!handler_.MayReadLong(id)) {
                ++wait;
                continue;
            }
            longReads_.insert(id);
            wait = waitingToReadLong_.erase(wait);
            if (id == asking) {
                isGranted = true;
            } else {
                const std::shared_ptr<Connection> connection = connections_.at(id);
                connection->ReadOnLong();
            }
        }
        return isGranted;
    }

    /// What the handler holds may be freed by any of its calls.
    bool MayReadOn(ConnectionId id) {
        if (handler_.MayRead(id)) {
            return true;
        }
        paused_.insert(id);
        return false;
    }

    /// Behind those that already wait, which go first.
    bool MayReadLong(ConnectionId id) {
        waitingToReadLong_.push_back(id);
        if (longReads_.size() == maxLongReads) {
            CutOverstayingLongReads();
        }
        return GrantLongReads(id);
    }

    void ReadPaused() {
        GrantLongReads(std::nullopt);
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
    ListenerBounds bounds_;
    asio::steady_timer sweepTimer_{io_};
    std::map<ConnectionId, std::shared_ptr<Connection>> connections_;
    /// Connections that the handler does not read from, for now.
    std::set<ConnectionId> paused_;
    /// Connections in the middle of a long message, and those that wait to read on in one, longest first.
    std::set<ConnectionId> longReads_;
    std::deque<ConnectionId> waitingToReadLong_;
    std::size_t unsentBytes_ = 0;
    ConnectionId lastId_ = 0;
    std::thread thread_;
};

TlsListener::TlsListener(IMessageHandler& handler, const CertificateFiles& files, std::uint16_t port,
                         ListenerBounds bounds)
    : acceptor_(std::make_unique<Acceptor>(handler, files, port, bounds)) {}

TlsListener::~TlsListener() = default;

std::uint16_t TlsListener::port() const {
    return acceptor_->port();
}

} // namespace LocalServer
