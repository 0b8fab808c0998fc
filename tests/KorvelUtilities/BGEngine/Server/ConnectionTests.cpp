#include "Platform/Core/Scheduler.h"
#include "ScriptedClient.h"

namespace KorvelUtilities::Server {
namespace {

using State = ScriptedPeer::State;

struct Connection : ScriptedClient {
    void FinishClosing() {
        peer.state = State::Closed;
        peer.events.closed();
        test.RunFrame();
    }

    /// The attempts that a client of its own makes in a minute against a far end that treats each one so, while the
    /// test does `meanwhile` every second. It stops counting past twenty.
    int AttemptsInAMinute(std::function<void(ScriptedPeer&)> treatment, const std::function<void()>& meanwhile = {}) {
        ScriptedPeer farEnd;
        farEnd.onConnect = std::move(treatment);
        const ClientStack other(farEnd, "wss://server", "device-2");
        for (int second = 0; second < 60 && farEnd.connectCount <= 20; ++second) {
            test.RunFor(1);
            if (meanwhile) {
                meanwhile();
            }
        }
        return farEnd.connectCount;
    }

    /// Drops the connection and returns how long the client takes to try again.
    double SecondsToReconnectAfterDrop() {
        const int attemptsBefore = peer.connectCount;
        const double droppedAt = test.engine().scheduler().now();
        peer.End("The connection was reset");
        EXPECT_TRUE(test.RunUntil([&] { return peer.connectCount > attemptsBefore; }));
        return test.engine().scheduler().now() - droppedAt;
    }

