#include "ServerFixture.h"

using testing::IsEmpty;

namespace {

constexpr const char* email = "ann@example.com";
constexpr std::size_t pushTokens = 1000;

/// Each message of a connection waits for the one before, and the budget is far less than one long message.
class ServerBudget : public ServerFixture {
protected:
    ServerBudget() {
        SignUp(ann, email, "easel");
        messageBudget = 64 << 10;
        Restart();
        holdsWork = true;
    }

    /// Unpacked on a worker. Then its first request waits for a hash, while it holds the rest.
    LocalServer::Bytes LongMessage(Peer& peer) {
        std::vector<Json> requests = {peer.Request("1092", {{"email", email}, {"password", "wrong"}})};
        for (std::size_t i = 0; i < pushTokens; ++i) {
            requests.push_back(peer.Request("1001", {{"token", std::string(800, 'p') + std::to_string(i)}}));
        }
        return LocalServer::Pack(peer.Message(requests));
    }

    void AskForInit(Peer& peer) { Deliver(peer, LocalServer::Pack(peer.Message({peer.Request("1000")}))); }
};

} // namespace

TEST_F(ServerBudget, ALongMessageThatSpendsTheBudgetKeepsTheOthersWaitingAndItsConnectionUnread) {
    Deliver(ann, LongMessage(ann));
    ASSERT_EQ(heldJobs.size(), 1u);
    EXPECT_FALSE(server->MayRead(ann.connection));
    EXPECT_TRUE(server->MayRead(eve.connection));
    EXPECT_FALSE(server->MayReadLong(eve.connection));

    AskForInit(bob);
    EXPECT_THAT(bob.inbox, IsEmpty());
    EXPECT_EQ(heldJobs.size(), 1u);
    EXPECT_TRUE(server->MayRead(bob.connection));

    FinishJob();
    EXPECT_THAT(bob.inbox, IsEmpty());
    FinishJob();
    EXPECT_EQ(ann.inbox.size(), pushTokens + 1);
    ASSERT_EQ(bob.inbox.size(), 1u);
    EXPECT_EQ(bob.inbox[0]["status"], "0");
    EXPECT_TRUE(server->MayRead(ann.connection));
    EXPECT_TRUE(server->MayReadLong(eve.connection));
    // What the long message took is given back on a worker.
    EXPECT_EQ(heldJobs.size(), 1u);
}

TEST_F(ServerBudget, AConnectionThatClosesLetsTheOthersInAndIsFreedOnAWorker) {
    Deliver(ann, LongMessage(ann));
    FinishJob();
    AskForInit(bob);
    EXPECT_THAT(bob.inbox, IsEmpty());
    ASSERT_EQ(heldJobs.size(), 1u);

    server->Disconnect(ann.connection);
    EXPECT_EQ(heldJobs.size(), 2u);
    Resume();
    ASSERT_EQ(bob.inbox.size(), 1u);
    EXPECT_EQ(bob.inbox[0]["status"], "0");

    while (!heldJobs.empty()) {
        FinishJob();
    }
    EXPECT_THAT(ann.inbox, IsEmpty());
    EXPECT_TRUE(server->MayRead(ann.connection));
}
