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
};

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
