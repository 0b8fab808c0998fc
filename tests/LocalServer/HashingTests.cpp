/*
 * Checks that hashing passwords on workers holds up nobody else and leaves the answers right when
 * requests are repeated, connections change or a token is revoked meanwhile. `ServerHashing` keeps
 * each job in `heldJobs` until the test finishes it, so messages can be delivered at the very
 * moment when a hash is pending. `ServerOverSockets` does the same with a real listener and a
 * worker thread that waits at a gate. The last test compares hashing in separate processes with
 * hashing in this one.
 */
#include "LocalServer/Net/TlsListener.h"
#include "LocalServer/Work/HashingProcesses.h"
#include "ServerFixture.h"
#include "Support/Mailbox.h"
#include "Support/WebSocketProbe.h"

#include <condition_variable>
#include <mutex>

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* email = "ann@example.com";

// The address is ann's whoever sends it, so from bob or eve this is an attempt on her account.
Json Credentials(const std::string& password) {
    return {{"email", email}, {"password", password}};
}

// Reads the statuses in the order of arrival and leaves the inbox as it is.
std::vector<std::string> Statuses(const std::deque<Json>& inbox) {
    std::vector<std::string> statuses;
    for (const Json& answer : inbox) {
        statuses.push_back(answer.at("status"));
    }
    return statuses;
}

class ServerHashing : public ServerFixture {
protected:
    ServerHashing() {
        // Signing up needs a hash too, so it comes before work is held, and the count starts again
        // after it.
        SignUp(ann, email, "easel");
        holdsWork = true;
        jobCount = 0;
    }

    void FinishAllJobs() {
        // Finishing one job can bring on another, as the next request of a connection gets to its
        // hash. So this runs until none is left and not for a count taken at the start.
        while (!heldJobs.empty()) {
            FinishJob();
        }
    }
};

} // namespace

TEST_F(ServerHashing, AFloodOfWrongPasswordsHoldsUpOnlyItsOwnConnection) {
    std::vector<Json> guesses;
    for (int i = 0; i < 300; ++i) {
        guesses.push_back(eve.Request("1092", Credentials("guess" + std::to_string(i))));
    }
    Deliver(eve, LocalServer::Pack(eve.Message(guesses)));
    // The client sends its whole queue again while it waits, and with something new at its end.
    guesses.push_back(eve.Request("1000"));
    Deliver(eve, LocalServer::Pack(eve.Message(guesses)));

    // A connection has one hash under way at a time, however many of its requests need one.
    EXPECT_EQ(heldJobs.size(), 1u);
    EXPECT_THAT(eve.inbox, IsEmpty());
    // Bob and ann are answered while all of eve's requests still wait.
    EXPECT_EQ(StatusOf(bob, "1000"), "0");
    EXPECT_EQ(StatusOf(ann, "1032", {{"username", "Ann"}}), "0");

    FinishAllJobs();

    // Only the free tries are hashed; the rest are refused at once.
    EXPECT_EQ(jobCount, 5);
    // The first message brings 300 answers and the second 301, with the new request at its end: 2
    // * 301 - 1 = 601.
    ASSERT_EQ(eve.inbox.size(), 2 * guesses.size() - 1);
    for (std::size_t i = 0; i < eve.inbox.size(); ++i) {
        // Answers 0 to 299 are for the first message. From 300 on the requests start over, so
        // answer 300 belongs to request 0 and answer 600 to the new one.
        const std::size_t sent = i < guesses.size() - 1 ? i : i - (guesses.size() - 1);
        EXPECT_EQ(eve.inbox[i]["request_id"], guesses[sent]["request_id"]) << i;
    }
    const std::vector<std::string> statuses = Statuses(eve.inbox);
    EXPECT_THAT(std::vector(statuses.begin(), statuses.begin() + 300), Each("105"));
    // A request that was already handled gets "100" and isn't run again, so the repeats take no
    // hash.
    EXPECT_THAT(std::vector(statuses.begin() + 300, statuses.end() - 1), Each("100"));
    EXPECT_EQ(statuses.back(), "0");
}

