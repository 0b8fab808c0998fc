/*
 * Plays online games at the app's table against one or more screenless clients connected to the
 * same in-process server. SitDown creates and starts a game, lets opponents move until the app is
 * on turn, and opens it. After that the tests alternate the user's taps with opponents' moves,
 * which travel through the server and need app time to arrive. They cover moves landing during
 * animations or drags, lost connections, unreadable records, running out of time and sign-ins
 * elsewhere, and check that the screen agrees with the game state and that play can go on.
 */
#include "Controllers/AppState.h"
#include "Support/App/GamePlayer.h"
#include "Support/Engine/Vec2Matcher.h"
#include "Support/HeadlessClient.h"
#include "Support/SimplePlay.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/Hud/PlayerInfoView.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <deque>

namespace {

/// The app at the table of an online game, against clients without screens.
class OnlinePlay : public testing::Test {
protected:
    OnlinePlay() {
        app.GoOnline();
        app.Launch();
        app.WaitForScene("mainMenu");
    }

    // Needs at least one opponent, who hosts. With two opponents the game has three seats: the
    // first client creates it, the second joins, the app joins last and the host starts. The id is
    // returned and not stored, so a test can start further games without losing the one at the
    // table.
    std::string StartGame(int opponentCount, TimerSetting timer = TimerSettings::t_24h) {
        // Existing clients are used again and only the missing ones are added. Their lines count
        // from 1, as line() without a number is the app's own.
        while (std::ssize(opponents) < opponentCount) {
            opponents.emplace_back(app, app.server().line(static_cast<int>(opponents.size()) + 1));
        }
        const std::string id =
            opponents.front().CreateGame(HeadlessClient::Configuration(opponentCount + 1, /*isPrivate=*/false, timer));
        for (int guest = 1; guest < opponentCount; ++guest) {
            opponents[guest].JoinGame(id);
        }
        opponents.front().Await(AppDependencies::active().lobby.JoinGame(id));
        opponents.front().StartGame(id);
        return id;
    }

    /// Opens the game on the app's first turn.
    void SitDown(int opponentCount, TimerSetting timer = TimerSettings::t_24h) {
        gameId = StartGame(opponentCount, timer);
        LetMessagesArrive();
        game = AppDependencies::active().gameRepository.GameWithId(gameId);
        // The first turn may fall to an opponent, so they play until it is the app's. The game id
        // must be set by then, since finding the mover depends on it.
        while (!game->controlInfo().isThisUserActive()) {
            SendOpponentMove();
        }
        player.Open(game);
    }

    void LetMessagesArrive() { app.RunFor(0.2); }

    HeadlessClient& opponentOnTurn() {
        const auto mover =
            std::ranges::find_if(opponents, [this](const auto& client) { return client.IsOnTurn(gameId); });
        // If no opponent is on turn the index equals the size, and at() throws. Tests rely on this
        // when they expect no throw as proof that the turn has passed on.
        return opponents.at(mover - opponents.begin());
    }

    void SendOpponentMove() {
        opponentOnTurn().PlayTurn(gameId);
        LetMessagesArrive();
    }

    // Also waits for the replay to end, unlike SendOpponentMove, which lets a test act while the
    // move is still being shown.
    void WatchOpponentMove() {
        SendOpponentMove();
        player.WaitUntilIdle();
    }

    // Valid only when the turn is the user's. It plays that turn, so afterwards an opponent must
    // be on turn.
    void ExpectTurnCanBePlayed() {
        EXPECT_FALSE(AppState::Gameplay::isInWaitingForOtherPlayerMode);
        player.ExpectScreenMatchesState();
        player.PlayTurn();
        EXPECT_NO_THROW(opponentOnTurn());
    }

    void Confirm(std::string_view popupTitle) {
        player.WaitUntilIdle();
        // A missing popup ends this helper before the tap, but the calling test carries on.
        ASSERT_TRUE(app.Shows(popupTitle));
        app.TapText("Ok");
    }

