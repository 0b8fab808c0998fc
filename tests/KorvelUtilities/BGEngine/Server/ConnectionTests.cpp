/*
 * Checks how the client keeps, loses and regains its connection, and what becomes of messages
 * meanwhile. A scripted peer plays the server: tests set its state, raise its events or push
 * payloads, then run frames, since the client acts on much of this only when a frame runs. Time is
 * the test engine's clock, so a minute of retries needs no minute of waiting. Results are read
 * from the peer's count of connects, from recorded streams and from logged lines, whose wording
 * therefore matters here.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/UnusableMessageCount.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Scheduler.h"
#include "ScriptedClient.h"

namespace KorvelUtilities::Server {
namespace {

using State = ScriptedPeer::State;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

struct Connection : ScriptedClient {
    // Plays the end of a close that the client or the peer has begun. The state changes before the
    // event, so that whoever reads the socket in answer to the event finds it closed.
    void FinishClosing() {
        peer.state = State::Closed;
        peer.events.closed();
        test.RunFrame();
    }

    /// The attempts that a client of its own makes in a minute against a far end that treats each one so, while the
    /// test does `meanwhile` every second. It stops counting past twenty.
    int AttemptsInAMinute(std::function<void(ScriptedPeer&)> treatment, const std::function<void()>& meanwhile = {}) {
        // The far end is declared before the client so that it outlives it, and gets its treatment
        // first because the client connects within its constructor. The fixture's own peer and
        // client are not counted.
        ScriptedPeer farEnd;
        farEnd.onConnect = std::move(treatment);
        const ClientStack other(farEnd, "wss://server", "device-2");
        for (int second = 0; second < 60 && farEnd.connectCount <= 20; ++second) {
            test.RunFor(1);
            if (meanwhile) {
                meanwhile();
            }
        }
        return farEnd.connectCount;
    }

    /// Drops the connection and returns how long the client takes to try again.
    double SecondsToReconnectAfterDrop() {
        const int attemptsBefore = peer.connectCount;
        // Both readings come from the scheduler, so the result is in the app's time and does not
        // depend on the speed of the machine.
        const double droppedAt = test.engine().scheduler().now();
        peer.End("The connection was reset");
        EXPECT_TRUE(test.RunUntil([&] { return peer.connectCount > attemptsBefore; }));
        return test.engine().scheduler().now() - droppedAt;
    }

    /// A valid push of about a kibibyte, of a game that the client does not follow.
    static std::string AnotherPlayerMoved() {
        // The size is that of the text before compression; a thousand equal characters travel as
        // far fewer bytes.
        const std::string padding(1000, 'x');
        return Base::DataCompressor().Compress(fmt::format(
            R"({{"status":"0","response_type":"1020","request_id":"","data":{{"padding":"{}"}}}})", padding));
    }

    /// Keeps the connection open until it is healthy, then sends messages that cannot be read, and returns how long the
    /// client takes from then to try again.
    double SecondsToReconnectAfterAFlood(int messages) {
        // The peer has to be waiting for an answer to its connect here, so each call relies on the
        // previous one having returned just as a new attempt began.
        Open();
        test.RunFor(ConnectionConfiguration::normal.healthyAfter + 1);
        const int attemptsBefore = peer.connectCount;
        const double floodedAt = test.engine().scheduler().now();
        for (int message = 0; message < messages; ++message) {
            peer.Push("not gzip");
        }
        EXPECT_TRUE(test.RunUntil([&] { return peer.connectCount > attemptsBefore; }));
        return test.engine().scheduler().now() - floodedAt;
    }
};

TEST_F(Connection, EveryWayOfFailingGetsAtMostTwentyAttemptsAMinute) {
    // The reason is captured by value, because the treatment is called long after `refuse` has
    // returned.
    const auto refuse = [](std::string reason) { return [reason](ScriptedPeer& farEnd) { farEnd.End(reason); }; };
    const auto openAndSend = [](std::optional<std::string> payload, std::optional<std::string> error) {
        return [payload, error](ScriptedPeer& farEnd) {
            farEnd.Accept();
            if (payload) {
                farEnd.Push(*payload);
            }
            farEnd.End(error);
        };
    };
    const auto push = Base::DataCompressor().Compress(R"({"status":"0","response_type":"1020","request_id":""})");
    const struct {
        const char* name;
        std::function<void(ScriptedPeer&)> treatment;
    } farEnds[] = {{"refuses", refuse("Connection refused")},
                   {"fails TLS", refuse("The server's certificate was refused: self-signed certificate")},
                   {"rejects the handshake", refuse("The WebSocket handshake was declined by the remote peer")},
                   {"opens and closes", openAndSend(std::nullopt, std::nullopt)},
                   {"answers and closes", openAndSend(push, std::nullopt)},
                   {"sends garbage and closes", openAndSend("not gzip", "The connection was reset")},
                   {"falls silent", [](ScriptedPeer& farEnd) {
                        farEnd.Accept();
                        farEnd.isSilent = true;
                    }}};
    test.ExpectError("gzip: data error");
    for (const auto& [name, treatment] : farEnds) {
        const int attempts = AttemptsInAMinute(treatment);
        // The ceiling catches a client that hammers the server, the floor one that gives up. As
        // counting stops past twenty, a count that fails here tells only that the limit was
        // passed, not by how much.
        EXPECT_LE(attempts, 20) << name;
        EXPECT_GE(attempts, 3) << name;
    }
}

TEST_F(Connection, NeitherTheAppNorTheNetworkComingBackSkipsTheWait) {
    const auto refuse = [](ScriptedPeer& farEnd) { farEnd.End("Connection refused"); };
    // Its close is heard only once the app's return has begun the next attempt.
    const auto hangUntilClosed = [](ScriptedPeer& farEnd) {
        farEnd.onClose = [](ScriptedPeer& closing) { closing.End(std::nullopt); };
    };
    // The first element names its type because the two lambdas have different ones; the braced
    // second is then converted to match.
    for (const auto& treatment : {std::function<void(ScriptedPeer&)>(refuse), {hangUntilClosed}}) {
        EXPECT_LE(AttemptsInAMinute(treatment,
                                    [&] {
                                        // Pausing makes the client close and resuming makes it
                                        // want a connection again, so sixty rounds would give
                                        // sixty attempts if a return skipped the wait.
                                        test.engine().SetPaused(true);
                                        test.engine().SetPaused(false);
                                    }),
                  20);
        // The flag flips once a second, and sixty flips leave it as it was, so the next treatment
        // starts with the same network.
        EXPECT_LE(AttemptsInAMinute(treatment, [&] { test.system.reachable = !test.system.reachable; }), 20);
    }
}

TEST_F(Connection, ClientsThatKeepRefusingToStartAreRebuiltAtAPaceUntilOneStarts) {
    peer.refusalsLeft = 1'000'000;
    peer.End("The connection was reset");
    test.RunFor(60);
    // Each round of attempts is reckoned as three such lines, so 45 lines would make 15 rounds.
    // Twenty rounds a minute means one every three seconds at the fastest.
    const auto rounds = TimesLogged("Connection failed to establish. Error message: worn out\nRebuilding socket") / 3;
    EXPECT_GE(rounds, 10);
    EXPECT_LE(rounds, 20);

    peer.refusalsLeft = 0;
    const int attemptsBefore = peer.connectCount;
    // Long enough for the wait in progress to run out. The client that starts is never accepted or
    // ended, so it stays connecting and exactly one attempt is added.
    test.RunFor(5.1);
    EXPECT_EQ(peer.connectCount, attemptsBefore + 1);
}

TEST_F(Connection, OnlyAConnectionThatStaysOpenEndsTheWaits) {
    // Five drops in a row, none after an accepted connection, let the wait grow to about five
    // seconds. Nine seconds open must then leave it as it is, while ten must clear it.
    for (int failure = 0; failure < 5; ++failure) {
        SecondsToReconnectAfterDrop();
    }
    Open();
    test.RunFor(9);
    EXPECT_GE(SecondsToReconnectAfterDrop(), 4.9);

    Open();
    test.RunFor(10);
    EXPECT_LT(SecondsToReconnectAfterDrop(), 0.1);
}

TEST_F(Connection, ALongMessageIsUnpackedBesideTheFramesAndHeardInTheOrderOfComing) {
    std::vector<std::string> heard;
    Platform::DisposeBag subscription;
    client.communicator.messageReceived().Subscribe(
        subscription, [&heard](const Response& response) { heard.push_back(response.type); });
    // A mebibyte, then two short ones.
    const std::string padding(std::size_t{1} << 20, 'x');
    peer.Push(Base::DataCompressor().Compress(
        fmt::format(R"({{"status":"0","response_type":"1020","request_id":"","data":{{"padding":"{}"}}}})", padding)));
    for (const char* type : {"1021", "1022"}) {
        peer.Push(Base::DataCompressor().Compress(
            fmt::format(R"({{"status":"0","response_type":"{}","request_id":"","data":null}})", type)));
    }
    // The frame that takes them from the socket has handed them on by its end.
    test.RunFrame();
    // The two short messages wait behind the long one even though they are quicker to unpack;
    // otherwise 1021 and 1022 would be heard before 1020.
    EXPECT_THAT(heard, testing::IsEmpty());
    test.RunFrame();
    EXPECT_THAT(heard, testing::ElementsAre("1020", "1021", "1022"));
}

TEST_F(Connection, APeerThatSendsFastIsHeardWholeAndNeverCutOff) {
    int heard = 0;
    Platform::DisposeBag subscription;
    client.communicator.messageReceived().Subscribe(subscription, [&heard](const Response&) { ++heard; });
    const std::string push = AnotherPlayerMoved();
    const struct {
        const char* name;
        /// How many pushes come at the start of each second, for how many seconds; and how long the app then stalls.
        int pushesASecond;
        int seconds;
        double stall;
    } peers[] = {
        {"a burst", 3'000, 1, 0}, {"a steady stream", 600, 10, 0}, {"a burst while the app stalls", 1'000, 1, 4}};
    for (const auto& [name, pushesASecond, seconds, stall] : peers) {
        heard = 0;
        for (int second = 0; second < seconds; ++second) {
            for (int message = 0; message < pushesASecond; ++message) {
                peer.Push(push);
            }
            // A stall is one single frame that lasts that many seconds, so in the last row all
            // 1,000 pushes meet a frame of four seconds. The other rows run a frame of the usual
            // length.
            test.RunFrame(stall > 0 ? stall : Platform::Engine::Current().frameInterval());
            test.RunFor(1);
        }
        // However slow the machine, since none is cut off.
        EXPECT_TRUE(test.RunUntil([&] { return heard == pushesASecond * seconds; }, 600)) << name << ": " << heard;
        EXPECT_TRUE(client.isOpen()) << name;
    }
    // Counted over all the rows: they share one connection, and a drop followed by a quick
    // reconnect would show here even if `isOpen` held again.
    EXPECT_EQ(peer.connectCount, 1);
    EXPECT_THAT(test.crashReports.lines(), Not(Contains(HasSubstr("Connection errored"))));
}

TEST_F(Connection, APeerThatSendsWhatCannotBeReadIsCutOffAndPacedAsAFailure) {
    test.ExpectError("gzip: data error");
    const auto cutOffs = [this] {
        return TimesLogged(
            fmt::format("Connection errored. Error message: {}", ServerCommunicator::unusableMessagesError));
    };
    // Messages spoilt on the way now and then cost nothing.
    for (int round = 0; round < 3; ++round) {
        // Three rounds bring about one and a half times the limit in total, but only half of it in
        // each window, with a readable message after each spoilt one.
        for (int message = 0; message < UnusableMessageCount::limit / 2; ++message) {
            peer.Push("not gzip");
            peer.Push(AnotherPlayerMoved());
        }
        test.RunFor(UnusableMessageCount::window);
    }
    EXPECT_EQ(cutOffs(), 0);
    EXPECT_TRUE(client.isOpen());

    std::vector<double> waits;
    for (int attempt = 0; attempt < 3; ++attempt) {
        waits.push_back(SecondsToReconnectAfterAFlood(1000));
    }
    EXPECT_LT(waits[0], 0.1) << "the first failure after a healthy connection is retried at once";
    // Each flood follows a connection that was open for longer than `healthyAfter`, yet the wait
    // still grows from one to the next. Being cut off thus counts as a failure however long the
    // connection had lasted. The 0.05 allows for the length of frames.
    EXPECT_GE(waits[2], ConnectionConfiguration::normal.firstRetryDelay * 2 - 0.05);
    // One line for each flood, although its messages go on after the limit is reached.
    EXPECT_EQ(cutOffs(), 3);
}

TEST_F(Connection, AMessageWhoseHandlerThrowsLosesNoOther) {
    test.ExpectError("a handler's fault");
    // The communicator listens to the same socket, and bare numbers are not gzip, so its
    // complaints are expected beside the handler's.
    test.AllowError("gzip: ");
    Recording heard(client.socket.messageReceived());
    Platform::DisposeBag faulty;
    client.socket.messageReceived().Subscribe(faulty, [](const std::string& message) {
        if (message == "0") {
            throw std::runtime_error("a handler's fault");
        }
    });
    for (int message = 0; message < 20; ++message) {
        peer.Push(std::to_string(message));
    }
    test.RunFor(1);
    // Twenty includes message "0" itself: the throw must cost neither the other subscriber nor the
    // nineteen messages behind it.
    EXPECT_EQ(heard.values.size(), 20U);
}

TEST_F(Connection, EachFailureLeadsToOneNewAttempt) {
    EXPECT_EQ(peer.connectCount, 1);
    Recording established(client.establisher.connectionEstablished());

    // One failure is reported twice, as an error and then as a close. Only one attempt may follow,
    // and as the peer does not answer it, the count stays at 2 through the ten seconds.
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
    // No frame has run since the return, so the attempt was made within `SetPaused` itself. The
    // second that follows delivers the old close, which must not be taken for the end of the new
    // attempt.
    EXPECT_EQ(peer.connectCount, 2);
    test.RunFor(1);
    EXPECT_EQ(peer.connectCount, 2);
}

TEST_F(Connection, WaitsForALostNetworkToComeBack) {
    test.system.reachable = false;
    test.RunFor(1);
    EXPECT_EQ(peer.state, State::Closing);
    FinishClosing();
    // Ten seconds are far more than a first retry would take, so the count shows that the client
    // holds back while the network is away.
    test.RunFor(10);
    EXPECT_EQ(peer.connectCount, 1);

    test.system.reachable = true;
    test.RunFor(0.4);
    EXPECT_EQ(peer.connectCount, 2);
}

TEST_F(Connection, AClientThatRefusesToConnectIsReplacedAndHeardNoMore) {
    Recording messages(client.socket.messageReceived());
    // A copy of the first client's callbacks, taken before the rebuild, so that the test can still
    // speak as that client once another has taken its place.
    const auto replaced = peer.events;
    peer.refusalsLeft = 1;
    peer.state = State::Closed;
    peer.events.closed();
    test.RunFrame();
    // The refused connect is not counted: the first connection and the replacement's attempt make
    // 2.
    EXPECT_EQ(peer.connectCount, 2);
    EXPECT_EQ(TimesLogged("Connection failed to establish. Error message: worn out\nRebuilding socket"), 1);

    replaced.messageReceived({1, 2, 3});
    replaced.closed();
    test.RunFrame();
    EXPECT_TRUE(messages.values.empty());
    EXPECT_EQ(peer.connectCount, 2);
}

TEST_F(Connection, EveryAnswerThatCameIsHeardWhateverEndsTheConnection) {
    test.AllowError("gzip: data error");
    // Each reconnect is accepted at once, so every row ends with an open connection for the next
    // one to use.
    peer.onConnect = [](ScriptedPeer& farEnd) { farEnd.Accept(); };
    const auto push = AnotherPlayerMoved();
    const auto nothing = [](ScriptedPeer&) {};
    const struct {
        const char* name;
        /// Come before the answer.
        std::string ahead;
        int aheadCount;
        std::function<void(ScriptedPeer&)> end;
    } ends[] = {
        {"the server ends it", push, 20, [](ScriptedPeer& farEnd) { farEnd.End("reset"); }},
        {"the app goes to the background", push, 20,
         [this](ScriptedPeer&) {
             test.engine().SetPaused(true);
             peer.End(std::nullopt);
             test.engine().SetPaused(false);
         }},
        {"the client is replaced before its end is heard", push, 20,
         [this](ScriptedPeer& farEnd) {
             farEnd.End("reset");
             // No frame runs between the end and the return, so the client is replaced while the
             // pushes, the answer and the end are all still unheard.
             farEnd.refusalsLeft = 1;
             test.engine().SetPaused(true);
             test.engine().SetPaused(false);
         }},
        {"the server is cut off for what it sent", "not gzip", UnusableMessageCount::limit + 1, nothing},
        {"nothing ends it, however much comes first", push, 3'000, nothing},
    };
    for (const auto& [name, ahead, aheadCount, end] : ends) {
        SCOPED_TRACE(name);
        test.RunFor(ConnectionConfiguration::normal.healthyAfter);
        Recording logOut(client.api.SendLogOutRequest());
        // Read right after sending, while the log-out request is still the newest; the answer must
        // carry its id to be matched with it.
        const std::string id = NewestId();
        for (int message = 0; message < aheadCount; ++message) {
            peer.Push(ahead);
        }
        peer.Push(Base::DataCompressor().Compress(
            fmt::format(R"({{"status":"0","response_type":"1093","request_id":"{}","data":null}})", id)));
        end(peer);
        // Waiting for the reopened connection as well matters for the last check, since a request
        // wrongly held to be unanswered would be sent again only then.
        ASSERT_TRUE(test.RunUntil([&] { return logOut.hasEnded() && client.isOpen(); }));
        EXPECT_TRUE(logOut.hasCompleted) << logOut.error;
        EXPECT_THAT(ResentIds(), Not(Contains(id)));
    }
}

TEST_F(Connection, PingsEveryTwentySecondsUntilDisposed) {
    // Pings at 20 and 40 seconds succeed. The one at 60 finds the connection closed and not
    // accepted again, so it fails. After disposal another minute would add three more lines if the
    // timer still ran.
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
