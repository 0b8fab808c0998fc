/*
 * Simulates a client's WebSocket connection with timers of the current engine instead of a
 * network. Connect dials in the next frame, and Dial registers a callback with the server through
 * which its messages come back. Each socket has one lane per direction, which delays messages,
 * keeps their order and stops while the line is held. The line points to its living sockets and
 * passes holds, drops and repeats on to them. Sockets refer back to the line and strike themselves
 * off on destruction, so it has to outlive them.
 */
#include "Support/InProcessLine.h"

#include "LocalServer/Wire/Fields.h"
#include "LocalServer/Wire/Payload.h"
#include "LocalServer/Wire/Protocol.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Scheduler.h"
#include "Platform/Net/TlsWebSocket.h"
#include "Platform/Net/WebSocketUrl.h"
#include "Support/InProcessServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>

using Platform::WebSocketState;

namespace {

// Asked anew for each timer, so a line that outlives an engine uses its successor.
Platform::Scheduler& Timers() {
    return Platform::Engine::Current().scheduler();
}

/// One direction of a connection: things arrive in order, each after its own delay, unless they are held.
class Lane {
public:
    explicit Lane(const bool& isHeld) : isHeld_(isHeld) {}

    void Carry(double delay, std::function<void()> arrive) {
        const auto item = items_.emplace_back(std::make_shared<Item>(Item{std::move(arrive)}));
        // The timer only marks its item as due, and delivery goes from the front. With a first
        // message of 2 seconds and a second of 1, sent together, the second is due first but
        // waits, and both arrive after 2.
        Timers().After(timers_, delay, [this, item] {
            item->isDue = true;
            DeliverDue();
        });
    }

    void Resume() {
        Timers().NextFrame(timers_, [this] { DeliverDue(); });
    }

    void Clear() {
        timers_.Clear();
        items_.clear();
    }

    bool isEmpty() const { return items_.empty(); }

private:
    struct Item {
        std::function<void()> arrive;
        bool isDue = false;
    };

    void DeliverDue() {
        while (!isHeld_ && !items_.empty() && items_.front()->isDue) {
            // The item leaves the queue before its callback runs, because the callback may clear
            // this lane or add to it. The local pointer keeps the callback alive meanwhile.
            const auto item = std::move(items_.front());
            items_.pop_front();
            item->arrive();
        }
    }

    // Refers to the line's own flag, so a hold also stops messages that are already under way.
    const bool& isHeld_;
    std::deque<std::shared_ptr<Item>> items_;
    Platform::DisposeBag timers_;
};

} // namespace

/// Behaves as the real client does: it reports a failure at once, and leaves the pacing of attempts to the app.
class InProcessLine::Socket final : public Platform::IWebSocket {
public:
    Socket(InProcessLine& line, bool hasRightPath, Events events)
        : line_(line), hasRightPath_(hasRightPath), events_(std::move(events)) {
        line_.sockets_.push_back(this);
    }

    ~Socket() override {
        // Tells the server, but raises no closed event for the client.
        HangUp();
        std::erase(line_.sockets_, this);
    }

    WebSocketState state() const override { return state_; }

    void Connect() override {
        // Connecting while a close is pending finishes that close at once. End leaves the state at
        // Closed, so the next check starts a new attempt within the same call.
        if (state_ == WebSocketState::Closing) {
            End(std::nullopt);
        }
        if (state_ == WebSocketState::Closed) {
            state_ = WebSocketState::Connecting;
            ++line_.connectionAttempts_;
            Timers().NextFrame(attempt_, [this] { Dial(); });
        }
    }

    void Close() override {
        if (state_ == WebSocketState::Connecting || state_ == WebSocketState::Open) {
            state_ = WebSocketState::Closing;
            attempt_.Clear();
            // The close queues behind the messages already sent, so they reach the server first.
            // If the lane is held, the timer below ends the connection after the wait. Whichever
            // comes first cancels the other through HangUp.
            toServer_.Carry(0, [this] { End(std::nullopt); });
            Timers().After(attempt_, Seconds(timing.closeWait), [this] { End(std::nullopt); });
        }
    }

    void Send(Bytes message) override {
        if (state_ != WebSocketState::Open) {
            throw std::runtime_error("The connection is not open");
        }
        line_.uncountedMessages_.push_back(message);
        lastMessage_ = std::move(message);
        SendLastMessage();
    }

    void Ping(std::function<void(bool)> onResult) override {
        Timers().NextFrame(lifetime_, [this, onResult] { onResult(state_ == WebSocketState::Open); });
    }

    void SendLastMessage() {
        // HangUp forgets the last message, so a repeat cannot carry one over from an earlier
        // connection.
        if (state_ == WebSocketState::Open && lastMessage_) {
            toServer_.Carry(line_.nextDelay_(),
                            [this, message = *lastMessage_] { line_.server_.Receive(*connection_, message); });
        }
    }

    void SendToClient(const Bytes& payload) {
        // Tests the connection rather than the state, so messages still reach the client while it
        // is closing.
        if (connection_) {
            toClient_.Carry(line_.nextDelay_(),
                            [this, payload = line_.Rewritten(payload)] { events_.messageReceived(payload); });
        }
    }

