/*
 * Feeds hand-written answers and pushes to the client's API and checks which of them are accepted,
 * which fail and which lose only some entries. A Recording collects the values, the completion and
 * the error of one call; Answer replies to a request by its id, and Deliver sends a push. Bad
 * entries carry a marker text, which lets the tests check that reports name the list concerned
 * without repeating what the server sent.
 */
#include "ScriptedClient.h"

namespace KorvelUtilities::Server {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Answers = ScriptedClient;

/// The data of a game's answer or push. `members` replace those of the smallest usable record.
std::string GameData(std::string_view members) {
    // Doubled braces stand for single ones in the format. The members come after the defaults, so
    // a repeated name such as "game_id" overrides the earlier one.
    return fmt::format(R"({{"game_state":{{"game_id":"g1","configuration":{{}},{}}}}})", members);
}

TEST_F(Answers, WhatHasAFallbackMayBeAbsentOrNull) {
    Recording init(client.api.SendInitRequest());
    // Mixes null lists, a null entry, a null private state and a member the client does not know.
    // Just the null entry is left out of the games.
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
    // No data is given at all, since this kind of answer needs none.
    Answer(NewestId());
    EXPECT_TRUE(leave.hasCompleted);
}

TEST_F(Answers, AnUnusableAnswerFailsOnlyItsOwnRequest) {
    test.ExpectError("JsonException");
    // 4294967298 is 2 to the power of 32 plus 2, which would pass as 2 players if it were cut to
    // 32 bits. 2147483647 is the largest signed 32-bit number and leaves no room for another step.
    // 1e300 is a valid JSON number but fits no integer type.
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
        // Kept before the second request goes out, because NewestId then names that one. Both
        // calls are alike, so the id alone decides which of them fails.
        const auto badId = NewestId();
        Recording good(client.api.SendJoinGameRequest("g1"));
        Answer(badId, "0", data);
        Answer(NewestId(), "0", GameData(R"("time_created":1)"));
        EXPECT_THAT(bad.error, HasSubstr(problem));
        EXPECT_TRUE(good.hasCompleted) << data;
    }
    // An answer that cannot be read must not make the client send its request again.
    EXPECT_THAT(ResentIds(), IsEmpty());
}

