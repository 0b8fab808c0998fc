/*
 * Lets several clients play one online game through a test server and checks that their states,
 * requests and progress agree. A test fills a private room, starts the game and then addresses
 * players by seat, an index into the table order that is read once the game has started. Moves
 * travel as messages, so results are checked after LetMessagesArrive or after time has run on the
 * engine. Holding a client's line in one direction puts moves in a chosen order, which is how
 * overtaken, refused and lost moves are produced. Counting requests by their number shows who has
 * sent moves or timeouts.
 */
#include "Controllers/ClientsTest.h"
#include "Controllers/GameMechanism/VarnelOnlineGameMechanismDelegate.h"
#include "KorvelUtilities/Base/System/StringExtensions.h"

using namespace KorvelUtilities;

namespace {

constexpr const char* moveRequest = "1020";
constexpr const char* timeoutRequest = "1023";
// 60 seconds for the turn and 60 in reserve, so a player whose reserve is untouched is out of time
// after 120 seconds. The waits in the tests below are chosen around that sum.
constexpr TimerSetting oneMinuteAndOneInReserve{1, 1, TimerUnitType::Minutes};

struct OnlineGames : ClientsTest {
    void FillRoom(int numberOfPlayers, TimerSetting timer = TimerSettings::t_24h) {
        gameId = ann().CreateGame(HeadlessClient::Configuration(numberOfPlayers, /*isPrivate=*/true, timer));
        // ann is already one of the clients, so a game for two adds a single guest. The room is
        // private, hence the key.
        while (std::ssize(clients) < numberOfPlayers) {
            AddClient().JoinPrivateGame(ann().KeyOf(gameId));
        }
    }

    // Kept apart from FillRoom so that a test can set picks or start recording in between.
    // FillRoom must have set gameId, and the table order is read after the messages, when the
    // started game has reached ann.
    void Start() {
        ann().StartGame(gameId);
        LetMessagesArrive();
        tableOrder = state(ann()).playersInTableOrder();
    }

    void StartGameOf(int numberOfPlayers, TimerSetting timer = TimerSettings::t_24h) {
        FillRoom(numberOfPlayers, timer);
        Start();
    }

    /// Seat 0 begins.
    HeadlessClient& seat(std::size_t index) {
        // Start must have filled tableOrder, otherwise at() throws. The result is dereferenced
        // without a check because the seats at the table are taken by these clients.
        return *std::ranges::find(clients, tableOrder.at(index).value, &HeadlessClient::userId);
    }

    BGEngine::OnlineGameMechanism& mechanism(HeadlessClient& client) { return client.Game(gameId).mechanism(); }
    const GameStateController& state(HeadlessClient& client) {
        return client.Game(gameId).dependencies().gameStateController;
    }
    std::string StateAt(HeadlessClient& client) { return StateOf(client.Game(gameId).dependencies()); }
    int MoveIndexAt(HeadlessClient& client) {
        // Reads the server record as this client holds it, so the number tells how far this client
        // has heard, not what its own board shows.
        return APIExtensions::PublicStateVersion(*mechanism(client).gameDataOnServer()).moveIndex;
    }

    void PlayTurns(int count) {
        for (int turn = 0; turn < count; ++turn) {
            // The mover is searched anew each turn by asking the clients themselves, which is why
            // the messages have to arrive before the next search. A failed assertion leaves this
            // helper but not the test that called it.
            const auto mover =
                std::ranges::find_if(clients, [&](const auto& client) { return client.IsOnTurn(gameId); });
            ASSERT_NE(mover, clients.end()) << "Nobody is on turn " << turn;
            mover->PlayTurn(gameId);
            LetMessagesArrive();
        }
    }

    void ExpectTheMovesHaveStopped() {
        // Adds up moves and timeouts over all clients, so that two clients which keep answering
        // each other are noticed, whichever of them sends.
        const auto countRequests = [this] {
            int count = 0;
            for (const auto& client : clients) {
                count += client.line().CountRequests(moveRequest) + client.line().CountRequests(timeoutRequest);
            }
            return count;
        };
        const int before = countRequests();
        engine.RunFor(10);
        EXPECT_EQ(countRequests(), before);
    }

