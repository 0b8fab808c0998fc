// The game's only Boost file. Every completion goes through the one type `Handler`, so that each of Beast's operations
// is instantiated once: that is what keeps this file's build time bearable.
#include "Platform/Net/TlsWebSocket.h"

#include "Platform/Net/HostLookup.h"
#include "Platform/Net/WebSocketUrl.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace Platform {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
using PingCallback = std::function<void(bool)>;

// That is 4,194,304 bytes. The size is checked after each piece, so the buffer can exceed it by at
// most one read of 65,536 bytes.
constexpr std::size_t maxMessageSize = 4 << 20;
constexpr std::size_t maxReadSize = 64 << 10;
/// How often a client that the app has no room for asks again.
constexpr auto roomPoll = std::chrono::milliseconds(5);

// A `Link` keeps a reference to these, so the client that owns them must outlive its links.
struct Settings {
    WebSocketUrl url;
    std::optional<std::filesystem::path> trustFile;
    WebSocketTiming timing;
};

void Post(asio::io_context& io, std::function<void()> action) {
    asio::post(io, std::move(action));
}

/// One attempt to connect, and the connection that comes of it. It lives on the client's thread, and is kept alive by
/// its pending operations.
class Link : public std::enable_shared_from_this<Link> {
public:
    // Raised on the client's thread, in the midst of the link's own steps.
    struct Events {
        std::function<void()> opened;
        std::function<void(Bytes)> received;
        std::function<bool()> hasRoom;
        /// Comes once and last. There is no error when either side closed in good order.
        std::function<void(std::optional<std::string> error)> ended;
    };

    Link(asio::io_context& io, asio::ssl::context& tls, const Settings& settings, Events events)
        : io_(io), settings_(settings), events_(std::move(events)), socket_(io, tls), deadline_(io), pongDeadline_(io),
          roomWait_(io) {
        socket_.binary(true);
        // Zero turns Beast's limit off; `FinishRead` applies ours.
        socket_.read_message_max(0);
        socket_.control_callback([this](websocket::frame_type frame, boost::beast::string_view) { Hear(frame); });
    }

    void Start() {
        // One deadline covers the lookup, the connection and both handshakes, until `Open` lifts
        // it. This cannot be done in the constructor, because the handlers need a `shared_ptr`
        // that already owns the link.
        GiveUpAfter(settings_.timing.connectWait);
        // The answer comes on the lookup's thread, so it touches nothing of the link and only
        // posts. The weak pointer lets a link go that has ended before its answer came, and the
        // phase is checked again because it can end while the action is queued.
        lookup_.emplace(settings_.url.host, [&io = io_, weak = weak_from_this()](std::vector<std::string> addresses) {
            Post(io, [weak, addresses = std::move(addresses)] {
                if (const auto link = weak.lock(); link && link->phase_ == Phase::Connecting) {
                    link->ConnectTo(addresses);
                }
            });
        });
    }

    void Send(Bytes message) {
        if (phase_ == Phase::Open) {
            unsent_.push_back(std::move(message));
            // Beast allows one write at a time. A size of 1 means that none was running; otherwise
            // `FinishWrite` gets to this message in its turn. Outside the open phase a message is
            // dropped.
            if (unsent_.size() == 1) {
                WriteNext();
            }
        }
    }

    /// Pings that overlap share one wait.
    void Ping(PingCallback onResult) {
        if (phase_ != Phase::Open) {
            onResult(false);
            return;
        }
        pingCallbacks_.push_back(std::move(onResult));
        if (pingCallbacks_.size() > 1) {
            return;
        }
        // From here on, anything heard counts as a sign of life for `MissPong`.
        wasHeardFrom_ = false;
        pongDeadline_.expires_after(settings_.timing.pongWait);
        pongDeadline_.async_wait(WhenDue(pongDeadline_, &Link::MissPong));
        // Beast also allows just one ping at a time. If the last one is still being written,
        // although its wait is over, its pong will serve this wait as well.
        if (!std::exchange(isWritingPing_, true)) {
            socket_.async_ping({}, Then(&Link::FinishPing));
        }
    }

