/*
 * Drives the game requests of the server, from the lobby and the waiting room through moves and
 * time-outs to the end of a game, as the clients ann, bob and eve. Small helpers build the data of
 * a request, send it and give back a status or one part of the answer. The tests check these, the
 * pushes that reach the other players and the record that the server keeps. They move time on by
 * adding to `now` and compare times exactly, so a request must not be put before or after such a
 * step without care.
 */
#include "ServerFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ServerGames : public ServerFixture {
protected:
    static Json Id(const std::string& gameId = "g") { return {{"game_id", gameId}}; }

    // Data about the game "g" with one more field, which is the shape that nearly all requests
    // below share.
    static Json With(const char* name, Json value) { return {{"game_id", "g"}, {name, std::move(value)}}; }

    // Sends the same state as the public and the private one, so a test can tell by its number
    // which move a stored private state comes from.
    std::string Move(Peer& peer, const Json& state) {
        return StatusOf(peer, "1020", With("move_data", {{"public_game_state", state}, {"private_game_state", state}}));
    }

    // Differs from `Move` by its null private state. The server takes such a move from a player
    // who isn't on turn too, provided that it is the next one.
    std::string CleanUp(Peer& peer, const Json& state) {
        return StatusOf(peer, "1020",
                        With("move_data", {{"public_game_state", state}, {"private_game_state", nullptr}}));
    }

    // `reporter` sends the request, and `player` is the one said to have run out of time.
    std::string ReportTimeOut(Peer& reporter, const Peer& player) {
        return StatusOf(reporter, "1023", With("user_id", player.userId));
    }

    // Serves "1022" and "1024" alike, since both take the same data and answer with the player's
    // new totals.
    Json Release(Peer& peer, const std::string& type, std::optional<int> points) {
        return Ask(peer, type, With("online_progress_increment", Increment(points)))["new_online_progress"];
    }

    // The record of "g" as this player gets it: of the private states it holds only the player's
    // own, and it is null for somebody who left before the start.
    Json RecordOf(Peer& peer) {
        const Json wanted = {{"local_game_ids", Json::array()}, {"online_game_ids", {"g"}}};
        return Ask(peer, "1036", wanted)["online_game_states"][0];
    }

    // Without a configuration this asks for the open games, and with a private code for the game
    // of that key. The ids keep the order of the answer, which the tests rely on.
    std::vector<std::string> Lobby(Peer& peer, Json configuration = nullptr) {
        const Json answer = Ask(peer, "1016", {{"configuration", std::move(configuration)}});
        std::vector<std::string> ids;
        for (const Json& game : answer.at("joinable_games")) {
            ids.push_back(game.at("game_id"));
        }
        return ids;
    }
};

} // namespace

TEST_F(ServerGames, TheLobbyListsOpenGamesAndAKeyFindsAPrivateOne) {
    Ask(ann, "1011", NewGame("open"));
    Ask(ann, "1011", NewGame("full"));
    Ask(eve, "1012", Id("full"));
    Ask(bob, "1011", NewGame("own"));
    const std::string key = Ask(ann, "1011", NewGame("hidden", 2, true))["game_state"]["private_code"];

    // Only "open" is left for bob: "full" has no seat free, "own" is his, and "hidden" is private.
    EXPECT_THAT(Lobby(bob), ElementsAre("open"));
    EXPECT_LE(key.size(), 10u);
    EXPECT_THAT(Lobby(bob, {{"private_code", key}}), ElementsAre("hidden"));
    // A percent sign matches anything in an SQL LIKE, so a key has to be compared as it stands.
    EXPECT_THAT(Lobby(bob, {{"private_code", "%"}}), IsEmpty());
    EXPECT_THAT(Lobby(bob, {{"private_code", ""}}), IsEmpty());
}

