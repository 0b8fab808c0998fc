/*
 * Checks the faults that the in-process server and its line can bring about, such as delayed,
 * repeated, held and lost messages, through a plain socket. The socket's callbacks note "opened",
 * "closed" or the status of an answer in `heard`, and a test lets the engine run for some seconds
 * and compares what came.
 */
#include "ServerFixture.h"
#include "Support/Engine/TestEngine.h"
#include "Support/InProcessServer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Other tests rely on these faults really happening.
class InProcessFaults : public testing::Test {
protected:
    InProcessFaults() {
        socket->Connect();
        EXPECT_THAT(HeardWithin(1), ElementsAre("opened"));
    }

    void Send(const std::string& type) { socket->Send(LocalServer::Pack(ann.Message({ann.Request(type)}))); }

    std::vector<std::string> HeardWithin(double seconds) {
        engine.RunFor(seconds);
        // Empties the list as well, so each call gives only what came since the last.
        return std::exchange(heard, {});
    }

    void Hear(const LocalServer::Bytes& payload) {
        const Json answer = LocalServer::Unpack(payload);
        heard.push_back(answer.at("status"));
    }

    InProcessServer server;
    InProcessLine& line = server.line();
    TestEngine engine;
    Peer ann{"device-of-ann"};
    std::vector<std::string> heard;
    // Declared last and so destroyed first, because its callbacks use `heard`.
    std::unique_ptr<Platform::IWebSocket> socket =
        line.Create("wss://localhost:8000/varnel/1.0/server",
                    {.opened = [this] { heard.emplace_back("opened"); },
                     .messageReceived = [this](const LocalServer::Bytes& payload) { Hear(payload); },
                     .errored = [](const std::string&) {},
                     .closed = [this] { heard.emplace_back("closed"); }});
};

} // namespace

TEST_F(InProcessFaults, DelayedAndRepeatedMessagesKeepTheirOrder) {
    server.RefuseNext("1016");
    line.SetDelay(2);
    Send("1016");
    line.SetDelay(0);
    Send("1016");
    line.RepeatLastMessage();

    EXPECT_THAT(HeardWithin(1), IsEmpty());
    // The second message has no delay of its own but stays behind the first. The repeat is
    // answered with "100" and isn't counted below.
    EXPECT_THAT(HeardWithin(2), ElementsAre("105", "0", "100"));
    EXPECT_EQ(line.CountRequests("1016"), 2);
}

TEST_F(InProcessFaults, HeldMessagesArriveLaterOrAreLostWithTheirConnection) {
    line.HoldToClient(true);
    Send("1000");
    EXPECT_THAT(HeardWithin(1), IsEmpty());
    line.HoldToClient(false);
    EXPECT_THAT(HeardWithin(1), ElementsAre("0"));

    line.HoldToServer(true);
    Send("1000");
    server.Stop();
    line.HoldToServer(false);
    socket->Connect();
    // One "closed" is for the connection that the stop ended, the other for the attempt to reach a
    // stopped server. The held request gets no answer.
    EXPECT_THAT(HeardWithin(1), ElementsAre("closed", "closed"));

    server.Start();
    server.DemandVersion("2.0");
    socket->Connect();
    EXPECT_THAT(HeardWithin(1), ElementsAre("opened"));
    Send("1000");
    EXPECT_THAT(HeardWithin(1), ElementsAre("103"));
    EXPECT_TRUE(server.isQuiet());
}
