/*
 * Connects a TLS WebSocket client to an echo server in the same process and checks the events it
 * reports, its state and how it ends. The fixture creates a certificate, starts a listener that
 * shows it, and hands out clients that trust it. The first byte of a message can order the server
 * to add a byte, to freeze or to flood. A frozen server blocks inside Receive until its latch is
 * released, which is how the tests get a peer that stays connected but does not answer.
 */
#include "LocalServer/Net/TlsListener.h"
#include "Platform/Device/QuitSignals.h"
#include "Support/Engine/TemporaryFolder.h"
#include "Support/WebSocketProbe.h"

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <latch>
#include <thread>

using namespace std::chrono_literals;
using LocalServer::Bytes;
using Platform::WebSocketState;
using std::chrono::days;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// Echoes every message, unless its first byte is an order.
class EchoServer final : public LocalServer::IMessageHandler {
public:
    // The orders begin at 200, so the small payloads that the tests send, such as 1, 2 and 3, are
    // plainly echoed.
    enum Order : std::uint8_t { AddAByte = 200, Freeze, Flood };
    static constexpr int floodSize = 2000;

    std::vector<LocalServer::Delivery> Receive(LocalServer::ConnectionId connection,
                                               std::span<const std::uint8_t> payload) override {
        // Counted first, so messages that carry an order count as well.
        ++received;
        Bytes echo(payload.begin(), payload.end());
        // An empty payload makes at() throw, so a message needs at least one byte.
        if (echo.at(0) == AddAByte) {
            echo.push_back(0);
        } else if (echo.at(0) == Freeze) {
            frozen.count_down();
            thawed.wait();
        } else if (echo.at(0) == Flood) {
            return std::vector(floodSize, LocalServer::Delivery{connection, Bytes(1024, Flood)});
        }
        return {{connection, std::move(echo)}};
    }

    void Disconnect(LocalServer::ConnectionId) override {}

    std::atomic<int> received = 0;
    // Latches cannot be reset, so one server can be sent Freeze only once.
    std::latch frozen{1};
    std::latch thawed{1};
};

class TlsWebSocket : public testing::Test {
protected:
    // The body runs before the members are destroyed, so a handler still blocked in Receive is
    // released while its latch exists.
    ~TlsWebSocket() override { server.thawed.count_down(); }

    WebSocketProbe Client(Platform::WebSocketTiming timing = {}) { return {port, files.certificate, timing}; }

    // Returns only once the handler is blocked, so whatever the test does next meets a server that
    // no longer answers.
    void FreezeServer(WebSocketProbe& client) {
        client->Send({EchoServer::Freeze});
        server.frozen.wait();
    }

    static void ExpectFailure(WebSocketProbe& client, const std::string& reason = "") {
        EXPECT_THAT(client.NextEvent(), AllOf(StartsWith("error: "), HasSubstr(reason)));
        EXPECT_EQ(client.NextEvent(), "closed");
        EXPECT_EQ(client->state(), WebSocketState::Closed);
    }

    // The order of these members matters: the certificate is written to the folder, the listener
    // needs the server and the files, and the port is read from the listener. Destruction runs
    // backwards, so the listener goes before the server it calls.
    TemporaryFolder folder;
    LocalServer::CertificateFiles files = LocalServer::EnsureLocalhostCertificate(folder.path());
    EchoServer server;
    std::optional<LocalServer::TlsListener> listener{std::in_place, server, files, 0};
    std::uint16_t port = listener->port();
};

} // namespace

