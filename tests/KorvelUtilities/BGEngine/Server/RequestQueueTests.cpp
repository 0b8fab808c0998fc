/*
 * Drives the client's request queue through a scripted socket that the fixture has already opened.
 * Each message carries the requests still waiting, so the tests read the queue from the last
 * message the peer received. Answer and Deliver compress a reply, hand it to the socket events and
 * run two frames, after which its effects can be checked. ResentIds lets slightly more than one
 * resend interval pass, so it moves time forward as well as reporting ids.
 */
#include "ScriptedClient.h"

namespace KorvelUtilities::Server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using RequestQueue = ScriptedClient;

TEST_F(RequestQueue, AMessageHoldsTheHeaderAndEveryWaitingRequest) {
    client.clock.SetCurrentTimestamp(1'700'000'000.5);
    const APIMatchmakingConfiguration configuration{
        .timer = APITimerConfiguration{APITimerType::PerMove, Json::ToJson(APIPerMoveTimerConfigurationData{180, 300})},
        .maxNumberOfPlayers = 3,
        .minNumberOfPlayers = 2,
        .gameMode = "base"};
    Recording init(client.api.SendInitRequest());
    Recording create(client.api.SendCreateGameRequest("g1", configuration));
    Recording move(client.api.SendMakeMoveRequest("g1", {.publicGameState = {Json::JsonTree::Parse("{}"), 4, 0}}));

    const auto sent = LastMessage();
    const auto expected =
        fmt::format(R"({{
        "header": {{"version": "1.0.0", "udid": "device-1", "session_id": "{}", "login_token": null,
                    "platform": "1", "debug": "0"}},
        "requests": [
            {{"data": {{}}, "request_type": "1000", "request_id": "{}", "timestamp": 1700000000.5}},
            {{"data": {{"game_id": "g1", "configuration": {{
                  "timer": {{"timer_type": 1, "data": {{"seconds_per_move": 180.0, "total_reserve_seconds": 300.0}},
                             "custom_parameters": null}},
                  "max_players": 3, "min_players": 2, "previous_game_id": null, "private": false, "game_mode": "base",
                  "private_code": null, "config_by_player": null, "custom_parameters": null}}}},
              "request_type": "1011", "request_id": "{}", "timestamp": 1700000000.5}},
            {{"data": {{"game_id": "g1", "move_data": {{
                  "public_game_state": {{"state": {{}}, "move_index": 4, "action_index": 0}},
                  "private_game_state": null}}}},
              "request_type": "1020", "request_id": "{}", "timestamp": 1700000000.5}}]}})",
                    sent.header.sessionId, sent.requests.at(0).id, sent.requests.at(1).id, sent.requests.at(2).id);
    // Parsing and rewriting the expected text drops its layout, while member order and number
    // forms such as 180.0 still count.
    EXPECT_EQ(peer.messages.back().ToString(), Json::JsonTree::Parse(expected).ToString());
}

TEST_F(RequestQueue, ResendsFiveSecondsAfterTheLastSendUntilAnswered) {
    // A request nobody subscribes to is not sent: two messages are counted below although three
    // requests were created.
    const auto neverSubscribed = client.api.SendLogOutRequest();
    Recording first(client.api.SendPushTokenRequest("a"));
    const auto firstId = NewestId();
    test.RunFor(3);
    Recording second(client.api.SendPushTokenRequest("b"));
    const auto secondId = NewestId();
    // The first request is now 7.9 seconds old, yet nothing was resent, because the send at 3
    // seconds restarted the wait until 8.
    test.RunFor(4.9);
    EXPECT_EQ(peer.messages.size(), 2U);
    EXPECT_THAT(ResentIds(), ElementsAre(firstId, secondId));

    Answer(firstId, "105");
    EXPECT_EQ(first.error, "Server returned an error message with status code: 105 for request with id: " + firstId);
    // Disposing a subscription doesn't withdraw the request, which is resent until an answer takes
    // it off the queue.
    second.subscription.Dispose();
    EXPECT_THAT(ResentIds(), ElementsAre(secondId));
    Answer(secondId);
    EXPECT_THAT(ResentIds(), IsEmpty());
}

