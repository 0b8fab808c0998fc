#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/HandledRequests.h"
#include "ServerFixture.h"

#include <random>

using LocalServer::Bytes;
using LocalServer::Gzip;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using ServerMessages = ServerFixture;

TEST_F(ServerMessages, ANewDeviceGetsThisFirstAnswer) {
    const std::string totals = R"({"number_of_finished_games": 0, "number_of_abandoned_games": 0,
        "number_of_games_won": 0, "total_points": 0, "best_result": 0, "top_games_info": [], "recent_game_ids": [],
        "custom_progress": null})";
    const auto expected = nlohmann::json::parse(R"({"status": "0", "response_type": "5000", "request_id": "1-2",
        "data": {"server_time": 1700000000, "latest_version": null, "required_version": null, "user_logged_in": false,
            "user_id": "Painter1001", "username": null, "email": null, "language": null, "rating": null,
            "unlocked_achievements": [], "active_tournament": null, "active_online_games": [],
            "online_progress": )" + totals + R"(,
            "local_profiles": [{"profile_id": "0", "profile_name": null, "progress": )" +
                                                totals + "}]}}");

    EXPECT_EQ(nlohmann::json::parse(Exchange(ann, ann.Message({ann.Request("1000")})).dump()), expected);
}

TEST_F(ServerMessages, UnreadablePayloadsAreLoggedUnquotedAndDropped) {
    const Bytes good = LocalServer::Pack(ann.Message({ann.Request("1000")}));
    Bytes twoMembers = good;
    twoMembers.insert(twoMembers.end(), good.begin(), good.end());
    const std::pair<Bytes, std::string> cases[] = {
        {{}, "not gzip"},
        {{'{', '}'}, "not gzip"},
        {Bytes(good.begin(), good.end() - 6), "not gzip"},
        {twoMembers, "follows"},
        {Gzip(std::string(LocalServer::maxUnpackedSize + 1, ' ')), "too much"},
        {Gzip(R"({"a\"":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"), "too deeply"},
        {Gzip(R"(["hunter2"])"), "not a JSON object"},
        {Gzip(R"({"password": "hunter2)"), "not a JSON object"},
        {Gzip("{\"password\": \"hunter2\xff\"}"), "not a JSON object"},
    };
    for (const auto& [payload, reason] : cases) {
        log.clear();
        now += 60; // Within a minute, a line that was written already is only counted.
        Deliver(ann, payload);
        EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr(reason), Not(HasSubstr("hunter2")))));
        EXPECT_TRUE(ann.inbox.empty()) << reason;
        EXPECT_EQ(StatusOf(ann, "1000"), "0") << reason;
    }
    // Brackets inside a text are no nesting.
    EXPECT_EQ(StatusOf(ann, "1032", {{"username", "\\\"" + std::string(60, '[')}}), "0");
}

TEST_F(ServerMessages, EveryRequestIsAnsweredInOrderAndFailsAlone) {
    Json hugeIndex = State(1, ann);
    hugeIndex["move_index"] = 1LL << 40;
    const std::pair<Json, std::string> cases[] = {
        {ann.Request("1040"), "102"},
        {ann.Request("01000"), "102"},
        {ann.Request("1032", {{"username", 7}}), "104"},
        {ann.Request("1032"), "104"},
        {ann.Request("1032", nullptr), "104"},
        {ann.Request("1031", {{"user_ids", {"a", 1}}}), "104"},
        {ann.Request("1021", {{"game_id", "g"}, {"private_state", hugeIndex}}), "104"},
        {{{"request_type", 1000}, {"request_id", "typed"}, {"data", Json::object()}}, "104"},
        {ann.Request("1012", {{"game_id", "'; DROP TABLE games; --"}}), "105"},
        {ann.Request("1001", {{"token", "push"}}), "0"},
    };
    std::vector<Json> requests;
    std::deque<Json> expected;
    for (const auto& [request, status] : cases) {
        requests.push_back(request);
        expected.push_back(
            {{"status", status}, {"response_type", "5000"}, {"request_id", request["request_id"]}, {"data", nullptr}});
    }

    Deliver(ann, LocalServer::Pack(ann.Message(requests)));

    EXPECT_EQ(ann.inbox, expected);
}

TEST_F(ServerMessages, AFaultyHeaderRejectsTheWholeMessageAndRunsNothing) {
    server->SetVersionPolicy({.oldestAccepted = "0.10", .requiredSoon = "2.0"});
    const Json message = ann.Message({ann.Request("1000")});
    const std::tuple<const char*, Json, const char*> cases[] = {{"version", "0.9.5", "103"},
                                                                {"login_token", "made up", "101"},
                                                                {"udid", nullptr, "104"},
                                                                {"version", 1, "104"}};
    for (const auto& [member, value, status] : cases) {
        Json faulty = message;
        faulty["header"][member] = value;
        EXPECT_EQ(Exchange(ann, faulty),
                  Json({{"status", status}, {"response_type", "9999"}, {"request_id", ""}, {"data", nullptr}}));
    }
    EXPECT_EQ(Exchange(ann, message)["data"]["required_version"], "2.0");
}

TEST_F(ServerMessages, ALongMessageIsUnpackedOnAWorker) {
    std::mt19937 random(7);
    std::string noise(200'000, ' ');
    std::ranges::generate(noise, [&] { return static_cast<char>('a' + random() % 26); });
    holdsWork = true;

    Deliver(eve, Bytes(noise.begin(), noise.end()));
    Deliver(eve, LocalServer::Pack(eve.Message({eve.Request("1001", {{"token", noise}})})));
    EXPECT_EQ(heldJobs.size(), 1u);
    EXPECT_EQ(StatusOf(bob, "1000"), "0");

    FinishJob();
    EXPECT_THAT(log, Contains(HasSubstr("not gzip")));
    ASSERT_EQ(heldJobs.size(), 1u);
    EXPECT_TRUE(eve.inbox.empty());
    FinishJob();
    ASSERT_EQ(eve.inbox.size(), 1u);
    EXPECT_EQ(eve.inbox[0]["status"], "0");
}

TEST_F(ServerMessages, ConnectionsWithManyRequestsTakeTurns) {
    int wakeUps = 0;
    server->SetWakeUp([&] { ++wakeUps; });
    std::vector<Json> requests;
    for (int i = 0; i < 150; ++i) {
        requests.push_back(eve.Request("1001", {{"token", "push"}}));
    }
    Deliver(eve, LocalServer::Pack(eve.Message(requests)));
    const std::size_t firstTurn = eve.inbox.size();
    EXPECT_GT(firstTurn, 0u);
    EXPECT_LT(firstTurn, requests.size());
    EXPECT_EQ(wakeUps, 1);

    // What comes meanwhile waits for its turn on the same connection, and is answered at once on another.
    Deliver(eve, LocalServer::Pack(eve.Message({eve.Request("1000")})));
    EXPECT_EQ(eve.inbox.size(), firstTurn);
    EXPECT_EQ(StatusOf(bob, "1000"), "0");

    for (int turn = 0; turn < 10 && wakeUps > 0; ++turn) {
        --wakeUps;
        Resume();
    }
    EXPECT_EQ(wakeUps, 0);
    ASSERT_EQ(eve.inbox.size(), requests.size() + 1);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(eve.inbox[i]["request_id"], requests[i]["request_id"]);
        EXPECT_EQ(eve.inbox[i]["status"], "0");
    }
    EXPECT_EQ(eve.inbox.back()["data"]["user_id"], eve.userId);
}

/// A turn ends once its answers take a sixteenth of the budget, so that the transport has them before more are built;
/// or once they take much text, however well it packs, for building it is what takes time.
TEST_F(ServerMessages, LongAnswersGoToTheTransportBeforeMoreAreBuilt) {
    struct Case {
        std::string gameId;
        std::size_t budget;
        std::string picture;
    };
    // Random hexadecimal packs to about half its length: each history answer takes over 20 KiB, and a sixteenth of
    // a budget of 1 MiB is a few of them.
    std::mt19937 random(7);
    std::string noise(40 << 10, '0');
    std::ranges::generate(noise, [&] { return "0123456789abcdef"[random() % 16]; });
    const std::vector<Case> cases = {{"noisy", 1 << 20, noise}, {"plain", messageBudget, std::string(100 << 10, 'p')}};
    for (const Case& test : cases) {
        messageBudget = test.budget;
        Restart();
        Json state = State(0, ann);
        state["state"]["data"]["picture"] = test.picture;
        Ask(ann, "1011", NewGame(test.gameId));
        Ask(bob, "1012", {{"game_id", test.gameId}});
        Ask(ann, "1013", {{"game_id", test.gameId}, {"initial_game_state", state}});
        int wakeUps = 0;
        server->SetWakeUp([&] { ++wakeUps; });

        const Json history = {{"local_game_ids", Json::array()}, {"online_game_ids", {test.gameId}}};
        std::vector<Json> requests;
        for (int i = 0; i < 6; ++i) {
            requests.push_back(ann.Request("1036", history));
        }
        ann.inbox.clear();
        Deliver(ann, LocalServer::Pack(ann.Message(requests)));
        EXPECT_GT(ann.inbox.size(), 0u) << test.gameId;
        EXPECT_LT(ann.inbox.size(), 4u) << test.gameId;
        for (int turn = 0; turn < 10 && wakeUps > 0; ++turn) {
            --wakeUps;
            Resume();
        }
        ASSERT_EQ(ann.inbox.size(), requests.size()) << test.gameId;
        EXPECT_EQ(ann.inbox.back()["data"]["online_game_states"][0]["public_game_state"]["state"]["data"]["picture"],
                  test.picture);
    }
}

namespace {

std::vector<Json> PushTokens(Peer& peer, int count) {
    std::vector<Json> requests;
    for (int i = 0; i < count; ++i) {
        requests.push_back(peer.Request("1001", {{"token", "push"}}));
    }
    return requests;
}

} // namespace

TEST_F(ServerMessages, BusyConnectionsShareOneWakeUpAndTakeTurnsRoundTheLine) {
    int pendingWakeUps = 0;
    server->SetWakeUp([&] { ++pendingWakeUps; });
    const std::array peers{&ann, &bob, &eve};
    std::vector<std::string> turns;
    const auto takeTurn = [&] {
        EXPECT_EQ(pendingWakeUps, 1);
        pendingWakeUps = 0;
        std::vector<std::size_t> answered;
        for (const Peer* peer : peers) {
            answered.push_back(peer->inbox.size());
        }
        Resume();
        EXPECT_LE(pendingWakeUps, 1);
        for (std::size_t i = 0; i < peers.size(); ++i) {
            if (peers[i]->inbox.size() > answered[i]) {
                turns.push_back(peers[i]->deviceId);
            }
        }
    };

    Deliver(ann, LocalServer::Pack(ann.Message(PushTokens(ann, 200))));
    Deliver(bob, LocalServer::Pack(bob.Message(PushTokens(bob, 200))));
    EXPECT_EQ(pendingWakeUps, 1);
    takeTurn();
    takeTurn();
    // A newcomer has its first turn at once, and its next within one round.
    Deliver(eve, LocalServer::Pack(eve.Message(PushTokens(eve, 100))));
    EXPECT_GT(eve.inbox.size(), 0u);
    EXPECT_LT(eve.inbox.size(), 100u);
    for (int resumes = 0; resumes < 100 && pendingWakeUps > 0; ++resumes) {
        takeTurn();
    }

    ASSERT_GE(turns.size(), 5u);
    EXPECT_THAT(std::vector(turns.begin(), turns.begin() + 5),
                ElementsAre(ann.deviceId, bob.deviceId, ann.deviceId, bob.deviceId, eve.deviceId));
    for (const auto& [peer, count] : {std::pair{&ann, 200u}, {&bob, 200u}, {&eve, 100u}}) {
        EXPECT_EQ(peer->inbox.size(), count) << peer->deviceId;
    }
}

TEST_F(ServerMessages, ARequestRunsOnceEvenIfItWasRefusedOrTheServerRestarted) {
    const Json rename = bob.Message({bob.Request("1032", {{"username", "Robert"}})});
    const Json earlyJoin = bob.Message({bob.Request("1012", {{"game_id", "g"}})});
    EXPECT_EQ(Exchange(bob, rename)["status"], "0");
    EXPECT_EQ(Exchange(bob, earlyJoin)["status"], "105");
    Ask(bob, "1032", {{"username", "Bob"}});
    Ask(ann, "1011", NewGame("g"));

    Restart();

    EXPECT_EQ(Exchange(bob, rename)["status"], "100");
    EXPECT_EQ(Exchange(bob, earlyJoin)["status"], "100");
    const Json user = Ask(bob, "1000");
    EXPECT_EQ(user["username"], "Bob");
    EXPECT_TRUE(user["active_online_games"].empty());
}

TEST_F(ServerMessages, RequestIdsAreKeptForEachDeviceWhateverItsConnectionOrAccount) {
    const Json annsRename = ann.Message({ann.Request("1032", {{"username", "Ann"}})});
    Json bobsRename = bob.Message({bob.Request("1032", {{"username", "Bob"}})});
    bobsRename["requests"][0]["request_id"] = annsRename["requests"][0]["request_id"];

    EXPECT_EQ(Exchange(ann, annsRename)["status"], "0");
    EXPECT_EQ(Exchange(bob, bobsRename)["status"], "0");
    EXPECT_EQ(Ask(eve, "1031", {{"user_ids", {ann.userId, bob.userId}}})["usernames"],
              Json({{ann.userId, "Ann"}, {bob.userId, "Bob"}}));

    server->Disconnect(ann.connection);
    ann.connection = 4;
    EXPECT_EQ(Exchange(ann, annsRename)["status"], "100");
    SignUp(ann, "ann@example.com", "easel");
    EXPECT_EQ(Exchange(ann, ann.Message(annsRename["requests"]))["status"], "100");

    // Bob's device signs in to Ann's account, and sends its queue again before it has the answers.
    const std::vector<Json> queue = {bob.Request("1092", {{"email", "ann@example.com"}, {"password", "easel"}}),
                                     bob.Request("1032", {{"username", "Robert"}})};
    Deliver(bob, LocalServer::Pack(bob.Message(queue)));
    bob.token = bob.inbox.at(0)["data"]["login_token"];
    bob.inbox.clear();
    Deliver(bob, LocalServer::Pack(bob.Message(queue)));
    ASSERT_EQ(bob.inbox.size(), 2u);
    EXPECT_EQ(bob.inbox[0]["status"], "100");
    EXPECT_EQ(bob.inbox[1]["status"], "100");
}

TEST_F(ServerMessages, ARequestIdIsForgottenAfterADayOrAThousandLaterOnes) {
    const Json rename = ann.Message({ann.Request("1032", {{"username", "Ann"}})});
    EXPECT_EQ(Exchange(ann, rename)["status"], "0");
    now += 23 * 60 * 60;
    EXPECT_EQ(Exchange(ann, rename)["status"], "100");
    now += 60 * 60 + 1;
    EXPECT_EQ(Exchange(ann, rename)["status"], "0");

    const Json pushToken = bob.Message({bob.Request("1001", {{"token", "push"}})});
    EXPECT_EQ(Exchange(bob, pushToken)["status"], "0");
    std::vector<Json> later;
    for (int i = 0; i < 1000; ++i) {
        later.push_back(bob.Request("1001", {{"token", "push"}}));
    }
    Deliver(bob, LocalServer::Pack(bob.Message(later)));
    EXPECT_EQ(Exchange(bob, pushToken)["status"], "0");
    EXPECT_EQ(Exchange(bob, bob.Message({later.back()}))["status"], "100");
}

TEST_F(ServerMessages, ASenderKeepsItsLatestThousandIdsAfterEachMessage) {
    std::vector<Json> requests;
    for (int i = 0; i < 1500; ++i) {
        requests.push_back(bob.Request("1001", {{"token", "push"}}));
    }
    Deliver(bob, LocalServer::Pack(bob.Message(requests)));
    ASSERT_EQ(bob.inbox.size(), requests.size());

    LocalServer::Database database(folder.path() / "server.db");
    const auto idsOf = [&](const Peer& peer) {
        const std::string sender = LocalServer::HandledRequests::Sender(peer.deviceId, "");
        return database.Find("SELECT count(*) FROM handled_ids WHERE sender = ?", {sender});
    };
    EXPECT_EQ(idsOf(bob), "1000");
    EXPECT_EQ(idsOf(ann), "1");
    EXPECT_EQ(Exchange(bob, bob.Message({requests.back()}))["status"], "100");
}

TEST_F(ServerMessages, RequestIdsHandledBeforeAnUpgradeAreStillKnownAfterIt) {
    SignUp(bob, "bob@example.com", "canvas");
    server.reset();
    {
        // The first version kept ids for everybody; the next by user, and the one after by device or user.
        LocalServer::Database database(folder.path() / "server.db");
        database.Execute("CREATE TABLE handled_requests (id TEXT PRIMARY KEY) WITHOUT ROWID");
        database.Execute("INSERT INTO handled_requests VALUES ('of everybody')");
        database.Execute("CREATE TABLE recent_requests ("
                         "sender TEXT NOT NULL, id TEXT NOT NULL, handled REAL NOT NULL, UNIQUE (sender, id))");
        for (const auto& [sender, id] :
             {std::pair{LocalServer::HandledRequests::Sender(ann.deviceId, ""), "of a device"},
              std::pair{ann.userId, "of a device's user"}, std::pair{bob.userId, "of a user"}}) {
            database.Execute("INSERT INTO recent_requests VALUES (?, ?, ?)", {sender, id, now});
        }
    }
    Restart();

    const auto statusOf = [this](Peer& peer, const std::string& requestId) {
        Json request = peer.Request("1032", {{"username", "Someone"}});
        request["request_id"] = requestId;
        return Exchange(peer, peer.Message({request}))["status"];
    };
    EXPECT_EQ(statusOf(eve, "of everybody"), "100");
    EXPECT_EQ(statusOf(ann, "of a device"), "100");
    EXPECT_EQ(statusOf(ann, "of a device's user"), "100");
    EXPECT_EQ(statusOf(bob, "of a user"), "100");
    EXPECT_EQ(statusOf(bob, "of a device"), "0");
}

TEST_F(ServerMessages, NewDeviceAccountsAndSendersComeAtOnePaceOverAllConnections) {
    SignUp(ann, "ann@example.com", "easel");
    log.clear();
    // "0" for an answer, and for a whole message that came too fast its rejection: busy, so that the client
    // can tell it from silence and send it again.
    const auto answerTo = [this](Peer& peer, const std::string& deviceId) {
        peer.deviceId = deviceId;
        const Json answer = Exchange(peer, peer.Message({peer.Request("1000")}));
        return answer["request_id"] == ""
                   ? answer["response_type"].get<std::string>() + " " + answer["status"].get<std::string>()
                   : answer["status"].get<std::string>();
    };
    const std::string busy = "9999 1";
    // The fixture made three device accounts; each new device id of a connection that makes a new one is
    // a new connection, as a client that reconnects each time would make.
    for (int device = 0; device < 7; ++device) {
        Peer& peer = device % 2 == 0 ? bob : eve;
        peer.connection = 10 + device;
        ASSERT_EQ(answerTo(peer, "new device " + std::to_string(device)), "0") << device;
    }
    EXPECT_EQ(answerTo(bob, "one too many"), busy);
    EXPECT_EQ(answerTo(eve, "new device 1"), "0");
    // Signed in, Ann may name any device, and a new one counts as well.
    EXPECT_EQ(answerTo(ann, "device-of-ann"), "0");
    EXPECT_EQ(answerTo(ann, "a device of Ann's choosing"), busy);

    now += 6;
    EXPECT_EQ(answerTo(ann, "a device of Ann's choosing"), "0");
    EXPECT_EQ(answerTo(ann, "a device of Ann's choosing"), "0");
    // What was turned away is answered when its client sends it again.
    const Json turnedAway = bob.Message({bob.Request("1000")});
    EXPECT_EQ(Exchange(bob, turnedAway)["status"], "1");
    now += 6;
    EXPECT_EQ(Exchange(bob, turnedAway)["status"], "0");
    EXPECT_THAT(log, ElementsAre(HasSubstr("new device accounts come too fast"), HasSubstr("name new devices")));
}

TEST_F(ServerMessages, FaultsAreLoggedOnceAMinuteWithHowManyMoreCame) {
    std::vector<Json> requests;
    for (int i = 0; i < 100; ++i) {
        requests.push_back(ann.Request("1032"));
    }
    Deliver(ann, LocalServer::Pack(ann.Message(requests)));
    ASSERT_EQ(ann.inbox.size(), requests.size());
    ASSERT_THAT(log, ElementsAre(HasSubstr("Failed a request")));

    now += 60;
    EXPECT_EQ(StatusOf(ann, "1032"), "104");
    EXPECT_THAT(log, ElementsAre(log[0], log[0] + " (99 more times in that minute)", log[0]));
}