TEST_F(TlsWebSocket, OpensTalksClosesAndOpensAgain) {
    WebSocketProbe client = Client();
    // Sending before the connection opens must throw rather than queue the message.
    EXPECT_THROW(client->Send({1}), std::runtime_error);
    client.Ping();
    EXPECT_EQ(client.NextEvent(), "no pong");

    ASSERT_EQ(client.Connect(), "opened");
    // Connecting again while open must do nothing: the next events are the echoes, not a second
    // "opened".
    client->Connect();
    client->Send({1, 2});
    client->Send({3});
    EXPECT_EQ(client.NextMessage(), Bytes({1, 2}));
    EXPECT_EQ(client.NextMessage(), Bytes({3}));
    client.Ping();
    EXPECT_EQ(client.NextEvent(), "pong");
    client->Close();
    EXPECT_EQ(client.NextEvent(), "closed");
    EXPECT_EQ(client->state(), WebSocketState::Closed);

    // A window that is minimised and restored at once.
    ASSERT_EQ(client.Connect(), "opened");
    // The new connection is asked for while the old one is still closing, so the old one's
    // "closed" must come first and "opened" after it.
    client->Close();
    EXPECT_EQ(client.Connect(), "closed");
    EXPECT_EQ(client.NextEvent(), "opened");
    EXPECT_EQ(client->state(), WebSocketState::Open);
}

TEST_F(TlsWebSocket, RefusesACertificateThatIsWrongExpiredOrUntrusted) {
    const struct {
        const char* host;
        days validUntil;
        bool isTrusted;
        const char* reason;
    } cases[] = {{"example.com", days(1), true, "hostname mismatch"},
                 {"localhost", days(-1), true, "expired"},
                 {"localhost", days(1), false, "self-signed"}};
    for (const auto& [host, validUntil, isTrusted, reason] : cases) {
        // Validity starts two days ago, so the certificate that ended yesterday still has a start
        // before its end. The reason doubles as the folder name and keeps the cases apart.
        const auto shown = LocalServer::CreateCertificate(folder.path() / reason, host, days(-2), validUntil);
        const LocalServer::TlsListener impostor(server, shown, 0);
        // In the first two cases the client trusts the very certificate it is shown, so only the
        // host name or the date can be the cause. In the third it trusts the fixture's certificate
        // instead.
        WebSocketProbe client(impostor.port(), (isTrusted ? shown : files).certificate);
        client->Connect();
        ExpectFailure(client, reason);
    }
}

TEST_F(TlsWebSocket, SaysWhatIsWrongWithItsSettings) {
    // A wrong scheme throws on creation, whereas a missing certificate file is reported as an
    // event after Connect.
    EXPECT_THROW(Platform::CreateTlsWebSocketFactory({})->Create("ws://localhost:8000/", {}), std::invalid_argument);

    WebSocketProbe withoutTrust(port, folder.path() / "missing.pem");
    withoutTrust->Connect();
    ExpectFailure(withoutTrust, "missing.pem");

    WebSocketProbe astray(port, files.certificate, {}, "/varnel/2.0/server");
    astray->Connect();
    ExpectFailure(astray);
}

TEST_F(TlsWebSocket, AMessageOverFourMebibytesClosesTheConnection) {
    WebSocketProbe client = Client();
    ASSERT_EQ(client.Connect(), "opened");
    // The limit is met on the way back: 4194303 bytes return as 4194304, which is exactly 4 MiB
    // and passes. The next message returns as 4194305 and ends the connection.
    client->Send(Bytes((4 << 20) - 1, EchoServer::AddAByte));
    EXPECT_EQ(client.NextMessage().size(), 4u << 20);

    client->Send(Bytes(4 << 20, EchoServer::AddAByte));
    ExpectFailure(client, "limit");
}

TEST_F(TlsWebSocket, GivesUpOnASilentServer) {
    WebSocketProbe client = Client({.pongWait = 20ms});
    ASSERT_EQ(client.Connect(), "opened");
    FreezeServer(client);
    client.Ping();
    EXPECT_EQ(client.NextEvent(), "no pong");
    ExpectFailure(client, "silent");

    // The server is still frozen, so it cannot answer a second client either, and connectWait runs
    // out.
    WebSocketProbe latecomer = Client({.connectWait = 20ms});
    latecomer->Connect();
    ExpectFailure(latecomer, "does not answer");
}