TEST_F(Answers, ARecordThatDoesNotReadCostsItsListOnlyItself) {
    // Sends one request, answers it and returns the length of the chosen list. An answer that
    // failed as a whole counts as 0, so it cannot pass for one that lost a single record.
    const auto sizeOf = [this](auto request, const std::string& data, auto list) -> std::size_t {
        Recording answer(request);
        Answer(NewestId(), "0", data);
        return answer.values.empty() ? 0 : std::invoke(list, answer.values.at(0)).size();
    };
    const auto init = [&](std::string_view members) {
        return sizeOf(client.api.SendInitRequest(), fmt::format(R"({{"server_time":5,"user_id":"u1",{}}})", members),
                      &InitResponseData::activeOnlineGames);
    };
    // Each list, given its text with a bad record between two good ones, says how many records arrived.
    const std::pair<const char*, std::function<std::size_t(const std::string&)>> gameLists[] = {
        {"the init answer's games", [&](const std::string& games) { return init("\"active_online_games\":" + games); }},
        {"the lobby's list",
         [&](const std::string& games) {
             return sizeOf(client.api.SendGetJoinableGamesRequest(std::nullopt), R"({"joinable_games":)" + games + "}",
                           &JoinableGamesResponseData::joinableGames);
         }},
        {"the finished games",
         [&](const std::string& games) {
             return sizeOf(client.api.SendGetGameStatesRequest({}, {"g1", "leak-me", "g3"}),
                           R"({"online_game_states":)" + games + "}", &GetGameStatesResponseData::onlineGameStates);
         }},
    };
    // Four ways to be unreadable: a number out of range, a wrong type, a missing member and an
    // unknown enumeration value.
    const std::pair<const char*, const char*> badGames[] = {
        {"version out of range", R"({"game_id":"leak-me","configuration":{},"public_game_state":{"move_index":1e12}})"},
        {"wrong type", R"({"game_id":"leak-me","configuration":{},"player_ids":"leak-me"})"},
        {"missing member", R"({"game_id":"leak-me"})"},
        {"unknown enumeration",
         R"({"game_id":"leak-me","configuration":{"timer":{"timer_type":"leak-me","data":{}}}})"},
    };
    test.ExpectError("UnreadableEntryDropped");
    for (const auto& [listName, sizeOfList] : gameLists) {
        for (const auto& [problem, badGame] : badGames) {
            const auto games = fmt::format(R"([{{"game_id":"g1","configuration":{{}}}},{},{{"game_id":"g3",
                "configuration":{{}}}}])",
                                           badGame);
            // Reading that stopped at the bad record would give 1, and an answer refused as a
            // whole 0.
            EXPECT_EQ(sizeOfList(games), 2U) << listName << ", " << problem;
        }
    }

    // Records of other kinds.
    Recording withProfiles(client.api.SendInitRequest());
    // Bad entries at three places of one answer: an achievement that is a number, a profile whose
    // points are text, and a best game without an id inside a good profile.
    Answer(NewestId(), "0", R"({"server_time":5,"user_id":"u1","unlocked_achievements":["a1",7,"a3"],
        "local_profiles":[{"profile_id":"0"},{"profile_id":"leak-me","progress":{"total_points":"leak-me"}},
                          {"profile_id":"1","progress":{"top_games_info":[{"game_id":"g1"},{"score":1},{"game_id":"g3"}]}}]})");
    ASSERT_EQ(withProfiles.values.size(), 1U) << withProfiles.error;
    const auto& profiles = withProfiles.values[0].localProfiles;
    EXPECT_EQ(withProfiles.values[0].unlockedAchievements, std::vector<std::string>({"a1", "a3"}));
    // The middle profile is gone, so index 1 is the one with id "1", and it has lost only its own
    // bad game.
    ASSERT_EQ(profiles.size(), 2U);
    EXPECT_EQ(profiles[1].progress.topGamesInfo.size(), 2U);

    Recording names(client.api.SendGetUsernamesRequest({"u1", "u2", "u3"}));
    Answer(NewestId(), "0", R"({"usernames":{"u1":"Ada","u2":["leak-me"],"u3":"Cy"}})");
    ASSERT_EQ(names.values.size(), 1U) << names.error;
    // A map follows the same rule as a list: just the name that is no text is missing.
    EXPECT_EQ(names.values[0].usernames.size(), 2U);

    const auto lines = test.crashReports.lines();
    EXPECT_THAT(lines, Contains(HasSubstr("\"active_online_games\"")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("leak-me"))));
    // Once an answer: twelve with a list of games, one with the profiles and achievements, and one with the names.
    EXPECT_THAT(test.crashReports.records(), Contains("LogErrorException: UnreadableEntryDropped").Times(14));
}