    /// Sends what is still waiting first: it may be the player's last move.
    void Close() {
        if (phase_ == Phase::Connecting) {
            End();
        } else if (phase_ == Phase::Open) {
            // Leaving the open phase stops further sends. If messages are still queued, a write is
            // already running, and its `FinishWrite` leads to the goodbye once the queue is empty.
            // Only an empty queue needs a push here.
            phase_ = Phase::Closing;
            GiveUpAfter(settings_.timing.closeWait);
            if (unsent_.empty()) {
                WriteNext();
            }
        }
    }

    void End() { EndWith(std::nullopt); }

private:
    // A link moves forward through these, possibly skipping some, and does not go back; a new
    // attempt takes a new link.
    enum class Phase { Connecting, Open, Closing, Ended };
    using Step = void (Link::*)();

    struct Handler {
        std::function<void(const ErrorCode&)> run;

        // Further results, such as a byte count or an endpoint, are dropped, so that one type fits
        // each operation.
        void operator()(const ErrorCode& error, const auto&...) const { run(error); }
    };

    // Makes the completion that leads to the next step. It holds the link, so the link lives as
    // long as the operation. The peer's orderly close ends it without an error, another error ends
    // it with one, and a success that comes after the end is ignored.
    Handler Then(Step next) {
        return {[self = shared_from_this(), next](const ErrorCode& error) {
            if (error == websocket::error::closed) {
                self->End();
            } else if (error) {
                self->EndWith(self->Describe(error));
            } else if (self->phase_ != Phase::Ended) {
                std::invoke(next, *self);
            }
        }};
    }

    /// Goes by the timer's present expiry, because a wait that has just come due can no longer be cancelled.
    Handler WhenDue(asio::steady_timer& timer, Step next) {
        // Suppose a pong wait comes due, but a new ping sets a later expiry before its handler
        // runs: the old handler finds the expiry in the future and does nothing. The phase is not
        // checked here, so each step given must bear being called after the end.
        return {[self = shared_from_this(), &timer, next](const ErrorCode& error) {
            if (!error && timer.expiry() <= Clock::now()) {
                std::invoke(next, *self);
            }
        }};
    }

    void GiveUpAfter(WebSocketTiming::Duration wait) {
        // Setting the expiry cancels the wait before, so the deadline of connecting and that of
        // closing can share one timer.
        deadline_.expires_after(wait);
        deadline_.async_wait(WhenDue(deadline_, &Link::GiveUp));
    }

    void GiveUp() { EndWith("The server does not answer"); }

    void ConnectTo(const std::vector<std::string>& addresses) {
        if (addresses.empty()) {
            EndWith("The host " + settings_.url.host + " was not found");
            return;
        }
        std::vector<Tcp::endpoint> endpoints;
        for (const std::string& address : addresses) {
            ErrorCode ignored;
            endpoints.emplace_back(asio::ip::make_address(address, ignored), settings_.url.port);
        }
        // Tries the addresses in turn until one accepts.
        asio::async_connect(tcp(), endpoints, Then(&Link::Secure));
    }

    void Secure() {
        ErrorCode ignored;
        // Small messages go out at once instead of waiting to be gathered. A failure costs only
        // speed, so it is ignored.
        tcp().set_option(Tcp::no_delay(true), ignored);
        const char* const host = settings_.url.host.c_str();
        // Two different things, both needed before the handshake: the first tells the server which
        // host is wanted, so that it can choose its certificate, and the second makes the
        // verification compare the name. Without the second, a valid certificate for another host
        // would pass.
        if (SSL_set_tlsext_host_name(ssl(), host) != 1 || SSL_set1_host(ssl(), host) != 1) {
            EndWith("The host name cannot be verified");
            return;
        }
        socket_.next_layer().async_handshake(asio::ssl::stream_base::client, Then(&Link::Upgrade));
    }

    void Upgrade() {
        const WebSocketUrl& url = settings_.url;
        socket_.async_handshake(url.host + ':' + std::to_string(url.port), url.path, Then(&Link::Open));
    }

    void Open() {
        phase_ = Phase::Open;
        // Moving the expiry away cancels the wait, and also disarms a handler that is already
        // queued, since `WhenDue` looks at the expiry.
        deadline_.expires_at(Clock::time_point::max());
        events_.opened();
        ReadWhenThereIsRoom();
    }

    /// Piece by piece, so that a long message shows signs of life, and one that is too long is cut off at once. Beast's
    /// own limit would first wait for the goodbye of the very peer that misbehaves.
    void Read() { socket_.async_read_some(incoming_, maxReadSize, Then(&Link::FinishRead)); }