TEST_F(ServerGames, TheLobbyListsTheNewestGamesAsFarAsAClientShowsThem) {
    constexpr int hosts = 21;
    std::vector<std::string> created;
    for (int host = 0; host < hosts; ++host) {
        // Each round needs another user, because one user can't have more than five games waiting.
        eve.deviceId = "host-" + std::to_string(host);
        now += 3600;
        for (int game = 0; game < 5; ++game) {
            // The five games of a host share one `now`, so the order expected below also needs the
            // later of two equally old games to come first.
            created.push_back(std::to_string(host) + "-" + std::to_string(game));
            Ask(eve, "1011", NewGame(created.back()));
        }
    }
    Ask(bob, "1011", NewGame("own"));

    // Read backwards, the 105 games run from "20-4" to "0-0". The first hundred end at "1-0", so
    // those of host 0 are left out.
    const std::vector<std::string> newest(created.rbegin(), created.rbegin() + 100);
    EXPECT_EQ(Lobby(bob), newest);
    // Ann sees bob's game at the top, so it is missing from his own list because it is his and not
    // because of its age.
    EXPECT_EQ(Lobby(ann).front(), "own");
}

TEST_F(ServerGames, CreatingAndJoiningHaveLimits) {
    Ask(ann, "1011", NewGame("g"));
    Json longMode = NewGame("long");
    longMode["configuration"]["game_mode"] = std::string(5000, 'm');
    // Among these are an id that is taken, one that holds a path, one of 65 characters, player
    // counts of one and six, and a configuration that is too long.
    for (const Json& game : {NewGame("g"), NewGame(""), NewGame("../x"), NewGame(std::string(65, 'x')),
                             NewGame("one", 1), NewGame("six", 6), longMode}) {
        EXPECT_EQ(StatusOf(bob, "1011", game), "105") << game;
    }
    // Ann created "g" and so has a seat in it already.
    EXPECT_EQ(StatusOf(ann, "1012", Id()), "105");

    for (const char* id : {"b1", "b2", "b3", "b4", "b5"}) {
        Ask(bob, "1011", NewGame(id));
    }
    EXPECT_EQ(StatusOf(bob, "1011", NewGame("b6")), "105");
    // Joining counts towards the same limit of five as creating does.
    EXPECT_EQ(StatusOf(bob, "1012", Id()), "105");

    // Leaving brings bob below his limit, and eve takes the last seat of "g". His next refusal is
    // therefore due to the full game. "b5" lost its only player and can't be joined any more.
    Ask(bob, "1015", Id("b5"));
    Ask(eve, "1012", Id());
    EXPECT_EQ(StatusOf(bob, "1012", Id()), "105");
    EXPECT_EQ(StatusOf(eve, "1012", Id("b5")), "105");
}

TEST_F(ServerGames, TheWaitingRoomPassesToTheNextHostWhoStartsItWhenFull) {
    // The host sends move number 7, but the record below starts at 0.
    const Json start = With("initial_game_state", State(7, eve));
    const Json picks = With("player_config", {{"0", "Variety"}});
    Ask(ann, "1011", NewGame("g"));
    Ask(bob, "1012", Id());
    Ask(ann, "1014", picks);
    Ask(ann, "1015", Id());
    EXPECT_EQ(StatusOf(ann, "1014", picks), "105");
    // Bob is the host now, but he is alone and the game isn't full.
    EXPECT_EQ(StatusOf(bob, "1013", start), "105");
    Ask(bob, "1014", picks);
    EXPECT_EQ(StatusOf(bob, "1014", With("player_config", {{"0", std::string(5000, 'c')}})), "105");
    Ask(eve, "1012", Id());
    // The game is full now, but eve isn't its host.
    EXPECT_EQ(StatusOf(eve, "1013", start), "105");
    Ask(bob, "1013", start);

    const Json record = eve.inbox.back()["data"]["game_state"];
    // Whoever causes a change gets no push about it. Ann hears of bob's joining; bob hears of
    // ann's choice, her leaving and eve's joining; eve hears of the start.
    EXPECT_THAT(TakePushes(ann), ElementsAre("1010"));
    EXPECT_THAT(TakePushes(bob), ElementsAre("1013", "1012", "1010"));
    EXPECT_THAT(TakePushes(eve), ElementsAre("1011"));
    EXPECT_EQ(record["player_ids"], Json({bob.userId, eve.userId}));
    // Ann's choice went when she left, so only bob's remains.
    EXPECT_EQ(record["configuration"]["config_by_player"], Json({{bob.userId, picks["player_config"]}}));
    EXPECT_EQ(record["time_started"], now);
    EXPECT_EQ(record["public_game_state"], State(0, eve));
    EXPECT_EQ(record["private_game_states"], Json({{eve.userId, State(0, eve)}}));
    EXPECT_EQ(record["clock_states"][bob.userId], Json({{"seconds_left", 60}, {"reserve_seconds_left", 100}}));

    EXPECT_EQ(StatusOf(bob, "1013", start), "105");
    EXPECT_EQ(StatusOf(bob, "1014", picks), "105");
    EXPECT_EQ(StatusOf(bob, "1015", Id()), "105");
    EXPECT_EQ(CleanUp(ann, State(1, bob)), "105");
    EXPECT_TRUE(RecordOf(ann).is_null());
}