    void Resume() {
        toServer_.Resume();
        toClient_.Resume();
    }

    // Only an open connection reports an error. One that is connecting is left alone, since Dial
    // checks the line itself.
    void Drop() {
        if (state_ == WebSocketState::Open) {
            End("The connection was reset");
        } else if (state_ == WebSocketState::Closing) {
            End(std::nullopt);
        }
    }

    bool isQuiet() const { return toServer_.isEmpty() && toClient_.isEmpty(); }

private:
    static constexpr Platform::WebSocketTiming timing{};

    static double Seconds(std::chrono::duration<double> duration) { return duration.count(); }

    void Dial() {
        if (!hasRightPath_ || line_.isUnplugged_ || !line_.server_.isRunning()) {
            End("Connection refused");
            return;
        }
        connection_ = line_.server_.Accept([this](const Bytes& payload) { SendToClient(payload); });
        state_ = WebSocketState::Open;
        events_.opened();
    }

    void End(const std::optional<std::string>& error) {
        HangUp();
        state_ = WebSocketState::Closed;
        // The state changes at once, but the client hears of it in the next frame. The timer
        // belongs to lifetime_ because HangUp clears attempt_, and a quick reconnection would
        // otherwise swallow the report.
        Timers().NextFrame(lifetime_, [events = events_, error] {
            if (error) {
                events.errored(*error);
            }
            events.closed();
        });
    }

    void HangUp() {
        attempt_.Clear();
        toServer_.Clear();
        toClient_.Clear();
        lastMessage_.reset();
        // Emptied before the server is told, so hanging up twice disconnects once.
        if (const auto connection = std::exchange(connection_, std::nullopt)) {
            line_.server_.Disconnect(*connection);
        }
    }

    InProcessLine& line_;
    bool hasRightPath_;
    Events events_;
    WebSocketState state_ = WebSocketState::Closed;
    std::optional<LocalServer::ConnectionId> connection_;
    std::optional<Bytes> lastMessage_;
    // The lanes bind to flags reached through line_, which therefore has to be declared before
    // them.
    Lane toServer_{line_.isHeldToServer_};
    Lane toClient_{line_.isHeldToClient_};
    Platform::DisposeBag attempt_;
    Platform::DisposeBag lifetime_;
};

InProcessLine::InProcessLine(InProcessServer& server) : server_(server) {}

InProcessLine::~InProcessLine() = default;

std::unique_ptr<Platform::IWebSocket> InProcessLine::Create(const std::string& url,
                                                            Platform::IWebSocket::Events events) {
    // A wrong path does not fail here; Dial refuses it later, as it does an unplugged line.
    const bool hasRightPath = Platform::WebSocketUrl::Parse(url).path == LocalServer::endpointPath;
    return std::make_unique<Socket>(*this, hasRightPath, std::move(events));
}

void InProcessLine::SetDelay(double seconds) {
    nextDelay_ = [seconds] { return seconds; };
}

void InProcessLine::HoldToServer(bool isHeld) {
    isHeldToServer_ = isHeld;
    // Runs when a hold begins too, where the lanes find the flag set and deliver nothing.
    std::ranges::for_each(sockets_, &Socket::Resume);
}

void InProcessLine::HoldToClient(bool isHeld) {
    isHeldToClient_ = isHeld;
    std::ranges::for_each(sockets_, &Socket::Resume);
}

void InProcessLine::Drop() {
    std::ranges::for_each(sockets_, &Socket::Drop);
}

void InProcessLine::SetUnplugged(bool isUnplugged) {
    isUnplugged_ = isUnplugged;
    if (isUnplugged) {
        Drop();
    }
}

void InProcessLine::RepeatLastMessage() {
    std::ranges::for_each(sockets_, &Socket::SendLastMessage);
}

void InProcessLine::Inject(const Bytes& payload) {
    for (Socket* socket : sockets_) {
        socket->SendToClient(payload);
    }
}

// Applied when a message enters the lane, so a new rewrite does not touch messages under way.
InProcessLine::Bytes InProcessLine::Rewritten(const Bytes& payload) const {
    if (!rewrite_) {
        return payload;
    }
    LocalServer::Json message = LocalServer::Unpack(payload);
    rewrite_(message);
    return LocalServer::Pack(message);
}

bool InProcessLine::isOpen() const {
    return std::ranges::any_of(sockets_, [](const Socket* socket) { return socket->state() == WebSocketState::Open; });
}

bool InProcessLine::isQuiet() const {
    return std::ranges::all_of(sockets_, &Socket::isQuiet);
}

int InProcessLine::CountRequests(const std::string& requestType) const {
    // Taking the list out means that each message is unpacked once, however often a test asks. Ids
    // are kept in sets: requests with the ids 7, 7 and 8 count as 2.
    for (const Bytes& payload : std::exchange(uncountedMessages_, {})) {
        const LocalServer::Json message = LocalServer::Unpack(payload);
        for (const LocalServer::Fields& request : LocalServer::Fields(message).Objects("requests")) {
            requestIdsByType_[request.Text("request_type")].insert(request.Text("request_id"));
        }
    }
    return static_cast<int>(requestIdsByType_[requestType].size());
}