    void FinishRead() {
        wasHeardFrom_ = true;
        // Checked before the message is complete, so an endless one is stopped too. Exactly the
        // maximum still passes.
        if (incoming_.size() > maxMessageSize) {
            EndWith("A message from the server is over the size limit");
            return;
        }
        // The pieces gather in `incoming_` until the last one, and are then copied out, so the
        // buffer can be cleared for the next message.
        if (socket_.is_message_done()) {
            const auto* const bytes = static_cast<const std::uint8_t*>(incoming_.data().data());
            events_.received(Bytes(bytes, bytes + incoming_.size()));
            incoming_.clear();
            ReadWhenThereIsRoom();
            return;
        }
        Read();
    }

    /// Holds the peer back, through the transport's own flow control, until the app has room for another message.
    void ReadWhenThereIsRoom() {
        // The timer can lead here after the end, and so can `Open` or `FinishRead` if a callback
        // ended the link.
        if (phase_ == Phase::Ended) {
            return;
        }
        // Without a `hasRoom` callback there is always room. While held back no read is running,
        // so Beast handles no pongs either, which is why `MissPong` asks for this flag.
        isHeldBack_ = events_.hasRoom && !events_.hasRoom();
        if (!isHeldBack_) {
            Read();
            return;
        }
        roomWait_.expires_after(roomPoll);
        roomWait_.async_wait(WhenDue(roomWait_, &Link::ReadWhenThereIsRoom));
    }

    void WriteNext() {
        // Starts the writing and also carries it on. With an empty queue an open link simply rests
        // until the next `Send`, while a closing one says goodbye. Then either the finished close
        // or the pending read ends the link, whichever is first.
        if (!unsent_.empty()) {
            socket_.async_write(asio::buffer(unsent_.front()), Then(&Link::FinishWrite));
        } else if (phase_ == Phase::Closing) {
            socket_.async_close(websocket::close_code::normal, Then(&Link::End));
        }
    }

    void FinishWrite() {
        // Only now, because the write does not copy the message and needs it to stay in place.
        unsent_.pop_front();
        WriteNext();
    }

    void FinishPing() { isWritingPing_ = false; }

    void Hear(websocket::frame_type frame) {
        // Beast calls this from within a read. The peer's own pings count as signs of life too,
        // but only a pong answers ours.
        wasHeardFrom_ = true;
        if (frame == websocket::frame_type::pong) {
            AnswerPings(true);
        }
    }

    /// A peer that is held back is not silent: its pong waits behind its messages.
    void MissPong() {
        // If something other than the pong was heard, the pings fail but the connection stays. If
        // the link ends here, `EndWith` has already answered them, and the call below finds none.
        if (!wasHeardFrom_ && !isHeldBack_) {
            EndWith("The server has fallen silent");
        }
        AnswerPings(false);
    }

    void AnswerPings(bool didAnswer) {
        pongDeadline_.expires_at(Clock::time_point::max());
        // The list is emptied before the callbacks run, so a ping that one of them makes starts a
        // new wait instead of changing the list being walked.
        for (const PingCallback& onResult : std::exchange(pingCallbacks_, {})) {
            onResult(didAnswer);
        }
    }

    void EndWith(std::optional<std::string> error) {
        // The first end wins. Closing the socket below makes the pending operations fail, and
        // their handlers come back here and are turned away.
        if (std::exchange(phase_, Phase::Ended) == Phase::Ended) {
            return;
        }
        lookup_.reset();
        deadline_.cancel();
        roomWait_.cancel();
        ErrorCode ignored;
        tcp().close(ignored);
        AnswerPings(false);
        // Last, because the client lets go of the link in answer to it.
        events_.ended(std::move(error));
    }

    std::string Describe(const ErrorCode& error) {
        // OpenSSL's handshake error only says that verification failed, while the verdict says
        // why, for instance that the certificate has expired. If no certificate was refused, the
        // verdict is good and the error speaks for itself.
        const long verdict = SSL_get_verify_result(ssl());
        return verdict == X509_V_OK
                   ? error.message()
                   : std::string("The server's certificate was refused: ") + X509_verify_cert_error_string(verdict);
    }

    Tcp::socket& tcp() { return socket_.next_layer().next_layer(); }
    SSL* ssl() { return socket_.next_layer().native_handle(); }