TEST_F(ServerGames, OnlyTheNextMoveIsTakenAndOnlyFromThePlayerOnTurn) {
    StartGameOfThree();
    // The first is out of turn, the second skips move 1, and the third is refused for its action
    // alone.
    EXPECT_EQ(Move(bob, State(1, eve)), "105");
    EXPECT_EQ(Move(ann, State(2, bob)), "105");
    EXPECT_EQ(Move(ann, State(1, bob, "Playing", /*action=*/1)), "105");
    EXPECT_EQ(Move(ann, State(1, bob)), "0");

    // Bob is on turn, yet eve's clean-up is taken. Ann's comes too late, as move 2 is already
    // there.
    EXPECT_EQ(CleanUp(eve, State(2, eve)), "0");
    EXPECT_EQ(CleanUp(ann, State(2, eve)), "105");

    EXPECT_THAT(TakePushes(bob), ElementsAre("1020", "1020"));
    EXPECT_EQ(RecordOf(ann)["private_game_states"], Json({{ann.userId, State(1, bob)}}));
    // A clean-up brings no private state, so eve's is still that of the start while the public
    // state is at move 2.
    EXPECT_EQ(RecordOf(eve)["private_game_states"], Json({{eve.userId, State(0, ann)}}));
    EXPECT_EQ(RecordOf(bob)["public_game_state"], State(2, eve));
}

TEST_F(ServerGames, APrivateStateLiesBetweenTheStoredOneAndThePublicOne) {
    StartGameOfThree();
    Move(ann, State(1, bob));
    Move(bob, State(2, eve, "Ended"));
    ann.inbox.clear();

    // Eve's stored state is at 0 and the public one at 2. So 3 is too new, 1 is taken, 0 is then
    // older than the stored 1, and 2 may come twice.
    for (const auto& [move, status] : {std::pair{3, "105"}, {1, "0"}, {0, "105"}, {2, "0"}, {2, "0"}}) {
        EXPECT_EQ(StatusOf(eve, "1021", With("private_state", State(move, eve))), status) << move;
    }
    EXPECT_THAT(ann.inbox, IsEmpty());
}

TEST_F(ServerGames, AnOverrunComesFromTheReserveOfWhoeverWasOnTurn) {
    StartGameOfThree();
    now += 59;
    Move(ann, State(1, bob));
    now += 90;
    CleanUp(eve, State(2, eve));

    // Ann's 59 seconds stay within the 60 of a turn. Bob's 90 are 30 too many, which leaves 100 -
    // 30 = 70 of his reserve, although it was eve who sent the move.
    const Json record = RecordOf(ann);
    EXPECT_EQ(record["turn_start_time"], now);
    for (const auto& [peer, reserve] : {std::pair{&ann, 100}, {&bob, 70}, {&eve, 100}}) {
        EXPECT_EQ(record["clock_states"][peer->userId],
                  Json({{"seconds_left", 60}, {"reserve_seconds_left", reserve}}));
    }
}

