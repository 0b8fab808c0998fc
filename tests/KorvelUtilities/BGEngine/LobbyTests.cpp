/*
 * Checks how Ann lists, joins and leaves a waiting game that another client hosts. The fixture
 * opens a game for two with one free place, and the results are judged from both ends: what Ann's
 * lobby reports and whether the host sees her in the room. Holding or dropping her line puts
 * answers, cancels and timeouts in a chosen order.
 */
#include "Controllers/ClientsTest.h"

using enum RequestResultType;

namespace {

struct Lobby : ClientsTest {
    OnlineLobby& lobby() { return ann().app().lobby; }

    /// As the host sees it.
    bool IsAnnInTheRoom() {
        LetMessagesArrive();
        // The host counts as one player, so more than one means that Ann is in.
        return host.Game(gameId).info().apiGameState()->playersIds.size() > 1;
    }

    // The host must be declared before gameId, whose initializer uses it to create the game.
    HeadlessClient& host = AddClient();
    const std::string gameId = host.CreateGame(HeadlessClient::Configuration(2));
};

TEST_F(Lobby, ListsOpenGamesWithTheirPlayersNamesAndKeepsTheListWhenARefreshFails) {
    host.ChangeUsername("Bea");
    lobby().RefreshJoinableGames();
    LetMessagesArrive();
    EXPECT_EQ(ann().user().DisplayNameForPlayer(host.userId()), "Bea");

    const auto& updates = Record(lobby().joinableGamesUpdated());
    server.RefuseNext("1016");
    lobby().RefreshJoinableGames();
    LetMessagesArrive();
    // A refused refresh announces nothing and leaves the old list, with its one game, in place.
    EXPECT_TRUE(updates.empty());
    ASSERT_EQ(lobby().joinableGames().size(), 1U);
    EXPECT_EQ(lobby().joinableGames()[0].gameId, gameId);
}

TEST_F(Lobby, AJoinGoesOnWithoutItsListenerAndIsNotSentTwice) {
    Platform::DisposeBag row;
    lobby().JoinGame(gameId).Subscribe(row);
    // The only listener goes while the join is still under way, as when a list row disappears.
    row.Dispose();
    EXPECT_TRUE(lobby().IsAlreadyJoiningGame(gameId));
    // Fails without sending anything: the count below stays at one 1012, even after a third try
    // from inside the room.
    EXPECT_EQ(ann().Await(lobby().JoinGame(gameId)).requestResult, Fail);

    EXPECT_TRUE(IsAnnInTheRoom());
    EXPECT_FALSE(lobby().IsAlreadyJoiningGame(gameId));
    EXPECT_EQ(ann().Await(lobby().JoinGame(gameId)).requestResult, Fail);
    EXPECT_EQ(ann().line().CountRequests("1012"), 1);

    EXPECT_EQ(ann().Await(ann().Game(gameId).mechanism().LeaveWaitingRoom()), Success);
    EXPECT_FALSE(ann().HasGame(gameId));
    EXPECT_FALSE(IsAnnInTheRoom());
}

TEST_F(Lobby, ACanceledJoinIsUndoneButALateCancelIsNot) {
    const Platform::Subject<> canceled;
    const auto& results = Record(lobby().JoinGame(gameId, canceled));
    // The result comes at once, although the join is already on its way; Ann then has to be taken
    // out of the room again.
    canceled.OnNext();
    EXPECT_EQ(results.at(0).requestResult, Cancel);
    EXPECT_FALSE(IsAnnInTheRoom());

    // As when a popup closes, and so cancels, the moment that the game appears.
    ann().user().gameAdded().Subscribe(engine.lifetime(), [&] { canceled.OnNext(); });
    EXPECT_EQ(ann().Await(lobby().JoinGame(gameId, canceled)).requestResult, Success);
    EXPECT_TRUE(IsAnnInTheRoom());
}

TEST_F(Lobby, AJoinThatTakesTooLongIsUndoneEvenIfAReconnectionBroughtTheGame) {
    ann().line().HoldToClient(true);
    const auto& results = Record(lobby().JoinGame(gameId));
    // The answer to the join is held back, so the game can reach Ann only through the state she
    // gets on reconnecting.
    ann().line().Drop();
    // The limit lies near 7 s: nothing is reported after 6.9 s, and the failure is there by 7.1 s.
    engine.RunFor(6.9);
    EXPECT_TRUE(results.empty());
    engine.RunFor(0.2);
    EXPECT_EQ(results.at(0).requestResult, Fail);

    ann().line().HoldToClient(false);
    EXPECT_FALSE(IsAnnInTheRoom());
    EXPECT_FALSE(ann().HasGame(gameId));
}

TEST_F(Lobby, AWrongKeyOrARefusalFailsWithNothingToUndo) {
    const auto byKey = ann().Await(lobby().JoinPrivateGame("NOSUCH"));
    EXPECT_EQ(byKey.requestResult, Fail);
    EXPECT_FALSE(byKey.gameId);
    EXPECT_EQ(ann().Await(lobby().JoinGame("no-such-game")).requestResult, Fail);
    LetMessagesArrive();
    // Nobody was let in, so no 1015 may follow to undo a join.
    EXPECT_EQ(ann().line().CountRequests("1015"), 0);
}

TEST_F(Lobby, LeavingARoomThatHasJustStartedFailsInsteadOfHanging) {
    ann().JoinGame(gameId);
    // Keeps Ann's request to leave on the line until the host has started the game, so the server
    // gets it too late.
    ann().line().HoldToServer(true);
    const auto& results = Record(ann().Game(gameId).mechanism().LeaveWaitingRoom());
    host.StartGame(gameId);
    LetMessagesArrive();
    ann().line().HoldToServer(false);
    LetMessagesArrive();
    EXPECT_EQ(results, std::vector{Fail});
}

} // namespace