TEST_F(RequestQueue, AnAnswerOutOfOrderIsDeliveredAndAnUnknownOneIgnored) {
    test.ExpectError("UnexpectedResponseMessageOrder");
    Recording first(client.api.SendPushTokenRequest("a"));
    const auto firstId = NewestId();
    Recording second(client.api.SendPushTokenRequest("b"));
    const auto secondId = NewestId();

    Answer("unknown");
    // The second request is answered while the first is still at the head of the queue. Its
    // subscriber is served at once, but it keeps its place, so it goes out again after the first
    // is answered.
    Answer(secondId);
    EXPECT_FALSE(first.hasEnded());
    EXPECT_TRUE(second.hasCompleted);
    EXPECT_THAT(test.crashReports.lines(),
                Contains(fmt::format("[ERROR] message: Response received in unexpected order.\nRequest queue: "
                                     "{0}  |  {1}.\nReceived requestId in response: {1}",
                                     firstId, secondId)));

    Answer(firstId);
    EXPECT_THAT(ResentIds(), ElementsAre(secondId));
    Answer(secondId, "100");
    Answer(secondId, "100");
    EXPECT_THAT(ResentIds(), IsEmpty());
    EXPECT_EQ(second.values.size(), 1U);
    EXPECT_EQ(test.crashReports.records().size(), 2U);
}

TEST_F(RequestQueue, GarbageIsLoggedUnquotedAndDropped) {
    test.ExpectError("gzip");
    test.ExpectError("JSON");
    Recording request(client.api.SendPushTokenRequest("a"));

    // The payloads fail in different ways: not gzip, one byte over the inflation limit, a long run
    // of unclosed brackets, not an object, cut off, and lacking a response type. The last names
    // the waiting request, which must still not be ended by it.
    DeliverPayload("secret");
    Deliver(std::string(Base::DataCompressor::maxInflatedSize + 1, ' '));
    Deliver(std::string(100'000, '['));
    Deliver(R"(["secret"])");
    Deliver(R"({"data":{"login_token":"secret)");
    Deliver(fmt::format(R"({{"status":"0","request_id":"{}"}})", NewestId()));
    EXPECT_EQ(TimesLogged("[WARNING] Failed to parse server response"), 5);
    EXPECT_THAT(test.crashReports.lines(), Not(Contains(HasSubstr("secret"))));
    EXPECT_THAT(test.crashReports.records(), Not(Contains(HasSubstr("secret"))));
    EXPECT_FALSE(request.hasEnded());

    Answer(NewestId());
    EXPECT_TRUE(request.hasCompleted);
}

TEST_F(RequestQueue, ARejectedMessageGoesOutAgainInTheNewSession) {
    Recording anotherDevice(client.api.ReceivedGeneralMessageErrorWithStatus(ResponseStatus::anotherDevice));
    Recording wrongVersion(client.api.ReceivedGeneralMessageErrorWithStatus(ResponseStatus::wrongVersion));
    Recording request(client.api.SendPushTokenRequest("a"));
    const auto rejected = LastMessage();

    // With a null request id the reply concerns the message as a whole, so it reaches the listener
    // for its status and leaves the request queued.
    Deliver(R"({"status":"101","response_type":"9999","request_id":null})");
    EXPECT_EQ(anotherDevice.values.size(), 1U);
    EXPECT_THAT(wrongVersion.values, IsEmpty());
    EXPECT_FALSE(request.hasEnded());

    client.loginToken = "token";
    client.communicator.StartNewSession();
    // The request keeps its id, while the header is built anew for the resend with the current
    // token and session.
    EXPECT_THAT(ResentIds(), ElementsAre(rejected.requests.at(0).id));
    EXPECT_EQ(LastMessage().header.loginToken, "token");
    EXPECT_NE(LastMessage().header.sessionId, rejected.header.sessionId);
}

TEST_F(RequestQueue, NothingIsSentOnceBlocked) {
    Recording before(client.api.SendPushTokenRequest("a"));
    client.communicator.BlockCommunicationPermanently();
    Recording after(client.api.SendPushTokenRequest("b"));
    test.RunFor(30);
    EXPECT_EQ(peer.messages.size(), 1U);
}

TEST_F(RequestQueue, NeitherAClosedSocketNorInvalidUtf8LosesARequest) {
    // The state changes here without an event, so the send throws and is logged while the request
    // stays queued.
    peer.state = ScriptedPeer::State::Connecting;
    Recording request(client.api.SendUpdateUsernameRequest("Zo\xEB"));
    EXPECT_EQ(TimesLogged("[WARNING] Send Async error: not open"), 1);

    Open();
    ASSERT_EQ(ResentIds().size(), 1U);
    // A lone 0xEB byte begins a UTF-8 sequence that isn't completed, so it is sent as U+FFFD.
    EXPECT_EQ(LastMessage().requests[0].data.ToString(), "{\"username\":\"Zo\uFFFD\"}");
}

} // namespace
} // namespace KorvelUtilities::Server