TEST_F(ServerGames, APlayerOutOfTimeIsListedOnceAndCanOnlyWatchAndCleanUp) {
    StartGameOfThree();
    // A player has 60 + 100 = 160 seconds before the time is out, so a report after 159 is too
    // early.
    now += 159;
    EXPECT_EQ(ReportTimeOut(bob, ann), "105");
    now += 1;
    EXPECT_EQ(ReportTimeOut(bob, eve), "105");
    EXPECT_EQ(ReportTimeOut(bob, ann), "0");
    EXPECT_EQ(ReportTimeOut(eve, ann), "105");
    EXPECT_EQ(RecordOf(bob)["players_left_game"], Json({ann.userId}));
    // The time-out itself makes no move: ann is still on turn until somebody cleans up.
    EXPECT_EQ(RecordOf(bob)["public_game_state"], State(0, ann));

    EXPECT_EQ(Move(ann, State(1, bob)), "105");
    EXPECT_EQ(CleanUp(ann, State(1, bob)), "0");
    Move(bob, State(2, eve));
    Release(ann, "1024", std::nullopt);
    Move(eve, State(3, bob));
    // She hears of her time-out and of bob's move, but not of eve's, which came after she had
    // released the game.
    EXPECT_THAT(TakePushes(ann), ElementsAre("1022", "1020"));
}

TEST_F(ServerGames, TheEndingMoveEndsTheGameAndEachPlayerCountsItOnce) {
    StartGameOfThree();
    Move(ann, State(1, bob));
    Move(bob, State(2, eve, "Ended"));
    const double end = now;
    EXPECT_TRUE(eve.inbox.at(0)["data"]["game_state"]["time_ended"].is_null());
    EXPECT_EQ(eve.inbox.at(1)["data"]["game_state"]["time_ended"], end);
    now += 1000;
    EXPECT_EQ(Move(eve, State(3, ann)), "105");
    EXPECT_EQ(ReportTimeOut(ann, eve), "105");

    const Json totals = Release(ann, "1024", 31);
    EXPECT_EQ(totals["total_points"], 31);
    // A second release, even by the other request type, adds nothing and gives the same totals.
    EXPECT_EQ(Release(ann, "1022", std::nullopt), totals);
    EXPECT_EQ(Ask(ann, "1000")["online_progress"], totals);
    EXPECT_THAT(Ask(ann, "1000")["active_online_games"], IsEmpty());

    const Json stillActive = Ask(bob, "1000")["active_online_games"].at(0);
    EXPECT_EQ(stillActive["time_ended"], end);
    // Ann released the game after its end, which doesn't count as leaving it. For bob it stays
    // active until he releases it too.
    EXPECT_THAT(stillActive["players_left_game"], IsEmpty());
}

TEST_F(ServerGames, AGameThatEverybodyAbandonsEndsWithTheLast) {
    StartGameOfThree();
    EXPECT_EQ(Release(ann, "1022", std::nullopt)["number_of_abandoned_games"], 1);
    Release(bob, "1022", std::nullopt);
    EXPECT_TRUE(RecordOf(ann)["time_ended"].is_null());
    now += 5;
    Release(eve, "1022", std::nullopt);

    // Somebody who has left gets no more pushes, so ann hears nothing and eve hears of the two who
    // went before her.
    EXPECT_THAT(TakePushes(ann), IsEmpty());
    EXPECT_THAT(TakePushes(eve), ElementsAre("1021", "1021"));
    EXPECT_EQ(RecordOf(ann)["time_ended"], now);
    EXPECT_EQ(RecordOf(ann)["players_left_game"], Json({ann.userId, bob.userId, eve.userId}));
}
