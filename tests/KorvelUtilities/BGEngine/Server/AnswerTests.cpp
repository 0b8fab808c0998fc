#include "ScriptedClient.h"

namespace KorvelUtilities::Server {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

using Answers = ScriptedClient;

/// The data of a game's answer or push. `members` replace those of the smallest usable record.
std::string GameData(std::string_view members) {
    return fmt::format(R"({{"game_state":{{"game_id":"g1","configuration":{{}},{}}}}})", members);
}

TEST_F(Answers, WhatHasAFallbackMayBeAbsentOrNull) {
    Recording init(client.api.SendInitRequest());
    Answer(NewestId(), "0", R"({"server_time":5,"user_id":"u1","online_progress":null,"unlocked_achievements":null,
        "active_online_games":[null,{"game_id":"g1","configuration":{},"private_game_states":{"u1":null},"new":1}]})");
    ASSERT_EQ(init.values.size(), 1U) << init.error;
    ASSERT_EQ(init.values[0].activeOnlineGames.size(), 1U);
    EXPECT_THAT(init.values[0].activeOnlineGames[0].privateGameStates, IsEmpty());

    // The engine leaves such a game alone; it must not cost the user the others.
    Recording incomplete(client.api.SendJoinGameRequest("g1"));
    Answer(NewestId(), "0",
           GameData(R"("time_started":1,"player_ids":["u1"],"private_game_states":{"u1":{"state":7}})"));
    EXPECT_TRUE(incomplete.hasCompleted) << incomplete.error;

    Recording leave(client.api.SendLeaveMatchmakingRequest("g1"));
    Answer(NewestId());
    EXPECT_TRUE(leave.hasCompleted);
}

TEST_F(Answers, AnUnusableAnswerFailsOnlyItsOwnRequest) {
    test.ExpectError("JsonException");
    const std::pair<std::string, const char*> cases[] = {
        {"null", "not an object"},
        {"{}", "lacks \"game_state\""},
        {GameData(R"("game_id":7)"), "\"game_id\" is not a text"},
        {GameData(R"("time_created":1e300)"), "time is out of range"},
        {GameData(R"("configuration":{"max_players":4294967298})"), "\"max_players\" is out of range"},
        {GameData(R"("configuration":{"timer":{"data":{"seconds_per_move":1e30}}})"), "timer is out of range"},
        {GameData(R"("public_game_state":{"move_index":2147483647})"), "version is out of range"},
    };
    for (const auto& [data, problem] : cases) {
        Recording bad(client.api.SendJoinGameRequest("g1"));
        const auto badId = NewestId();
        Recording good(client.api.SendJoinGameRequest("g1"));
        Answer(badId, "0", data);
        Answer(NewestId(), "0", GameData(R"("time_created":1)"));
        EXPECT_THAT(bad.error, HasSubstr(problem));
        EXPECT_TRUE(good.hasCompleted) << data;
    }
    EXPECT_THAT(ResentIds(), IsEmpty());
}

TEST_F(Answers, ARefusalNeedNotCarryWhatASuccessMust) {
    for (const char* data : {"null", "{}"}) {
        Recording logIn(client.api.SendLogInRequest("ada@example.com", "password"));
        Answer(NewestId(), "1", data);
        EXPECT_THAT(logIn.error, HasSubstr("status code: 1 ")) << data;
    }
}

TEST_F(Answers, APushStreamTakesOnlyItsOwnAndOutlivesABadPush) {
    test.ExpectError("JsonException");
    Recording moves(client.api.OtherPlayerMadeMove("g1"));
    const auto good = GameData(R"("time_created":7)");

    Deliver("1020", "", "0", GameData(R"("game_id":"another")"));
    Deliver("1020", "", "1", good);
    Deliver("1021", "", "0", good);
    Deliver("1020", "", "0", GameData(R"("player_ids":5)"));
    Deliver("1020", "", "0", "null");
    EXPECT_THAT(moves.values, IsEmpty());

    Deliver("1020", "", "0", good);
    ASSERT_EQ(moves.values.size(), 1U);
    EXPECT_EQ(moves.values[0].gameState.timeCreated, 7);
    EXPECT_FALSE(moves.hasEnded());
}

} // namespace
} // namespace KorvelUtilities::Server