    std::string gameId;
    std::vector<PlayerId> tableOrder;
};

TEST_F(OnlineGames, ThreePlayersFinishAGameAndHistoryAndProgressFollow) {
    StartGameOf(3);
    // The game has 36 turns, twelve for each of three players. After 35 of them seat 2 is on turn,
    // since 35 modulo 3 is 2.
    PlayTurns(35);
    auto& lastPainter = seat(2).Game(gameId);
    SimplePlay::Act(lastPainter.dependencies());
    // Commits the last turn after the action but before its end. The game must wait for the player
    // to end it, even though nothing else is left to do.
    lastPainter.mechanism().CommitState();
    LetMessagesArrive();
    ASSERT_TRUE(seat(2).IsOnTurn(gameId)) << "The last turn has been ended for its player";
    SimplePlay::EndTurn(lastPainter.dependencies());
    lastPainter.mechanism().CommitState();
    LetMessagesArrive();

    const auto finalState = StateAt(ann());
    for (auto& client : clients) {
        // This handle is taken before CompleteGame removes the game from the repository, so that
        // the game can still be asked for its scores below.
        const auto game = client.app().gameRepository.onlineGames().at(gameId);
        EXPECT_EQ(game->mechanism().stage(), BGEngine::OnlineMultiplayerStage::Completed);
        EXPECT_EQ(StateOf(game->dependencies()), finalState);

        client.CompleteGame(gameId);
        LetMessagesArrive();

        // The game has left the repository, and still answers.
        EXPECT_FALSE(client.HasGame(gameId));
        EXPECT_EQ(game->info().otherPlayersIds().size(), 2U);
        const auto& scores = game->dependencies().scoreCalculator;
        const auto progress = client.app().progressCollector.CombinedUserProgress();
        EXPECT_EQ(progress.numberOfFinishedGames, 1);
        EXPECT_EQ(progress.totalPoints, scores.TotalScoreForPlayer(game->controlInfo().playerToPresent()));
        // The count is 1 if this player is among the winners and 0 if not, so the check also holds
        // for a shared victory.
        EXPECT_EQ(progress.numberOfGamesWon, std::ranges::count(scores.CalculateWinners(), game->info().thisPlayerId(),
                                                                &PlayerScoreData::playerId));
        ASSERT_TRUE(client.app().gamesCache.IsOnlineGameReadyToUse(gameId));
        EXPECT_EQ(StateOf(*client.app().gamesCache.GameDependenciesForOnlineGameWithId(gameId)), finalState);
    }
}

TEST_F(OnlineGames, TheHostsPicksAreDealtAndWhatNamesNoCardIsDrawn) {
    FillRoom(2);
    // Place 0 names a card that does not exist and place 2 holds a number. Both read as no pick,
    // while the card at place 1 keeps its place.
    mechanism(ann()).UpdatePlayerConfig(
        Json::JsonTree::Parse(R"({"0": "ScoringCard_Gone", "1": "ScoringCard_Variety", "2": 7})"));
    const ScoringCardPicks guestsPicks{ScoringCardId("ScoringCard_Style")};
    mechanism(clients[1]).UpdatePlayerConfig(VarnelOnlineGameMechanismDelegate::CreatePlayerConfig(guestsPicks));
    LetMessagesArrive();

    const auto record = mechanism(clients[1]).gameDataOnServer();
    EXPECT_EQ(VarnelOnlineGameMechanismDelegate::ParsePlayerConfig(*record, clients[1].userId()), guestsPicks);
    EXPECT_EQ(VarnelOnlineGameMechanismDelegate::ParsePlayerConfig(*record, ann().userId()),
              (ScoringCardPicks{std::nullopt, ScoringCardId("ScoringCard_Variety")}));
    Start();
    // Asked at the guest's client, so the host's pick must have been dealt and then have travelled
    // with the state.
    EXPECT_EQ(state(clients[1]).ScoringCardForBadge(PointsBadgeType::Green)->model.id.id, "ScoringCard_Variety");
}

TEST_F(OnlineGames, TheMenuHearsOfTheStartAndOfEachTurnThatComesToTheUser) {
    FillRoom(2);
    const auto& guestGames = clients[1].app().gameRepositoryController;
    // Record is called before the start, and the returned references keep filling while the game
    // goes on, so they are compared later without recording again.
    const auto& listChanges = Record(guestGames.gamesCountChangedOrAnyGameStarted());
    const auto& otherStarts = Record(guestGames.OtherOnlineGameStarted(gameId));
    const auto& annsTurns = Record(ann().app().gameRepositoryController.YourTurnStartedInOnlineGameFromMainMenu());
    const auto& guestsTurns = Record(guestGames.YourTurnStartedInOnlineGameFromMainMenu());
    Start();
    EXPECT_EQ(listChanges.size(), 1U);
    // This signal was asked for with the id of the game itself, so that game's own start must stay
    // out of it.
    EXPECT_TRUE(otherStarts.empty());
    EXPECT_TRUE(annsTurns.empty() && guestsTurns.empty());

    PlayTurns(4);
    // Of four turns in a game for two, each player makes two, and each of these brings the turn to
    // the other once. The opening turn is not announced, as checked above.
    EXPECT_EQ(annsTurns, std::vector(2, gameId));
    EXPECT_EQ(guestsTurns, std::vector(2, gameId));
}

TEST_F(OnlineGames, ATurnInProgressIsPrivateAndSurvivesARestart) {
    StartGameOf(2);
    auto& mover = seat(0);
    const auto dealt = StateAt(mover);
    SimplePlay::Act(mover.Game(gameId).dependencies());
    // Nothing has been committed yet, so reloading goes back to the dealt state. The same action
    // is then committed, and that is what survives the restart, while the opponent still sees the
    // dealt state.
    mechanism(mover).ReloadGame();
    EXPECT_EQ(StateAt(mover), dealt);

    SimplePlay::Act(mover.Game(gameId).dependencies());
    mechanism(mover).CommitState();
    const auto cardTaken = StateAt(mover);
    LetMessagesArrive();
    mover.Restart();
    LetMessagesArrive();

    EXPECT_EQ(StateAt(mover), cardTaken);
    EXPECT_EQ(StateAt(seat(1)), dealt);
}

TEST_F(OnlineGames, AWatcherThatGetsTwoMovesQuicklyMakesNoneOfItsOwn) {
    StartGameOf(3);
    // Seat 2's requests are held while seats 0 and 1 move, so it has to catch up with both moves
    // at once. Any move it made in reply would be counted as a request and lift the index above 2.
    seat(2).line().HoldToServer(true);
    PlayTurns(2);
    seat(2).line().HoldToServer(false);
    LetMessagesArrive();

    EXPECT_EQ(seat(2).line().CountRequests(moveRequest), 0);
    EXPECT_EQ(MoveIndexAt(seat(0)), 2);
    EXPECT_EQ(StateAt(seat(2)), StateAt(seat(0)));
}

TEST_F(OnlineGames, PrivateProgressThatAMoveOvertakesGoesOutAgainAsPrivateProgress) {
    StartGameOf(2);
    seat(1).line().HoldToServer(true);
    seat(1).Game(gameId).dependencies().userActionPerformer.UpdateBackgroundForPaintingInProgress(20, 0, tableOrder[1]);
    // Seat 1 commits while seat 0 is on turn, so this is private progress. It is still held on the
    // line when seat 0's move goes through, and so refers to a state that is out of date on
    // arrival.
    mechanism(seat(1)).CommitState();
    PlayTurns(1);
    seat(1).line().HoldToServer(false);
    LetMessagesArrive();

    const auto record = mechanism(seat(1)).gameDataOnServer();
    EXPECT_EQ(APIExtensions::PrivateStateVersion(*record, seat(1).userId()).ToString(), "1-1");
    // Sending the progress again must not turn it into a public move, since seat 1 has not ended a
    // turn.
    EXPECT_EQ(seat(1).line().CountRequests(moveRequest), 0);
    EXPECT_EQ(StateAt(seat(1)), StateAt(seat(0)));
}

TEST_F(OnlineGames, AMoveThatAnotherOvertakesIsFollowedByTheMergedStateAsTheNextMove) {
    StartGameOf(2);
    const auto dealt = StateAt(seat(0));
    const auto& merges = Record(mechanism(seat(0)).didMergeOnlineStateToLocal());
    seat(0).line().HoldToServer(true);
    PlayTurns(1);
    // Carries the dealt state as move 1, the same index as the move that seat 0 has on hold. It
    // reaches the server first, so the held move comes too late.
    const Server::APIMoveData cleanUpMove{{Json::JsonTree::Parse(dealt), 1, 0}, std::nullopt};
    seat(1).Await(seat(1).app().server.api.SendMakeMoveRequest(gameId, cleanUpMove));
    LetMessagesArrive();
    seat(0).line().HoldToServer(false);
    LetMessagesArrive();

    ASSERT_EQ(merges.size(), 1U) << "The refusal of the overtaken move takes nothing back";
    EXPECT_EQ(merges[0].mergeResultType, MergeResultType::Normal);
    // Move 1 is the one that overtook, move 2 the merged state sent after it. A single merge is
    // recorded, because the later refusal must not cause another.
    EXPECT_EQ(MoveIndexAt(seat(1)), 2);
    EXPECT_FALSE(mechanism(seat(0)).hasUnconfirmedMove());
    EXPECT_EQ(StateAt(seat(0)), dealt);
    EXPECT_EQ(StateAt(seat(1)), dealt);
}

TEST_F(OnlineGames, ARefusedMoveIsTakenBackAndCanBeMadeAgain) {
    StartGameOf(2);
    auto& rules = seat(0).Game(gameId).dependencies();
    const auto& merges = Record(mechanism(seat(0)).didMergeOnlineStateToLocal());
    SimplePlay::Act(rules);
    mechanism(seat(0)).CommitState();
    const auto cardTaken = StateOf(rules);
    const auto endTurn = [&] {
        SimplePlay::EndTurn(rules);
        mechanism(seat(0)).CommitState();
        LetMessagesArrive();
    };

    // Set just before the turn ends, so that the refusal hits this move. The card taken earlier
    // was committed separately and therefore stays when the move is taken back.
    server.RefuseNext(moveRequest);
    endTurn();
    EXPECT_EQ(StateOf(rules), cardTaken);
    ASSERT_EQ(merges.size(), 1U);
    EXPECT_EQ(merges[0].mergeResultType, MergeResultType::Forced);

    endTurn();
    EXPECT_TRUE(seat(1).IsOnTurn(gameId));
    // The refused move used up no index: the second attempt is move 1.
    EXPECT_EQ(MoveIndexAt(seat(1)), 1);
}

TEST_F(OnlineGames, AMoveWhoseAnswerIsLostStands) {
    StartGameOf(2);
    const auto& merges = Record(mechanism(seat(0)).didMergeOnlineStateToLocal());
    seat(0).line().HoldToClient(true);
    PlayTurns(1);
    // Drops the held messages before the line is opened, so the answer does not arrive late. The
    // server has accepted the move, and the client must find that out without merging anything
    // into its board.
    seat(0).line().Drop();
    seat(0).line().HoldToClient(false);
    engine.RunFor(5);

    EXPECT_TRUE(merges.empty());
    EXPECT_FALSE(mechanism(seat(0)).hasUnconfirmedMove());
    EXPECT_EQ(StateAt(seat(0)), StateAt(seat(1)));
}

TEST_F(OnlineGames, APlayerOutOfTimeIsTakenOutAndTheOthersPlayOn) {
    // The offset is set before ann restarts and before the guests are added, so that the clients
    // start against a server whose clock differs from theirs.
    server.SetClockOffset(5000);
    ann().Restart();
    ann().WaitForUser();
    StartGameOf(3, oneMinuteAndOneInReserve);
    const auto& merges = Record(mechanism(seat(0)).didMergeOnlineStateToLocal());

    engine.RunFor(89);
    // The first 60 seconds come from the turn and the rest from the reserve, so about half the
    // reserve is gone. The clock of a player who is not on turn stands still.
    EXPECT_NEAR(mechanism(seat(1)).TimeRemainingForPlayer(tableOrder[0]).reserveSecondsLeft, 30, 0.5);
    EXPECT_EQ(mechanism(seat(1)).TimeRemainingForPlayer(tableOrder[1]).secondsLeft, 60);
    EXPECT_TRUE(seat(0).IsOnTurn(gameId));
    // Brings the wait to 121 seconds, just past the 120 that seat 0 has.
    engine.RunFor(32);

    ASSERT_EQ(merges.size(), 1U);
    EXPECT_EQ(merges[0].mergeResultType, MergeResultType::Forced);
    EXPECT_TRUE(seat(1).IsOnTurn(gameId));
    // Taking the player out counts as one move, although two other clients were watching the same
    // clock.
    EXPECT_EQ(MoveIndexAt(seat(2)), 1);
    ExpectTheMovesHaveStopped();
    seat(0).CompleteGame(gameId);
    EXPECT_EQ(seat(0).user().onlineProgress().numberOfAbandonedGames, 1);
}

TEST_F(OnlineGames, AnUnconfirmedMoveTimesNobodyOutAndIsTakenBackWhenItComesTooLate) {
    StartGameOf(2, oneMinuteAndOneInReserve);
    seat(0).line().HoldToServer(true);
    PlayTurns(1);
    // Seat 0 has moved on its own board, but for the others its clock keeps running, past the 120
    // seconds. Once released, the move is too late and seat 0 must accept that it was taken out.
    engine.RunFor(125);
    seat(0).line().HoldToServer(false);
    engine.RunFor(10);

    EXPECT_EQ(seat(0).line().CountRequests(timeoutRequest), 0);
    EXPECT_TRUE(state(seat(0)).hasGameEnded());
    EXPECT_TRUE(state(seat(0)).HasAbandonedGame(tableOrder[0]));
    EXPECT_EQ(StateAt(seat(0)), StateAt(seat(1)));
    ExpectTheMovesHaveStopped();
}

TEST_F(OnlineGames, TheOnlyOpponentLeavingEndsTheGameWithoutAResult) {
    StartGameOf(2);
    seat(1).AbandonGame(gameId);
    PlayTurns(1);

    EXPECT_TRUE(state(seat(0)).hasGameEnded());
    ExpectTheMovesHaveStopped();
    seat(0).CompleteGame(gameId);
    // The player who stays gets neither a finished nor an abandoned game; just the one who left
    // has an abandoned game counted.
    EXPECT_EQ(seat(0).user().onlineProgress().numberOfFinishedGames, 0);
    EXPECT_EQ(seat(0).user().onlineProgress().numberOfAbandonedGames, 0);
    EXPECT_EQ(seat(1).user().onlineProgress().numberOfAbandonedGames, 1);
}

struct LastPainter : OnlineGames, testing::WithParamInterface<bool> {};

TEST_P(LastPainter, DroppingOutEndsTheGameForTheOthers) {
    StartGameOf(3, oneMinuteAndOneInReserve);
    // Leaves the last of the 36 turns to seat 2, which then drops out by leaving or by using up
    // its 120 seconds, depending on the parameter.
    PlayTurns(35);
    if (GetParam()) {
        seat(2).AbandonGame(gameId);
    } else {
        engine.RunFor(120);
    }
    LetMessagesArrive();

    EXPECT_TRUE(state(seat(0)).hasGameEnded());
    // The drop-out takes the place of the last turn as move 36. Here the game counts as finished
    // for the others, since it had been played that far.
    EXPECT_EQ(MoveIndexAt(seat(1)), 36);
    ExpectTheMovesHaveStopped();
    seat(0).CompleteGame(gameId);
    EXPECT_EQ(seat(0).user().onlineProgress().numberOfFinishedGames, 1);
}

INSTANTIATE_TEST_SUITE_P(OnlineGames, LastPainter, testing::Bool(),
                         [](const auto& test) { return test.param ? "Leaves" : "RunsOutOfTime"; });

TEST_F(OnlineGames, AnUnreadableStateIsIgnoredUntilAGoodOneComes) {
    StartGameOf(2);
    const auto dealt = StateAt(seat(1));
    // Sends a state straight through the API, past the checks of the mechanism, so that a text
    // which no client would produce reaches the server.
    const auto publish = [&](const std::string& stateJson, int moveIndex) {
        const Server::APIMoveData move{{Json::JsonTree::Parse(stateJson), moveIndex, 0}, std::nullopt};
        seat(0).Await(seat(0).app().server.api.SendMakeMoveRequest(gameId, move));
        LetMessagesArrive();
    };
    engine.ExpectError("UnreadableOnlineGameState");

    publish(Base::ReplaceFirst(dealt, "Art_", "Art_Forged_"), 1);
    EXPECT_EQ(StateAt(seat(1)), dealt);
    EXPECT_EQ(seat(1).line().CountRequests("1021"), 0);

    // Played on seat 0's own board without a commit, just to get a readable state. It goes out as
    // move 2 because the unreadable one has taken index 1.
    SimplePlay::PlayTurn(seat(0).Game(gameId).dependencies());
    publish(StateAt(seat(0)), 2);
    EXPECT_TRUE(seat(1).IsOnTurn(gameId));
}

TEST_F(OnlineGames, ARecordWithoutClocksOrWithoutAPublicStateTimesNobodyOut) {
    StartGameOf(2, oneMinuteAndOneInReserve);
    // Each client gets a changed copy of its record: one without clocks, the other without a
    // public state. The wait of 125 seconds is longer than a turn and its reserve, so a working
    // clock would have run out.
    auto withoutClocks = *mechanism(seat(0)).gameDataOnServer();
    withoutClocks.clockStates.clear();
    seat(0).user().UpdateActiveGame(withoutClocks);
    auto withoutState = *mechanism(seat(1)).gameDataOnServer();
    withoutState.publicGameState.reset();
    seat(1).user().UpdateActiveGame(withoutState);
    engine.RunFor(125);

    EXPECT_EQ(seat(0).line().CountRequests(timeoutRequest), 0);
    EXPECT_EQ(seat(1).line().CountRequests(timeoutRequest), 0);
}

TEST_F(OnlineGames, AGameThatWasNeverReadableIsLeftAloneAndCanBeAbandoned) {
    FillRoom(2, oneMinuteAndOneInReserve);
    LetMessagesArrive();
    const auto& turns = Record(clients[1].app().gameRepositoryController.YourTurnStartedInOnlineGameFromMainMenu());
    const auto dealt =
        ann().app().gameFactory.CreateNewOnlineGameState(*mechanism(ann()).gameDataOnServer()).ToString();
    engine.ExpectError("UnreadableOnlineGameState");

    // The forged text is the very first state of the game, so the guest has no earlier readable
    // one to fall back on and never gets any dependencies. Recording the turns before this step
    // shows that no turn is announced either.
    ann().Await(mechanism(ann()).StartGame(Json::JsonTree::Parse(Base::ReplaceFirst(dealt, "Art_", "Art_Forged_"))));
    engine.RunFor(130);
    ann().AbandonGame(gameId);
    LetMessagesArrive();

    EXPECT_FALSE(clients[1].Game(gameId).hasDependencies());
    EXPECT_TRUE(turns.empty());
    EXPECT_EQ(clients[1].line().CountRequests(timeoutRequest) + clients[1].line().CountRequests(moveRequest), 0);
    engine.AllowError("UnreadableFinishedGame");
}

} // namespace