TEST_F(TlsWebSocket, ReadsNothingWhileTheAppHasNoRoomAndIsNotSilentMeanwhile) {
    std::atomic<bool> hasRoom = false;
    std::atomic<int> timesAsked = 0;
    // The last argument tells the client whether the app has room for more. Counting the calls
    // shows that the client keeps asking while the answer is no.
    WebSocketProbe client(port, files.certificate, {.pongWait = 20ms}, "/varnel/1.0/server", [&] {
        ++timesAsked;
        return hasRoom.load();
    });
    ASSERT_EQ(client.Connect(), "opened");
    client->Send({EchoServer::Flood});
    // Also stops at an unexpected event, so that a failure shows in the checks below instead of
    // spinning here.
    while (timesAsked < 20 && !client.hasEvents()) {
        std::this_thread::yield();
    }
    client.Ping();
    // The pong cannot be read while reading is paused. That must not count as silence, so no error
    // and no "closed" may follow.
    EXPECT_EQ(client.NextEvent(), "no pong");
    EXPECT_FALSE(client.hasEvents());
    EXPECT_EQ(client->state(), WebSocketState::Open);

    hasRoom = true;
    // Every one of the 2000 messages must still arrive, so the pause may delay them but not drop
    // them.
    for (int message = 0; message < EchoServer::floodSize; ++message) {
        ASSERT_EQ(client.NextMessage(), Bytes(1024, EchoServer::Flood));
    }
}

TEST_F(TlsWebSocket, SendsWhatIsWaitingBeforeItIsDestroyed) {
    WebSocketProbe client = Client({.closeWait = 1min});
    ASSERT_EQ(client.Connect(), "opened");
    for (int i = 0; i < 50; ++i) {
        client->Send({1});
    }
    client.Destroy();
    // Checked right after Destroy returns, so Destroy has to wait until the queued messages have
    // reached the server.
    EXPECT_EQ(server.received, 50);
}

TEST_F(TlsWebSocket, IsDestroyedSilentlyWithoutWaitingForAFrozenServer) {
    // With an hour for the other waits, only the 20 ms of closeWait can end these clients soon.
    const Platform::WebSocketTiming patient{.connectWait = 1h, .pongWait = 1h, .closeWait = 20ms};
    WebSocketProbe open = Client(patient);
    WebSocketProbe connecting = Client(patient);
    ASSERT_EQ(open.Connect(), "opened");
    FreezeServer(open);
    open.Ping();
    connecting->Connect();

    open.Destroy();
    connecting.Destroy();

    // Unlike Close, destruction must report no "closed".
    EXPECT_FALSE(open.hasEvents());
    EXPECT_FALSE(connecting.hasEvents());
}

TEST_F(TlsWebSocket, LetsAnAppToldToQuitEndInGoodOrderThoughTheServerIgnoresItsGoodbye) {
    // In a process started afresh, since a fork would copy the locks that this one's threads hold, with a server of
    // its own, as the app's own client.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto quitWhileTheServerIsFrozen = [this] {
        const Platform::QuitSignalWatch quitSignals;
        EchoServer frozenServer;
        LocalServer::TlsListener frozenListener(frozenServer, files, 0);
        WebSocketProbe client(frozenListener.port(), files.certificate);
        if (client.Connect() != "opened") {
            // A code other than 0, so that a failed connection is not taken for a good end.
            std::_Exit(2);
        }
        client->Send({EchoServer::Freeze});
        frozenServer.frozen.wait();

        std::raise(SIGTERM);
        while (!Platform::IsQuitRequested()) {
            std::this_thread::yield();
        }
        // If this hung, the process would be killed by SIGTERM, as the test of QuitSignals shows,
        // and would not exit with 0.
        client.Destroy();
        // Ends without running destructors: the handler still waits on frozenServer's latch, which
        // nobody releases.
        std::_Exit(0);
    };
    EXPECT_EXIT(quitWhileTheServerIsFrozen(), testing::ExitedWithCode(0), "");
}