    asio::io_context& io_;
    const Settings& settings_;
    Events events_;
    Phase phase_ = Phase::Connecting;
    std::optional<HostLookup> lookup_;
    websocket::stream<asio::ssl::stream<Tcp::socket>, /*deflateSupported=*/false> socket_;
    boost::beast::flat_buffer incoming_;
    std::deque<Bytes> unsent_;
    asio::steady_timer deadline_;
    asio::steady_timer pongDeadline_;
    asio::steady_timer roomWait_;
    std::vector<PingCallback> pingCallbacks_;
    bool isWritingPing_ = false;
    bool isHeldBack_ = false;
    bool wasHeardFrom_ = false;
};

std::unique_ptr<asio::ssl::context> CreateVerifyingContext(const std::optional<std::filesystem::path>& trustFile) {
    // Accepts TLS 1.2 or later and requires a certificate that can be verified. The given file
    // adds to the system's authorities and does not replace them. What is thrown here is caught in
    // `Begin` and reported as that attempt's error.
    auto tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
    tls->set_verify_mode(asio::ssl::verify_peer);
    tls->set_default_verify_paths();
    if (trustFile && SSL_CTX_load_verify_file(tls->native_handle(), trustFile->c_str()) != 1) {
        throw std::runtime_error("No certificate can be read from " + trustFile->string());
    }
    return tls;
}

/// The public calls change the state at once, and leave the work to the client's thread. Each `Connect` begins a
/// numbered attempt, so that the late end of an earlier one leaves the state alone.
class TlsWebSocket final : public IWebSocket {
public:
    // The thread starts with the client, but connects nothing before `Connect`.
    TlsWebSocket(Settings settings, Events events)
        : settings_(std::move(settings)), events_(std::move(events)), thread_([this] { io_.run(); }) {}

    ~TlsWebSocket() override {
        // The order matters. Muting comes first, so that no further event reaches an owner that is
        // going away. Then the link is asked to close, and the guard is released so that `run` can
        // return once the work is done. The join may thus take as long as the close wait, and it
        // rules out destroying the client from one of its own callbacks.
        isMuted_ = true;
        Close();
        keepRunning_.reset();
        thread_.join();
    }

    WebSocketState state() const override {
        const std::scoped_lock lock(mutex_);
        return state_;
    }

    void Connect() override {
        const std::scoped_lock lock(mutex_);
        // Allowed while the last connection is still closing: `Begin` then cuts that one short.
        if (state_ == WebSocketState::Closed || state_ == WebSocketState::Closing) {
            state_ = WebSocketState::Connecting;
            Post(io_, [this, attempt = ++attempt_] { Begin(attempt); });
        }
    }

    void Close() override {
        const std::scoped_lock lock(mutex_);
        if (state_ == WebSocketState::Connecting || state_ == WebSocketState::Open) {
            state_ = WebSocketState::Closing;
            // Posted actions run in the order they were posted, so a `Close` right after a
            // `Connect` finds the link that `Begin` made. There is no link if the attempt has
            // already ended.
            Post(io_, [this] {
                if (link_) {
                    link_->Close();
                }
            });
        }
    }

    void Send(Bytes message) override {
        // This check reflects the moment of the call. If the connection ends before the posted
        // action runs, the message is dropped without an error.
        if (state() != WebSocketState::Open) {
            throw std::runtime_error("The connection is not open");
        }
        Post(io_, [this, message = std::move(message)]() mutable {
            if (link_) {
                link_->Send(std::move(message));
            }
        });
    }

    void Ping(PingCallback onResult) override {
        // Allowed in any state. The answer comes on the client's thread, and is false at once if
        // there is no open link.
        Post(io_, [this, onResult = std::move(onResult)] {
            const auto answer = [this, onResult](bool didAnswer) { Raise(onResult, didAnswer); };
            link_ ? link_->Ping(answer) : answer(false);
        });
    }

private:
    void Begin(int attempt) {
        if (link_) {
            // Leads to `Finish` with the older attempt's number, which clears `link_` but leaves
            // the new state alone. In the `catch` below, `link_` is therefore set only if the new
            // link was made.
            link_->End();
        }
        try {
            // Reading the system's store takes a while, so it is done here rather than at start-up.
            if (!tls_) {
                // Kept for later attempts. If it throws, `tls_` stays null and the next attempt
                // tries again.
                tls_ = CreateVerifyingContext(settings_.trustFile);
            }
            link_ = std::make_shared<Link>(io_, *tls_, settings_, EventsOf(attempt));
            link_->Start();
        } catch (const std::exception& error) {
            link_ ? link_->End() : Finish(attempt, error.what());
        }
    }