TEST_F(ServerHashing, TheOwnersKnownDeviceIsHashedBeforeTheGuessesOfOthers) {
    Deliver(bob, LocalServer::Pack(bob.Message({bob.Request("1092", Credentials("guess"))})));
    Deliver(eve, LocalServer::Pack(
                     eve.Message({eve.Request("1092", {{"email", "nobody@example.com"}, {"password", "guess"}})})));
    // Ann comes last but signed up on this device, so her job is the first that `FinishJob` runs.
    Deliver(ann, LocalServer::Pack(ann.Message({ann.Request("1092", Credentials("easel"))})));
    // An address without an account takes a hash as well, which makes three jobs.
    ASSERT_EQ(heldJobs.size(), 3u);

    FinishJob();
    EXPECT_THAT(Statuses(ann.inbox), ElementsAre("0"));
    EXPECT_THAT(bob.inbox, IsEmpty());
    EXPECT_THAT(eve.inbox, IsEmpty());
    FinishAllJobs();
    EXPECT_THAT(Statuses(bob.inbox), ElementsAre("105"));
    EXPECT_THAT(Statuses(eve.inbox), ElementsAre("105"));
}

TEST_F(ServerHashing, ACopyThatComesWhileTheFirstWaitsForItsHashTakesItsPlaceAndGetsTheAnswer) {
    const std::string passwords[] = {"easel", "palette", "canvas"};
    // The first round changes "easel" to "palette" and closes the old connection. The second
    // changes "palette" to "canvas" and leaves it open.
    for (const bool isFirstClosed : {true, false}) {
        const Json change = ann.Request("1094", {{"old_password", passwords[isFirstClosed ? 0 : 1]},
                                                 {"new_password", passwords[isFirstClosed ? 1 : 2]}});
        Deliver(ann, LocalServer::Pack(ann.Message({change})));
        ASSERT_EQ(heldJobs.size(), 1u);

        // The client sends its queue again on a new connection, with what it has added since. Should the
        // first connection still be open, nothing more comes on it, or it would be routed nowhere.
        if (isFirstClosed) {
            server->Disconnect(ann.connection);
        }
        // The server knows a connection by its number, so another number is all that a
        // reconnection takes here.
        ann.connection += 10;
        const std::vector<Json> queue = {change, ann.Request("1032", {{"username", "Ann"}}),
                                         ann.Request("1030", {{"user_id", ann.userId}})};
        Deliver(ann, LocalServer::Pack(ann.Message(queue)));
        EXPECT_THAT(ann.inbox, IsEmpty()) << isFirstClosed;

        FinishAllJobs();
        // The change is answered once, with its real result and not as a repeat, and before the
        // requests that follow it in the queue.
        ASSERT_THAT(Statuses(ann.inbox), ElementsAre("0", "0", "0")) << isFirstClosed;
        for (std::size_t i = 0; i < queue.size(); ++i) {
            EXPECT_EQ(ann.inbox[i]["request_id"], queue[i]["request_id"]);
        }
        EXPECT_EQ(ann.inbox[2]["data"]["user_info"]["username"], "Ann");
        ann.inbox.clear();
    }
    holdsWork = false;
    // After both rounds only "canvas" is right, so each change was made.
    EXPECT_EQ(StatusOf(ann, "1094", {{"old_password", "palette"}, {"new_password", "easel"}}), "105");
    EXPECT_EQ(StatusOf(ann, "1094", {{"old_password", "canvas"}, {"new_password", "easel"}}), "0");
}

TEST_F(ServerHashing, ASignUpThatIsSentAgainWhileItIsHashedKeepsTheDeviceOnItsAccount) {
    holdsWork = false;
    // Gives the device's user something to lose before the sign-up, so that the end of the test
    // can tell whether the account still belongs to the same user.
    Ask(eve, "1037", {{"achievement_ids", {"first"}}});
    Ask(eve, "1090", {{"email", "eve@example.com"}});
    holdsWork = true;
    const Json signUp = eve.Message({eve.Request("1091", {{"email", "eve@example.com"},
                                                          {"password", "brush"},
                                                          {"verification_code", SecretInLastMailOf(folder.path())}})});
    // The same message, and so the same request id, goes out on two connections, and the first
    // closes while its hash is held.
    Deliver(eve, LocalServer::Pack(signUp));
    server->Disconnect(eve.connection);
    eve.connection += 10;
    Deliver(eve, LocalServer::Pack(signUp));

    FinishAllJobs();
    // There is one answer, a success. A sign-up that ran a second time would find the address
    // taken or the code used.
    ASSERT_THAT(Statuses(eve.inbox), ElementsAre("0"));
    eve.token = eve.inbox[0]["data"]["login_token"];
    eve.inbox.clear();
    const Json user = Ask(eve, "1000");
    EXPECT_EQ(user["user_id"], eve.userId);
    EXPECT_EQ(user["unlocked_achievements"], Json({"first"}));
}

