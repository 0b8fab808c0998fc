/*
 * Runs a game server inside the test and carries messages between it and three hand-made peers. A
 * request is packed and handed to the server, and each delivery that comes back is unpacked into
 * the inbox of the peer whose connection it names. Exchange takes the newest one as the answer and
 * leaves the rest there as pushes. The server's clock, log and jobs go through fields of the
 * fixture, so that a test can drive or read them.
 */
#include "ServerFixture.h"

#include "Support/Mailbox.h"

Json Peer::Request(const std::string& type, Json data) {
    // The connection stands in front so that peers never share an id: Ann, on connection 1, sends
    // "1-1" and then "1-2".
    return {{"data", std::move(data)},
            {"request_type", type},
            {"request_id", std::to_string(connection) + "-" + std::to_string(++requestCount)},
            {"timestamp", 1.5}};
}

Json Peer::Message(const std::vector<Json>& requests) const {
    const Json header = {{"version", version},   {"udid", deviceId}, {"session_id", "session"},
                         {"login_token", token}, {"platform", "1"},  {"debug", "0"}};
    return {{"header", header}, {"requests", requests}};
}

ServerFixture::ServerFixture() {
    // The server must exist before a peer can ask it for the user id by which State names players.
    Restart();
    for (Peer* peer : {&ann, &bob, &eve}) {
        peer->userId = Ask(*peer, "1000").at("user_id");
    }
}

void ServerFixture::Restart() {
    // The old server is destroyed before the new one is built on the same folder. The clock is
    // read through the fixture at each call, but the budget is copied here, so a later change
    // waits for the next restart.
    server.emplace(LocalServer::GameServer::Options{.dataFolder = folder.path(),
                                                    .clock = [this] { return now; },
                                                    .log = [this](const std::string& line) { log.push_back(line); },
                                                    .passwordCost = LocalServer::PasswordCost::Minimal,
                                                    .offload = [this](auto job) { TakeJob(std::move(job)); },
                                                    .messageBudget = messageBudget});
}

void ServerFixture::TakeJob(std::function<void()> job) {
    ++jobCount;
    if (holdsWork) {
        heldJobs.Push(std::move(job));
    } else {
        // The job is over before offload returns, so it runs within the server's own call.
        job();
    }
}

void ServerFixture::Deliver(Peer& peer, const LocalServer::Bytes& payload) {
    Route(server->Receive(peer.connection, payload));
}

void ServerFixture::FinishJob() {
    // The job runs first, since Resume collects what the server can send once it is done.
    heldJobs.Pop()();
    Resume();
}

void ServerFixture::Resume() {
    Route(server->Resume());
}

void ServerFixture::Route(const std::vector<LocalServer::Delivery>& deliveries) {
    for (const LocalServer::Delivery& delivery : deliveries) {
        const std::array peers{&ann, &bob, &eve};
        const auto receiver = std::ranges::find(peers, delivery.connection, &Peer::connection);
        // A failed assertion returns from Route, so the deliveries after a stray one are dropped.
        ASSERT_NE(receiver, peers.end()) << "a delivery on connection " << delivery.connection
                                         << LocalServer::Unpack(delivery.payload).dump();
        (*receiver)->inbox.push_back(LocalServer::Unpack(delivery.payload));
    }
}

Json ServerFixture::Exchange(Peer& peer, const Json& message) {
    const std::size_t before = peer.inbox.size();
    Deliver(peer, LocalServer::Pack(message));
    // Throws when nothing new came, so that an old push is never taken for the answer. With 2
    // things before and 4 now this reads index 3, the last; with 2 before and still 2 now it asks
    // for index 2, which is out of range.
    Json response = peer.inbox.at(std::max(before + 1, peer.inbox.size()) - 1);
    peer.inbox.pop_back();
    return response;
}

std::string ServerFixture::StatusOf(Peer& peer, const std::string& type, Json data) {
    return Exchange(peer, peer.Message({peer.Request(type, std::move(data))})).at("status");
}

Json ServerFixture::Ask(Peer& peer, const std::string& type, Json data) {
    const Json answer = Exchange(peer, peer.Message({peer.Request(type, std::move(data))}));
    EXPECT_EQ(answer.at("status"), "0") << "request " << type;
    return answer.at("data");
}

std::vector<std::string> ServerFixture::TakePushes(Peer& peer) {
    std::vector<std::string> types;
    for (const Json& push : std::exchange(peer.inbox, {})) {
        // A push answers no request, so an answer left behind in the inbox fails here.
        EXPECT_EQ(push.at("request_id"), "");
        types.push_back(push.at("response_type"));
    }
    return types;
}

void ServerFixture::SignUp(Peer& peer, const std::string& email, const std::string& password) {
    Ask(peer, "1090", {{"email", email}});
    // The code comes with the mail of the first request, so it has to be read between the two. The
    // token is kept because Message puts it into each later header.
    const std::string code = SecretInLastMailOf(folder.path());
    peer.token =
        Ask(peer, "1091", {{"email", email}, {"password", password}, {"verification_code", code}}).at("login_token");
}

Json ServerFixture::Increment(std::optional<int> points, bool hasWon) {
    // Without points the game counts as abandoned and hasWon is ignored: both has_won and points
    // are then null. Increment(7, true) gives a finished, won game with 7 points.
    return {{"was_abandoned", !points},
            {"was_finished", points.has_value()},
            {"has_won", points ? Json(hasWon) : Json()},
            {"points", points ? Json(*points) : Json()},
            {"custom_data", nullptr}};
}

Json ServerFixture::NewGame(const std::string& gameId, int seats, bool isPrivate) {
    const Json timer = {{"timer_type", 1}, {"data", {{"seconds_per_move", 60.0}, {"total_reserve_seconds", 100.0}}}};
    return {{"game_id", gameId},
            {"configuration",
             {{"timer", timer},
              {"max_players", seats},
              {"min_players", seats},
              {"private", isPrivate},
              {"game_mode", "base"}}}};
}

Json ServerFixture::State(int move, const Peer& onTurn, const std::string& stage, int action) {
    const Json data = {{"currentStage", stage}, {"playerOnTurn", {{"id", onTurn.userId}}}};
    return {{"state", {{"version", 0}, {"data", data}}}, {"move_index", move}, {"action_index", action}};
}

void ServerFixture::StartGameOfThree() {
    Ask(ann, "1011", NewGame("g", 3));
    Ask(bob, "1012", {{"game_id", "g"}});
    Ask(eve, "1012", {{"game_id", "g"}});
    Ask(ann, "1013", {{"game_id", "g"}, {"initial_game_state", State(0, ann)}});
    // What the joining and starting pushed is thrown away, so a test sees only what follows.
    for (Peer* peer : {&ann, &bob, &eve}) {
        peer->inbox.clear();
    }
}