    Link::Events EventsOf(int attempt) {
        // Each event carries the number of its attempt, so that a late one can be told apart.
        // `hasRoom` is passed on as it is, not through `Raise`, so it can still be asked while a
        // muted client closes.
        return {.opened =
                    [this, attempt] {
                        if (Advance(attempt, WebSocketState::Open)) {
                            Raise(events_.opened);
                        }
                    },
                .received = [this](Bytes message) { Raise(events_.messageReceived, std::move(message)); },
                .hasRoom = events_.hasRoom,
                .ended = [this, attempt](const std::optional<std::string>& error) { Finish(attempt, error); }};
    }

    /// An end that the app asked for, or that of an attempt since replaced, is no error of this client's.
    void Finish(int attempt, const std::optional<std::string>& error) {
        link_.reset();
        bool isFailure = false;
        {
            const std::scoped_lock lock(mutex_);
            // If attempt 2 has begun when attempt 1 ends, the numbers differ: the state stays at
            // connecting and no error is raised, but `closed` still is.
            if (attempt == attempt_) {
                isFailure = state_ != WebSocketState::Closing;
                state_ = WebSocketState::Closed;
            }
        }
        // Raised after the lock is released, because the app may call `Connect` or `state` in
        // answer, and they take the same mutex. An error comes before `closed`.
        if (error && isFailure) {
            Raise(events_.errored, *error);
        }
        Raise(events_.closed);
    }

    /// False when the app has begun another attempt, or has asked to close.
    bool Advance(int attempt, WebSocketState state) {
        const std::scoped_lock lock(mutex_);
        // Tested and changed under one lock, so a `Close` from another thread cannot fall in
        // between and be overwritten by the open state.
        if (attempt != attempt_ || state_ == WebSocketState::Closing) {
            return false;
        }
        state_ = state;
        return true;
    }

    void Raise(const auto& event, auto&&... arguments) {
        // Events that the app left empty are skipped.
        if (event && !isMuted_) {
            event(std::forward<decltype(arguments)>(arguments)...);
        }
    }

    const Settings settings_;
    const Events events_;
    std::atomic<bool> isMuted_ = false;

    // Guards the state and the attempt's number, which the app's threads and the client's thread
    // share.
    mutable std::mutex mutex_;
    WebSocketState state_ = WebSocketState::Closed;
    int attempt_ = 0;

    // Only the client's thread touches these.
    std::unique_ptr<asio::ssl::context> tls_;
    // Declared before `link_` and so destroyed after it, since the link's socket and timers need
    // it to the end.
    asio::io_context io_;
    std::shared_ptr<Link> link_;

    // Without this, `run` would return at once for want of work, and later posts would not be
    // carried out.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning_{io_.get_executor()};
    // Last of the members, so that all the others exist when the thread starts to use them.
    std::thread thread_;
};

class TlsWebSocketFactory final : public IWebSocketFactory {
public:
    TlsWebSocketFactory(std::optional<std::filesystem::path> trustFile, WebSocketTiming timing)
        : trustFile_(std::move(trustFile)), timing_(timing) {}

    std::unique_ptr<IWebSocket> Create(const std::string& url, IWebSocket::Events events) override {
        // The URL is parsed on the caller's thread, before a client exists. Each client gets its
        // own copy of the settings and does not depend on the factory.
        return std::make_unique<TlsWebSocket>(Settings{WebSocketUrl::Parse(url), trustFile_, timing_},
                                              std::move(events));
    }

private:
    std::optional<std::filesystem::path> trustFile_;
    WebSocketTiming timing_;
};

} // namespace

std::unique_ptr<IWebSocketFactory> CreateTlsWebSocketFactory(std::optional<std::filesystem::path> trustFile,
                                                             WebSocketTiming timing) {
    // The trust file is not read yet: one that cannot be read shows as an error of the first
    // connection.
    return std::make_unique<TlsWebSocketFactory>(std::move(trustFile), timing);
}

} // namespace Platform