    /// Keeps the connection open until it is healthy, then sends far more than the app can handle, and returns how
    /// long the client takes from then to try again.
    double SecondsToReconnectAfterAFlood(int messages) {
        Open();
        test.RunFor(ConnectionConfiguration::normal.healthyAfter + 1);
        const int attemptsBefore = peer.connectCount;
        const double floodedAt = test.engine().scheduler().now();
        for (int message = 0; message < messages; ++message) {
            peer.Push("not gzip");
        }
        EXPECT_TRUE(test.RunUntil([&] { return peer.connectCount > attemptsBefore; }));
        return test.engine().scheduler().now() - floodedAt;
    }
};

TEST_F(Connection, EveryWayOfFailingGetsAtMostTwentyAttemptsAMinute) {
    const auto refuse = [](std::string reason) { return [reason](ScriptedPeer& farEnd) { farEnd.End(reason); }; };
    const auto openAndSend = [](std::optional<std::string> payload, std::optional<std::string> error) {
        return [payload, error](ScriptedPeer& farEnd) {
            farEnd.Accept();
            if (payload) {
                farEnd.Push(*payload);
            }
            farEnd.End(error);
        };
    };
    const auto push = Base::DataCompressor().Compress(R"({"status":"0","response_type":"1020","request_id":""})");
    const struct {
        const char* name;
        std::function<void(ScriptedPeer&)> treatment;
    } farEnds[] = {{"refuses", refuse("Connection refused")},
                   {"fails TLS", refuse("The server's certificate was refused: self-signed certificate")},
                   {"rejects the handshake", refuse("The WebSocket handshake was declined by the remote peer")},
                   {"opens and closes", openAndSend(std::nullopt, std::nullopt)},
                   {"answers and closes", openAndSend(push, std::nullopt)},
                   {"sends garbage and closes", openAndSend("not gzip", "The connection was reset")},
                   {"falls silent", [](ScriptedPeer& farEnd) {
                        farEnd.Accept();
                        farEnd.isSilent = true;
                    }}};
    test.ExpectError("gzip: data error");
    for (const auto& [name, treatment] : farEnds) {
        const int attempts = AttemptsInAMinute(treatment);
        EXPECT_LE(attempts, 20) << name;
        EXPECT_GE(attempts, 3) << name;
    }
}

TEST_F(Connection, NeitherTheAppNorTheNetworkComingBackSkipsTheWait) {
    const auto refuse = [](ScriptedPeer& farEnd) { farEnd.End("Connection refused"); };
    // Its close is heard only once the app's return has begun the next attempt.
    const auto hangUntilClosed = [](ScriptedPeer& farEnd) {
        farEnd.onClose = [](ScriptedPeer& closing) { closing.End(std::nullopt); };
    };
    for (const auto& treatment : {std::function<void(ScriptedPeer&)>(refuse), {hangUntilClosed}}) {
        EXPECT_LE(AttemptsInAMinute(treatment,
                                    [&] {
                                        test.engine().SetPaused(true);
                                        test.engine().SetPaused(false);
                                    }),
                  20);
        EXPECT_LE(AttemptsInAMinute(treatment, [&] { test.system.reachable = !test.system.reachable; }), 20);
    }
}

TEST_F(Connection, ClientsThatKeepRefusingToStartAreRebuiltAtAPaceUntilOneStarts) {
    peer.refusalsLeft = 1'000'000;
    peer.End("The connection was reset");
    test.RunFor(60);
    const auto rounds = TimesLogged("Connection failed to establish. Error message: worn out\nRebuilding socket") / 3;
    EXPECT_GE(rounds, 10);
    EXPECT_LE(rounds, 20);

    peer.refusalsLeft = 0;
    const int attemptsBefore = peer.connectCount;
    test.RunFor(5.1);
    EXPECT_EQ(peer.connectCount, attemptsBefore + 1);
}

TEST_F(Connection, OnlyAConnectionThatStaysOpenEndsTheWaits) {
    for (int failure = 0; failure < 5; ++failure) {
        SecondsToReconnectAfterDrop();
    }
    Open();
    test.RunFor(9);
    EXPECT_GE(SecondsToReconnectAfterDrop(), 4.9);

    Open();
    test.RunFor(10);
    EXPECT_LT(SecondsToReconnectAfterDrop(), 0.1);
}

TEST_F(Connection, APeerThatSendsFasterThanTheAppHandlesIsCutOffAndPacedAsAFailure) {
    test.ExpectError("gzip: data error");
    Recording heard(client.socket.messageReceived());
    Open();
    for (int message = 0; message < 1000; ++message) {
        peer.Push("not gzip");
    }
    test.RunFrame();
    EXPECT_EQ(heard.values.size(), SocketInbox::messagesPerFrame);
    EXPECT_TRUE(test.RunUntil([&] { return heard.values.size() == 1000; })) << "A short burst is handled whole";

    constexpr int flood = 10'000;
    std::vector<double> waits;
    for (int attempt = 0; attempt < 3; ++attempt) {
        waits.push_back(SecondsToReconnectAfterAFlood(flood));
    }
    EXPECT_NEAR(waits[0], ObservableWebSocket::outrunAfter, 0.1);
    EXPECT_GE(waits[2], ObservableWebSocket::outrunAfter + ConnectionConfiguration::normal.firstRetryDelay * 2);
    EXPECT_EQ(TimesLogged(fmt::format("Connection errored. Error message: {}", ObservableWebSocket::outrunError)), 3);
    EXPECT_LT(heard.values.size(), 1000U + flood);
}

TEST_F(Connection, AMessageWhoseHandlerThrowsLosesNoOther) {
    test.ExpectError("a handler's fault");
    test.AllowError("gzip: ");
    Recording heard(client.socket.messageReceived());
    Platform::DisposeBag faulty;
    client.socket.messageReceived().Subscribe(faulty, [](const std::string& message) {
        if (message == "0") {
            throw std::runtime_error("a handler's fault");
        }
    });
    for (int message = 0; message < 20; ++message) {
        peer.Push(std::to_string(message));
    }
    test.RunFor(1);
    EXPECT_EQ(heard.values.size(), 20U);
}

TEST_F(Connection, EachFailureLeadsToOneNewAttempt) {
    EXPECT_EQ(peer.connectCount, 1);
    Recording established(client.establisher.connectionEstablished());

    peer.events.errored("reset");
    FinishClosing();
    test.RunFor(10);
    EXPECT_EQ(peer.connectCount, 2);
    EXPECT_EQ(TimesLogged("Connection errored. Error message: reset"), 1);

    Open();
    EXPECT_EQ(established.values.size(), 1U);
}

TEST_F(Connection, ClosesInTheBackgroundAndReconnectsOnReturn) {
    test.engine().SetPaused(true);
    EXPECT_EQ(peer.state, State::Closing);

    // No frame runs in the background, so the close is heard only afterwards.
    peer.state = State::Closed;
    peer.events.closed();
    test.engine().SetPaused(false);
    EXPECT_EQ(peer.connectCount, 2);
    test.RunFor(1);
    EXPECT_EQ(peer.connectCount, 2);
}

TEST_F(Connection, WaitsForALostNetworkToComeBack) {
    test.system.reachable = false;
    test.RunFor(1);
    EXPECT_EQ(peer.state, State::Closing);
    FinishClosing();
    test.RunFor(10);
    EXPECT_EQ(peer.connectCount, 1);

    test.system.reachable = true;
    test.RunFor(0.4);
    EXPECT_EQ(peer.connectCount, 2);
}

TEST_F(Connection, AClientThatRefusesToConnectIsReplacedAndHeardNoMore) {
    Recording messages(client.socket.messageReceived());
    peer.refusalsLeft = 1;
    peer.state = State::Closed;
    peer.events.closed();
    peer.events.messageReceived({1, 2, 3});
    test.RunFrame();

    EXPECT_EQ(peer.connectCount, 2);
    EXPECT_EQ(TimesLogged("Connection failed to establish. Error message: worn out\nRebuilding socket"), 1);
    EXPECT_TRUE(messages.values.empty());
}

TEST_F(Connection, PingsEveryTwentySecondsUntilDisposed) {
    test.RunFor(41);
    FinishClosing();
    test.RunFor(20);
    client.establisher.disposables().Dispose();
    test.RunFor(60);
    EXPECT_EQ(TimesLogged("Ping success - True"), 2);
    EXPECT_EQ(TimesLogged("Ping success - False"), 1);
}

} // namespace
} // namespace KorvelUtilities::Server