    // Declared first because the player and the clients are built on it; it is also destroyed
    // after them.
    TestApp app;
    GamePlayer player{app};
    // A deque leaves its elements in place when one is added at the end, so references to clients
    // and their games stay good.
    std::deque<HeadlessClient> opponents;
    std::string gameId;
    std::shared_ptr<Game> game;
};

TEST_F(OnlinePlay, EveryMoveOfAWholeGameIsShownAndTheGameIsCompleted) {
    SitDown(/*opponentCount=*/1);
    for (int turn = 0; !player.state().hasGameEnded(); ++turn) {
        SCOPED_TRACE(testing::Message() << "turn " << turn);
        const bool isOwnTurn = game->controlInfo().isThisUserActive();
        ASSERT_EQ(AppState::Gameplay::isInWaitingForOtherPlayerMode, !isOwnTurn);
        player.ExpectScreenMatchesState();
        if (isOwnTurn) {
            // Varies the column taken. While turns alternate, the app's turns 0, 2 and 4 use
            // columns 0, 2 and 1.
            player.PlayTurn(/*column=*/turn % 3);
        } else {
            WatchOpponentMove();
        }
    }
    player.ContinueToFinalScores();
    app.Tap(GameScreens::finalScoringScreen()->toMainMenuButton);
    app.WaitForScene("mainMenu");
    EXPECT_FALSE(AppDependencies::active().gameRepository.OnlineGameExists(gameId));
}

TEST_F(OnlinePlay, MovesThatArriveDuringAnAnimationWaitForIt) {
    SitDown(/*opponentCount=*/2);
    for (int round = 0; round < 3; ++round) {
        // Each opponent takes the first card, and with it a token that this user left there. The second one's move
        // waits for the first one's, and is shown without a replay.
        player.PlayTurn(/*column=*/2);
        SendOpponentMove();
        SendOpponentMove();
        player.WaitUntilIdle();
        player.ExpectScreenMatchesState();
    }

    // The same two moves now arrive while a painting is being finished instead of at the end of a
    // turn.
    player.PreparePainting();
    player.BeginFinishingPainting();
    LetMessagesArrive();
    SendOpponentMove();
    SendOpponentMove();
    player.WaitUntilIdle();
    ExpectTurnCanBePlayed();
}

TEST_F(OnlinePlay, WhatTheUserHasOpenClosesWhenTheirTurnComes) {
    SitDown(/*opponentCount=*/1);
    player.PlayTurn();
    // Left open on purpose, so that the opponent's move finds a screen it has to close. The
    // painting creator gets the same treatment below, with a card already placed in a layer.
    player.OpenMarketCard(/*column=*/2);
    WatchOpponentMove();
    EXPECT_EQ(GameScreens::expandedMarketCardScreen(), nullptr);
    ExpectTurnCanBePlayed();

    player.OpenPaintingCreator();
    player.DragCardToLayer(/*handIndex=*/0, /*layer=*/1);
    WatchOpponentMove();
    EXPECT_EQ(GameScreens::paintingCreatorScreen(), nullptr);
    ExpectTurnCanBePlayed();
}

TEST_F(OnlinePlay, HoldingACardWhileTwoOpponentsMoveLeavesTheBoardTrueAndAwake) {
    SitDown(/*opponentCount=*/2);

    // The card is let go before, during and after the replays, the last of which show paintings.
    for (const double secondsHeld : {0.1, 15.0, 2.0, 3.0}) {
        SCOPED_TRACE(secondsHeld);
        player.TakeCard(/*column=*/0);
        player.EndTurn();
        player.OpenPaintingCreator();
        const PaintingCreatorScreen* creator = GameScreens::paintingCreatorScreen();
        const std::size_t handSize = player.state().ArtCardsForPlayer(player.presentedPlayer()).size();
        // The newest card sits in the last occupied slot, so a hand of four means slot 3.
        const CardSlotView* newest = creator->inventorySlotViews.at(handSize - 1);
        app.PressAt(TestDevice::CenterOf(newest));
        // Moved over several frames so that it counts as a drag, and held above the second
        // painting slot when the opponents' moves arrive.
        app.MovePointerTo(TestDevice::CenterOf(creator->paintingSlotViews()[1]), /*frameCount=*/6);
        ASSERT_TRUE(newest->cardView->isDragging());

        SendOpponentMove();
        SendOpponentMove();
        app.RunFor(secondsHeld);
        app.Release();
        player.WaitUntilIdle();
        ASSERT_EQ(GameScreens::paintingCreatorScreen(), nullptr);
        player.ExpectScreenMatchesState();
    }
    // Makes sure that the rounds above really included finished paintings.
    EXPECT_GT(player.state().NumberOfCompletedPaintings(), 0);
    player.TakeCard(/*column=*/0);
    player.EndTurn();
    EXPECT_NO_THROW(opponentOnTurn());
}

TEST_F(OnlinePlay, ATurnEndedWhileTheLinkIsDownArrivesOnceWhenItReturns) {
    SitDown(/*opponentCount=*/1);
    const PlayerId user = player.presentedPlayer();
    OnlineGame& opponentsGame = opponents.front().Game(gameId);
    int arrivals = 0;
    DisposeBag watch;
    // Counts how often a state from the server is merged into the opponent's copy, which is how a
    // turn sent twice would show.
    opponentsGame.mechanism().didMergeOnlineStateToLocal().Subscribe(watch, [&arrivals] { ++arrivals; });

    app.server().line().SetUnplugged(true);
    player.PlayTurn(/*column=*/1);
    app.RunFor(20);
    EXPECT_EQ(arrivals, 0);

    app.server().line().SetUnplugged(false);
    ASSERT_TRUE(app.RunUntil([this] { return opponents.front().IsOnTurn(gameId); }, /*limitInSeconds=*/60));
    // Leaves time for a second delivery to turn up before the count is checked. The one card in
    // the user's hand confirms that the turn was applied once.
    app.RunFor(20);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(opponentsGame.dependencies().gameStateController.ArtCardsForPlayer(user).size(), 1U);

    WatchOpponentMove();
    ExpectTurnCanBePlayed();
}

TEST_F(OnlinePlay, AGameWhoseRecordNoLongerReadsStaysOnTheTableWithTheTurnInProgress) {
    SitDown(/*opponentCount=*/1);
    const PlayerId user = player.presentedPlayer();
    player.TakeCard(/*column=*/1);
    const auto cardsInHand = player.state().ArtCardsForPlayer(user).size();
    // Drops the connection and waits until the app has processed the answer to its new sign-on. On
    // the way, spoil may alter this game's entry in the list of active games; with a null spoil
    // the answer passes unchanged. The rewriter holds its own copy of spoil because it stays in
    // use after this lambda returns.
    const auto reconnectWithInitAnswers = [this](std::function<void(nlohmann::ordered_json & game)> spoil) {
        app.server().line().RewriteToClient([this, spoil](nlohmann::ordered_json& message) {
            if (auto data = message.find("data"); data != message.end() && data->contains("active_online_games")) {
                for (auto& game : (*data)["active_online_games"]) {
                    if (game["game_id"] == gameId && spoil) {
                        spoil(game);
                    }
                }
            }
        });
        int answers = 0;
        DisposeBag watch;
        AppDependencies::active().server.auth.initResponseProcessed().Subscribe(watch, [&answers] { ++answers; });
        app.server().line().Drop();
        ASSERT_TRUE(app.RunUntil([&answers] { return answers > 0; }));
        player.WaitUntilIdle();
    };

    app.ExpectError("UnreadableEntryDropped");
    // Puts a string where the clock states belong, so the app cannot read the record. It must then
    // keep the game it already has, including the card taken in the unfinished turn.
    reconnectWithInitAnswers([](nlohmann::ordered_json& game) { game["clock_states"] = "running"; });
    EXPECT_EQ(app.sceneName(), "game");
    EXPECT_EQ(player.state().ArtCardsForPlayer(user).size(), cardsInHand);
    player.ExpectScreenMatchesState();

    // The turn begun before the reconnection must still be accepted, and the opponent must see the
    // same number of cards.
    app.Tap(GameScreens::hudScreen()->endTurnButton);
    ASSERT_TRUE(app.RunUntil([this] { return opponents.front().IsOnTurn(gameId); }, /*limitInSeconds=*/10));
    EXPECT_EQ(opponents.front().Game(gameId).dependencies().gameStateController.ArtCardsForPlayer(user).size(),
              cardsInHand);

    // The next reconnection delivers a readable record, after which play has to continue normally.
    reconnectWithInitAnswers(nullptr);
    WatchOpponentMove();
    ExpectTurnCanBePlayed();
}

TEST_F(OnlinePlay, AWaitingPlayerIsToldWhyNothingCanBeTakenOrFinished) {
    SitDown(/*opponentCount=*/1);
    player.PlayTurn();

    player.OpenMarketCard(/*column=*/2);
    EXPECT_TRUE(app.Shows("Waiting for your turn"));
    // While waiting, the card can be looked at, but neither the button to take it nor its price is
    // offered.
    EXPECT_FALSE(app.Find("Take Card") || app.Find("Price"));
    app.Tap("Close");
    player.WaitUntilIdle();
    // The notice has to be gone here, or the check on the painting creator below would pass on the
    // old one.
    ASSERT_FALSE(app.Shows("Waiting for your turn"));

    player.OpenPaintingCreator();
    EXPECT_TRUE(app.Shows("Waiting for your turn"));
}

TEST_F(OnlinePlay, ANameThatLooksLikeMarkupIsShownAsItWasTyped) {
    const std::string name = "<size=99>x";
    // Adding the client in advance lets it take the name before the game exists. SitDown then
    // finds one opponent already there and adds none.
    opponents.emplace_back(app, app.server().line(1)).ChangeUsername(name);
    SitDown(/*opponentCount=*/1);
    const auto table = player.state().playersInTableOrder();
    // With two at the table, the opponent is at index 1 if the app's player is at 0, and otherwise
    // at 0.
    const PlayerId opponent = table[table[0] == player.presentedPlayer() ? 1 : 0];

    player.TakeCard(/*column=*/0);
    app.Tap(GameScreens::hudScreen()->endTurnButton);
    // The popup with the name passes by itself, so it is caught while the app runs and not after
    // it has settled.
    EXPECT_TRUE(app.RunUntil([&] { return app.Shows(Texts::UI::Popup::PlayersTurnText(name)); }, /*limitInSeconds=*/5));
    player.WaitUntilIdle();
    EXPECT_TRUE(app.Shows("Waiting for " + name));
    EXPECT_TRUE(app.Shows(name)) << "on the chip";

    // True if some scoring card carries exactly this name. It serves for the preview, the winners
    // and the final scores.
    const auto isOnACard = [&] {
        return std::ranges::any_of(app.All<PlayerScoringInfoView>(),
                                   [&](const auto* card) { return app.TextOf(card->nameText) == name; });
    };
    app.Tap(GameScreens::PlayerInfoViewForPlayer(opponent));
    player.WaitUntilIdle();
    EXPECT_TRUE(isOnACard()) << "in the preview";

    // Abandoning is a quick way to the end of the game, where the name appears on the remaining
    // screens.
    opponents.front().AbandonGame(gameId);
    LetMessagesArrive();
    Confirm("Game Ended");
    player.WaitUntilIdle();
    EXPECT_TRUE(isOnACard()) << "among the winners";
    player.ContinueToFinalScores();
    EXPECT_TRUE(isOnACard()) << "in the final scores";
}

TEST_F(OnlinePlay, TheLastPlayerLeftIsToldSoBeforeTheResult) {
    SitDown(/*opponentCount=*/1);
    // Happens while the user is on turn. The user still plays, and the popup must come before the
    // result.
    opponents.front().AbandonGame(gameId);
    player.PlayTurn();

    Confirm("Game Ended");
    player.WaitUntilIdle();
    player.ContinueToFinalScores();
}

TEST_F(OnlinePlay, APlayerWhoHasFinishedFirstCannotStartAFourthPainting) {
    SitDown(/*opponentCount=*/1);
    // Leaves the table because the next turns are played directly on the game state, without the
    // screen.
    GameSceneDirector::active->GoToMainMenuInteraction(MainMenuLocation::Default);
    const PlayerId user = game->controlInfo().thisUserPlayerIdInOnlineGame();
    while (!game->dependencies().gameStateController.HasCompletedAllPaintings(user)) {
        const bool isOwnTurn = game->controlInfo().isThisUserActive();
        // Acts on the copy belonging to whoever is on turn. The cast throws if the app's game were
        // not an online one.
        OnlineGame& mover = isOwnTurn ? dynamic_cast<OnlineGame&>(*game) : opponents.front().Game(gameId);
        // The user acts with a smaller hand size than the opponent, 3 against 5. The loop ends
        // once the user has completed all paintings.
        SimplePlay::Act(mover.dependencies(), /*column=*/0, /*handSize=*/isOwnTurn ? 3 : 5);
        SimplePlay::EndTurn(mover.dependencies());
        // Sends the turn off. The other side's copy needs the following wait before its turn can
        // begin.
        mover.mechanism().CommitState();
        LetMessagesArrive();
    }

    player.Open(game);
    // The button is tried with all paintings done, and the creator must not open.
    player.OpenPaintingCreator();
    EXPECT_EQ(GameScreens::paintingCreatorScreen(), nullptr);

    while (!player.state().hasGameEnded()) {
        WatchOpponentMove();
    }
    player.ContinueToFinalScores();
}

TEST_F(OnlinePlay, APlayerOutOfTimeIsToldSoInAWindowOfAnyShapeAndLeaves) {
    SitDown(/*opponentCount=*/1, TimerSetting{1, 1, TimerUnitType::Minutes});
    // One minute for the move and one in reserve make 120 seconds, so 125 is just past the limit.
    app.RunFor(125);
    app.display.ReportWindowSize({2000, 800});
    app.Settle();
    const UIWindow& popups = *GameSceneDirector::active->windows().popupWindow;
    // The popup's upper corner must lie at that of the new window, which shows that it was laid
    // out for the changed shape.
    EXPECT_THAT(popups.navigationController->topScreen()->view->node().worldBounds().max(), IsAt(2000, 800));
    Confirm("Timed Out");
    app.WaitForScene("mainMenu");
    EXPECT_FALSE(AppDependencies::active().gameRepository.OnlineGameExists(gameId));
}

TEST_F(OnlinePlay, ARefusedMoveLeadsBackToTheMenuWithTheTurnStillToPlay) {
    SitDown(/*opponentCount=*/1);
    player.TakeCard(/*column=*/1);
    // Armed before the turn is ended, so that the refusal meets this very move.
    app.server().RefuseNext("1020");
    app.Tap(GameScreens::hudScreen()->endTurnButton);
    app.WaitForScene("mainMenu");

    // The fixture still holds the game. Opened again, it must offer the refused turn to be played
    // once more.
    player.Open(game);
    ExpectTurnCanBePlayed();
}

TEST_F(OnlinePlay, SigningInElsewhereLeavesTheGameInTheMiddleOfAMove) {
    UserAuthenticator& auth = AppDependencies::active().server.auth;
    HeadlessClient tablet(app, app.server().line(9));
    // The tablet only does the waiting here; it is the app's account that gets registered. The
    // tablet logs in to the same account later.
    tablet.Await(auth.SendRegistrationVerificationCode("ada@example.org"));
    tablet.Await(auth.Register("ada@example.org", "a password", app.server().SecretInLastMail()));
    LetMessagesArrive();
    SitDown(/*opponentCount=*/1);
    player.OpenMarketCard(/*column=*/3);
    // The move is begun and not finished, so the sign-out arrives in the middle of its animation.
    player.BeginTakingOpenCard();

    tablet.Await(tablet.app().server.auth.LogIn("ada@example.org", "a password"));
    app.WaitForScene("mainMenu");
    app.Settle();
    // The interrupted move must not leave input blocked in the menu.
    EXPECT_FALSE(InteractionState::isInteractionForbidden());
    // The tablet now plays for the same account and finds the turn still open, since the
    // unfinished move was never sent.
    EXPECT_TRUE(tablet.IsOnTurn(gameId));
}

TEST_F(OnlinePlay, ABannerCallsToAnotherGame) {
    SitDown(/*opponentCount=*/1);
    // Starts a second game with the same opponent. The game at the table stays the current one, as
    // the returned id is not used.
    StartGame(/*opponentCount=*/1);
    player.WaitUntilIdle();
    ASSERT_TRUE(app.Find("NotificationScreen - View"));
    app.RunFor(6);
    EXPECT_FALSE(app.Find("NotificationScreen - View"));

    StartGame(/*opponentCount=*/1);
    player.WaitUntilIdle();
    app.Tap("NotificationScreen - View/ActionButton");
    // The other game is reached by way of the menu, so the tap must first leave the current table.
    app.WaitForScene("mainMenu");
}

} // namespace