TEST_F(ServerHashing, ATokenRevokedDuringItsMessageLeavesTheRestForTheClientToSendAgain) {
    const std::vector<Json> queue = {ann.Request("1094", {{"old_password", "easel"}, {"new_password", "palette"}}),
                                     ann.Request("1032", {{"username", "Ann"}})};
    // Another device signs in to the account while the old password is checked.
    Deliver(bob, LocalServer::Pack(bob.Message({bob.Request("1092", Credentials("easel"))})));
    Deliver(ann, LocalServer::Pack(ann.Message(queue)));
    FinishAllJobs();

    ASSERT_THAT(Statuses(bob.inbox), ElementsAre("0"));
    // One answer stands for both requests. Neither counts as handled, or the same ids would get
    // "100" when they are sent again below.
    EXPECT_THAT(Statuses(ann.inbox), ElementsAre("101"));
    EXPECT_EQ(ann.inbox[0]["response_type"], "9999");

    // Signed in again, the client sends what it kept, and it runs.
    holdsWork = false;
    ann.inbox.clear();
    ann.token = nullptr;
    // The old password still signs in, so the interrupted change was not made.
    ann.token = Ask(ann, "1092", Credentials("easel"))["login_token"];
    Deliver(ann, LocalServer::Pack(ann.Message(queue)));
    EXPECT_THAT(Statuses(ann.inbox), ElementsAre("0", "0"));
}

TEST_F(ServerHashing, AConnectionThatFallsBehindKeepsItsNewestMessages) {
    // The client sends its whole queue again, with something new at its end, while the first request waits.
    std::vector<Json> queue = {ann.Request("1094", {{"old_password", "easel"}, {"new_password", "palette"}})};
    Deliver(ann, LocalServer::Pack(ann.Message(queue)));
    // The messages grow from two requests to seven, and each holds all the earlier ones. The
    // newest is therefore enough to make up for any that are dropped.
    for (int i = 0; i < 6; ++i) {
        queue.push_back(ann.Request("1032", {{"username", "Ann " + std::to_string(i)}}));
        Deliver(ann, LocalServer::Pack(ann.Message(queue)));
    }
    EXPECT_THAT(log, Contains(HasSubstr("Dropped a message")));

    FinishAllJobs();

    // Repeats in the messages that were kept are answered too, but not with "0". What is left must
    // be each request once, in the order of the queue.
    std::vector<Json> done;
    for (const Json& answer : ann.inbox) {
        if (answer["status"] == "0") {
            done.push_back(answer["request_id"]);
        }
    }
    std::vector<Json> sent;
    for (const Json& request : queue) {
        sent.push_back(request["request_id"]);
    }
    EXPECT_EQ(done, sent);
}

TEST_F(ServerHashing, EveryKindOfPasswordWorkWaitsForAWorker) {
    holdsWork = false;
    SignUp(bob, "bob@example.com", "canvas");
    holdsWork = true;
    Ask(bob, "1095", {{"email", "bob@example.com"}});
    // Read before eve asks for her code, since only the last mail is looked at.
    const std::string code = SecretInLastMailOf(folder.path());
    Ask(eve, "1090", {{"email", "eve@example.com"}});
    const std::string eveCode = SecretInLastMailOf(folder.path());

    const std::pair<Peer*, Json> requests[] = {
        {&ann, ann.Request("1094", {{"old_password", "easel"}, {"new_password", "palette"}})},
        {&bob, bob.Request("1096", {{"email", "bob@example.com"}, {"verification_code", code}})},
        {&eve,
         eve.Request("1091", {{"email", "eve@example.com"}, {"password", "brush"}, {"verification_code", eveCode}})},
    };
    for (const auto& [peer, request] : requests) {
        Deliver(*peer, LocalServer::Pack(peer->Message({request})));
        // An empty inbox shows that the request is waiting for its job. A kind that hashed at once
        // would have its answer here.
        EXPECT_THAT(peer->inbox, IsEmpty()) << request["request_type"];
    }

    FinishAllJobs();

    for (const auto& [peer, request] : requests) {
        EXPECT_THAT(Statuses(peer->inbox), ElementsAre("0")) << request["request_type"];
    }
    holdsWork = false;
    // The last mail is now the one that "1096" sent, and the secret in it is bob's new password.
    EXPECT_EQ(StatusOf(eve, "1092", {{"email", "bob@example.com"}, {"password", SecretInLastMailOf(folder.path())}}),
              "0");
    EXPECT_EQ(StatusOf(eve, "1092", {{"email", "eve@example.com"}, {"password", "brush"}}), "0");
    EXPECT_EQ(StatusOf(eve, "1092", Credentials("palette")), "0");
}

