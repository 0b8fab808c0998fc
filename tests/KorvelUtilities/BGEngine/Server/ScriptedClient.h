#pragma once

#include "ClientStack.h"
#include "KorvelUtilities/Logging/CrashReportingLogger.h"
#include "Support/Engine/TestEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace KorvelUtilities::Server {

/// The far end of the client's socket, played by the test.
struct ScriptedPeer : Platform::IWebSocketFactory {
    using State = Platform::WebSocketState;

    struct Socket : Platform::IWebSocket {
        explicit Socket(ScriptedPeer& farEnd) : peer(farEnd) {}

        State state() const override { return peer.state; }
        void Close() override {
            peer.state = State::Closing;
            if (peer.onClose) {
                peer.onClose(peer);
            }
        }

        void Ping(std::function<void(bool)> onResult) override {
            onResult(peer.state == State::Open && !peer.isSilent);
            if (peer.isSilent) {
                peer.End("The server has fallen silent");
            }
        }

        void Connect() override {
            if (peer.refusalsLeft-- > 0) {
                throw std::runtime_error("worn out");
            }
            ++peer.connectCount;
            peer.state = State::Connecting;
            if (peer.onConnect) {
                peer.onConnect(peer);
            }
        }

        void Send(std::vector<std::uint8_t> message) override {
            if (peer.state != State::Open) {
                throw std::runtime_error("not open");
            }
            const auto text = Base::DataCompressor().Decompress(std::string(message.begin(), message.end()));
            peer.messages.push_back(Json::JsonTree::Parse(text));
        }

        ScriptedPeer& peer;
    };

    std::unique_ptr<Platform::IWebSocket> Create(const std::string& /*url*/,
                                                 Platform::IWebSocket::Events newEvents) override {
        events = std::move(newEvents);
        return std::make_unique<Socket>(*this);
    }

    void Accept() {
        state = State::Open;
        events.opened();
    }

    void Push(const std::string& payload) { events.messageReceived({payload.begin(), payload.end()}); }

    void End(const std::optional<std::string>& error) {
        state = State::Closed;
        if (error) {
            events.errored(*error);
        }
        events.closed();
    }

    Platform::IWebSocket::Events events;
    State state = State::Closed;
    int connectCount = 0;
    int refusalsLeft = 0;
    /// What the far end does with each attempt, unless the test plays it step by step.
    std::function<void(ScriptedPeer&)> onConnect;
    /// What the far end does when the client closes, unless the test plays it step by step.
    std::function<void(ScriptedPeer&)> onClose;
    /// Answers no ping, and then drops the connection.
    bool isSilent = false;
    std::vector<Json::JsonTree> messages;
};

/// A client whose connection to a `ScriptedPeer` is open.
struct ScriptedClient : testing::Test {
    ScriptedClient() {
        Logging::CrashReportingLogger::Initialize();
        Open();
    }

    void Open() {
        peer.state = ScriptedPeer::State::Open;
        peer.events.opened();
        test.RunFrame();
    }

    /// A frame takes the message from the socket and hands it to a worker, and the next takes what the worker made of
    /// it.
    void DeliverPayload(const std::string& payload) {
        peer.events.messageReceived({payload.begin(), payload.end()});
        test.RunFrames(2);
    }

    void Deliver(std::string_view text) { DeliverPayload(Base::DataCompressor().Compress(text)); }

    void Deliver(std::string_view type, std::string_view requestId, std::string_view status, std::string_view data) {
        Deliver(fmt::format(R"({{"status":"{}","response_type":"{}","request_id":"{}","data":{}}})", status, type,
                            requestId, data));
    }

    void Answer(std::string_view requestId, std::string_view status = "0", std::string_view data = "null") {
        Deliver("5000", requestId, status, data);
    }

    Message LastMessage() const { return Json::FromJson<Message>(peer.messages.at(peer.messages.size() - 1)); }
    std::string NewestId() const { return LastMessage().requests.back().id; }

    /// The ids of the requests that go out at the next resend.
    std::vector<std::string> ResentIds() {
        const auto sentBefore = peer.messages.size();
        test.RunFor(ServerCommunicator::Configuration::production.resendInterval + 0.1);
        std::vector<std::string> ids;
        if (peer.messages.size() > sentBefore) {
            for (const auto& request : LastMessage().requests) {
                ids.push_back(request.id);
            }
        }
        return ids;
    }

    std::ptrdiff_t TimesLogged(const std::string& line) const {
        return std::ranges::count(test.crashReports.lines(), line);
    }

    TestEngine test;
    ScriptedPeer peer;
    ClientStack client{peer, "wss://server", "device-1"};
};

} // namespace KorvelUtilities::Server