TEST_F(Answers, AListThatReplacesWhatTheDeviceHoldsTellsWhichEntriesItLeftOut) {
    test.ExpectError("UnreadableEntryDropped");
    // Gives empty data when the answer failed, so that the checks that follow have something to
    // read instead of going past the end of the values.
    const auto init = [this](std::string_view members) {
        Recording answer(client.api.SendInitRequest());
        Answer(NewestId(), "0", fmt::format(R"({{"server_time":5,"user_id":"u1",{}}})", members));
        EXPECT_EQ(answer.values.size(), 1U) << answer.error;
        return answer.values.empty() ? InitResponseData() : answer.values[0];
    };
    // A pair can be compared and printed in one check: the ids that could still be read, and
    // whether some entry had none.
    const auto kept = [](const Json::DroppedEntries& dropped) {
        return std::pair(dropped.ids, dropped.hasEntryWithoutId);
    };
    using Dropped = std::pair<std::vector<std::string>, bool>;

    // Of the five entries g1 reads. g2 has a member of the wrong type and g3 lacks its
    // configuration, but the ids of both can still be told.
    const auto games = init(R"("active_online_games":[{"game_id":"g1","configuration":{}},
        {"game_id":"g2","configuration":{},"player_ids":"leak-me"},{"game_id":"","configuration":7},null,
        {"game_id":"g3"}])");
    EXPECT_EQ(games.activeOnlineGames.size(), 1U);
    EXPECT_EQ(kept(games.droppedGames), Dropped({"g2", "g3"}, true)) << "the third has no id";
    EXPECT_TRUE(games.droppedProfiles.empty());

    const auto nulls = init(R"("active_online_games":[{"game_id":"g1","configuration":{}},null],
        "unlocked_achievements":[null,"a1"],"local_profiles":[null])");
    EXPECT_EQ(nulls.activeOnlineGames.size(), 1U);
    for (const auto* dropped : {&nulls.droppedGames, &nulls.droppedAchievements, &nulls.droppedProfiles}) {
        EXPECT_EQ(kept(*dropped), Dropped({}, true)) << "null says which entry it was no more than 7 does";
    }

    const auto nullLists = init(R"("active_online_games":null,"unlocked_achievements":null,"local_profiles":null,
        "online_progress":{"top_games_info":null})");
    // The fourth list is nested in the online progress, which keeps its own account of dropped
    // games.
    for (const auto* dropped : {&nullLists.droppedGames, &nullLists.droppedAchievements, &nullLists.droppedProfiles,
                                &nullLists.onlineProgress.droppedGames}) {
        EXPECT_EQ(kept(*dropped), Dropped({}, true)) << "a null list tells no more than a null entry";
    }

    // A bad member inside an entry does not hide its id, so the flag stays false and the device
    // knows exactly which entry is affected.
    const auto byId = init(R"("active_online_games":[{"game_id":"g1","configuration":{"max_players":-1}}],
        "unlocked_achievements":["a1"],"local_profiles":[{"profile_id":"0","progress":{"total_points":"leak-me"}}])");
    EXPECT_EQ(kept(byId.droppedGames), Dropped({"g1"}, false));
    EXPECT_EQ(kept(byId.droppedProfiles), Dropped({"0"}, false));
    EXPECT_TRUE(byId.droppedAchievements.empty());

    // The unreadable recent id 9 and the best game without an id are noted in the same
    // droppedGames as g2, because both lists name games.
    const auto withoutIds = init(R"("unlocked_achievements":["a1",7],"local_profiles":[{"profile_id":8}],
        "online_progress":{"recent_game_ids":["g1",9],"top_games_info":[{"game_id":"g2","score":"leak-me"},{}]})");
    EXPECT_EQ(kept(withoutIds.droppedAchievements), Dropped({}, true));
    EXPECT_EQ(kept(withoutIds.droppedProfiles), Dropped({}, true));
    EXPECT_EQ(kept(withoutIds.onlineProgress.droppedGames), Dropped({"g2"}, true));
    // The good recent id stays in its list; only the number beside it was left out.
    EXPECT_EQ(withoutIds.onlineProgress.recentGameIds, std::vector<std::string>{"g1"});

    // The progress in another kind of answer is read by the same rules; here the score is not a
    // whole number.
    Recording progress(client.api.SendCompleteActiveGameRequest("g1", {}));
    Answer(NewestId(), "0", R"({"new_online_progress":{"top_games_info":[{"game_id":"g4","score":1.5}]}})");
    ASSERT_EQ(progress.values.size(), 1U) << progress.error;
    EXPECT_EQ(kept(progress.values[0].newOnlineProgress.droppedGames), Dropped({"g4"}, false));

    // The four reports come from the first, fourth and fifth init answers and the one on progress.
    // The two in which nothing but nulls was left out add none.
    EXPECT_THAT(test.crashReports.records(), Contains("LogErrorException: UnreadableEntryDropped").Times(4));
    EXPECT_THAT(test.crashReports.lines(), Not(Contains(HasSubstr("leak-me"))));
}

TEST_F(Answers, ARefusalNeedNotCarryWhatASuccessMust) {
    // Neither form holds the members that a login needs. The error must still name the refusal's
    // status and not a missing member.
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

    // None of these five may reach the stream: another game, a status other than "0", another
    // message type, a member of the wrong type, and no data.
    Deliver("1020", "", "0", GameData(R"("game_id":"another")"));
    Deliver("1020", "", "1", good);
    Deliver("1021", "", "0", good);
    Deliver("1020", "", "0", GameData(R"("player_ids":5)"));
    Deliver("1020", "", "0", "null");
    EXPECT_THAT(moves.values, IsEmpty());

    // The same data as in the second and third deliveries, now with the right type and status, so
    // it was not the content that kept them out.
    Deliver("1020", "", "0", good);
    ASSERT_EQ(moves.values.size(), 1U);
    EXPECT_EQ(moves.values[0].gameState.timeCreated, 7);
    // The two unreadable pushes were reported, but they did not close the stream.
    EXPECT_FALSE(moves.hasEnded());
}

} // namespace
} // namespace KorvelUtilities::Server