namespace {

/// A real listener and server, whose one worker starts a job only once the gate is open.
class ServerOverSockets : public testing::Test {
protected:
    // Runs before the members are destroyed. If a test ends early, a job may still be waiting at
    // the gate, and its worker could never finish.
    ~ServerOverSockets() override { OpenTheGate(); }

    void OpenTheGate() {
        {
            // The flag changes under the mutex, so a worker that has just found the gate shut
            // can't miss the notification.
            const std::scoped_lock lock(mutex_);
            isOpen_ = true;
        }
        opened_.notify_all();
    }

    // Takes the next message as the answer, so nothing else may be outstanding on this client.
    static Json AnswerOf(WebSocketProbe& client, Peer& peer, const std::string& type, Json data) {
        client->Send(LocalServer::Pack(peer.Message({peer.Request(type, std::move(data))})));
        return LocalServer::Unpack(client.NextMessage());
    }

    WebSocketProbe Client() const { return {listener.port(), folder.path() / "certificate.pem"}; }

private:
    void WaitForTheGate() {
        std::unique_lock lock(mutex_);
        // The condition lets a job straight through if the gate is already open, and sends it back
        // to wait after a spurious wake-up.
        opened_.wait(lock, [this] { return isOpen_; });
    }

    // Declared before the pool and so destroyed after it, as its jobs use these three.
    std::mutex mutex_;
    std::condition_variable opened_;
    bool isOpen_ = false;

protected:
    TemporaryFolder folder;
    LocalServer::WorkerPool workers{1};
    LocalServer::GameServer server{{.dataFolder = folder.path(),
                                    .passwordCost = LocalServer::PasswordCost::Minimal,
                                    .offload = [this](std::function<void()> job) {
                                        workers.Run([this, job = std::move(job)] {
                                            WaitForTheGate();
                                            job();
                                        });
                                    }}};
    // Port 0 has the system choose a free one, which `Client` reads back from the listener.
    LocalServer::TlsListener listener{server, LocalServer::EnsureLocalhostCertificate(folder.path()), 0};
};

} // namespace

TEST_F(ServerOverSockets, AnswersOthersWhileAPasswordIsHashed) {
    Peer ann{"device-of-ann", 1};
    WebSocketProbe annsClient = Client();
    ASSERT_EQ(annsClient.Connect(), "opened");
    // Asking for a code needs no hash, so it is answered with the gate shut.
    ASSERT_EQ(AnswerOf(annsClient, ann, "1090", {{"email", email}})["status"], "0");
    annsClient->Send(LocalServer::Pack(ann.Message({ann.Request(
        "1091",
        {{"email", email}, {"password", "easel"}, {"verification_code", SecretInLastMailOf(folder.path())}})})));

    Peer bob{"device-of-bob", 2};
    WebSocketProbe bobsClient = Client();
    ASSERT_EQ(bobsClient.Connect(), "opened");
    // No job has passed the gate yet, so bob's answer came without one.
    EXPECT_EQ(AnswerOf(bobsClient, bob, "1000", Json::object())["status"], "0");
    EXPECT_FALSE(annsClient.hasEvents());

    OpenTheGate();
    EXPECT_EQ(LocalServer::Unpack(annsClient.NextMessage())["status"], "0");
}

TEST(HashingProcesses, AnswerAsTheHashingOfThisProcessDoes) {
    using LocalServer::PasswordCost;
    LocalServer::HashingProcesses processes(2);
    const LocalServer::PasswordHashing hashing = processes.hashing();

    const std::string hash = hashing.hash("easel", PasswordCost::Minimal);
    // Checked both ways: a hash made by the processes is matched here, and one made here is
    // matched by them.
    EXPECT_TRUE(LocalServer::PasswordMatches("easel", hash));
    EXPECT_TRUE(hashing.matches("easel", LocalServer::HashPassword("easel", PasswordCost::Minimal)));
    EXPECT_FALSE(hashing.matches("brush", hash));
    // There is no hash to compare with, so even a password that was right above gives false.
    EXPECT_FALSE(hashing.matchesNothing("easel", PasswordCost::Minimal));
}
