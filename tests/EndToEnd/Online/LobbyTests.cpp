/*
 * Plays the online lobby through the app's own screens while a second, screenless client acts as
 * the other player over the same in-process server. Games are created, joined, entered and left by
 * taps, and the outcome is read from the screen, from the app's repository of online games or from
 * the other client's copy. Several tests hold back the server's answers while the window changes
 * shape or a popup closes, then release them and look at where the app ends up. Node references
 * taken beforehand show whether a view was really rebuilt.
 */
#include "Controllers/GameMechanism/VarnelOnlineGameMechanismDelegate.h"
#include "Support/App/GamePlayer.h"
#include "Support/App/LobbyPlayer.h"
#include "Support/App/MenuTest.h"
#include "Support/App/SetUpPlayer.h"
#include "Support/HeadlessClient.h"
#include "View/Scenes/Components/ScoringCardPreview/ScoringCardsPickerView.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Play/Online/Lobby/LobbyRowView.h"
#include "View/Scenes/MainMenuScene/Play/Online/WaitingRoom/WaitingRoomView.h"

#include <gmock/gmock.h>

namespace {

namespace Keys = Texts::UI::MainMenu;

const ScoringCardId symmetry{"ScoringCard_Symmetry"};

class Lobby : public MenuTest {
protected:
    // The member initialisers run before this body, so the app is already online and Bea's client
    // exists when the menu launches.
    Lobby() { player.Launch(); }

    std::string BeaCreatesGame(int seats, bool isPrivate = false) {
        return bea.CreateGame(HeadlessClient::Configuration(seats, isPrivate));
    }

    // Counts the games the app itself takes part in. A game that Bea merely offers in the lobby
    // does not count until the app joins it.
    static std::size_t activeGameCount() { return services().gameRepository.onlineGames().size(); }

    // Must stay declared before bea, whose initialiser takes a line from it.
    InProcessServer& server = app.GoOnline();
    LobbyPlayer lobby{app};
    HeadlessClient bea{app, server.line(1)};
};

TEST_F(Lobby, AHostCreatesAPrivateGameSharesItsKeyPicksACardAndStarts) {
    lobby.OpenLobby();
    lobby.Tap(Keys::createNew);
    app.TapText("48+0h");
    EXPECT_TRUE(app.Shows("turn-based - 48h per move + 0h total reserve"));
    lobby.MakePrivate();
    lobby.Confirm();

    const WaitingRoomView* room = lobby.waitingRoom();
    ASSERT_TRUE(room);
    const std::string gameId = room->gameData().gameId;
    EXPECT_TRUE(app.Shows("Waiting for players...") && app.Shows("48+0h"));
    // With the host alone in the room the start button must not react; it is tapped below once Bea
    // has joined.
    EXPECT_FALSE(app.CanTap(room->startButton));

    lobby.Tap(room->copyKeyButton);
    EXPECT_TRUE(app.Shows("Copied!"));
    // Bea joins with whatever the copy button put on the clipboard, which proves that the copied
    // key works.
    bea.JoinPrivateGame(app.system.clipboard);
    lobby.Tap(room->scoringCardsPickerView->scoringCardPreviews[2]);
    SetUpPlayer(app).PickScoringCard(symmetry);
    lobby.Wait();
    EXPECT_FALSE(app.Shows("Copied!"));
    EXPECT_TRUE(app.Shows("Ready to start"));

    app.Tap(room->startButton);
    player.WaitForGame();
    EXPECT_EQ(GameSceneDirector::active->game().id(), gameId);
    // The card was picked through the preview at index 2, so it must stand at index 2 of the
    // configuration. It is read from Bea's copy of the game, so the pick must have travelled
    // through the server.
    EXPECT_EQ(VarnelOnlineGameMechanismDelegate::ParsePlayerConfig(*bea.Game(gameId).info().apiGameState(),
                                                                   services().server.userStateController.userId())[2],
              symmetry);
}

TEST_F(Lobby, TheFormOfANewGameAndItsWaitingRoomComeBackWhenTheWindowChangesShape) {
    lobby.OpenLobby();
    lobby.Tap(Keys::createNew);
    lobby.AddSeat();
    app.TapText("48+0h");
    lobby.MakePrivate();
    // The reference turns empty when its node is destroyed. It is taken before the resize so that
    // the check below can tell a rebuilt form from one that was only stretched.
    const Platform::Ref<Platform::Node> oldForm = &app.Get("Content/Action");

    app.display.ReportWindowSize({2000, 800});
    app.Settle();
    ASSERT_FALSE(oldForm) << "The form was not laid out anew";
    // The form starts with two seats and one was added, hence 3. Seat count, timer and privacy
    // must all survive the rebuild.
    EXPECT_TRUE(app.Shows("3") && app.Shows("turn-based - 48h per move + 0h total reserve"));
    lobby.Confirm();
    const WaitingRoomView* room = lobby.waitingRoom();
    ASSERT_TRUE(room);
    // Kept as a copy, because the next change of shape replaces the room view that it is read
    // from.
    const LobbyRowUIData created = room->gameData();
    EXPECT_EQ(created.numberOfPlayers, 3);
    EXPECT_EQ(created.gameType, "48+0h");
    ASSERT_TRUE(created.privateKey);

    app.Tap(room->copyKeyButton);
    app.display.ReportWindowSize({720, 1280});
    app.Settle();
    // The room has to be looked up again after the resize; the earlier pointer belongs to the view
    // that was there before.
    room = lobby.waitingRoom();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->gameData().gameId, created.gameId);
    EXPECT_TRUE(app.Shows("Copied!"));

    // The picker comes back over the new room, and its pick reaches the server.
    lobby.Tap(room->scoringCardsPickerView->scoringCardPreviews[2]);
    app.display.ReportWindowSize({1280, 720});
    app.Settle();
    SetUpPlayer(app).PickScoringCard(symmetry);
    lobby.Wait();
    bea.JoinPrivateGame(*created.privateKey);
    lobby.Wait();
    EXPECT_EQ(VarnelOnlineGameMechanismDelegate::ParsePlayerConfig(*bea.Game(created.gameId).info().apiGameState(),
                                                                   services().server.userStateController.userId())[2],
              symmetry);
    EXPECT_TRUE(app.Shows("#2")) << "The new room follows the game";
}

TEST_F(Lobby, AWaitingRoomLeftOpenBehindTheMenuOutlivesAChangeOfLanguageOrOfShape) {
    lobby.OpenLobby();
    lobby.Tap(Keys::createNew);
    lobby.Confirm();
    const std::string gameId = lobby.waitingRoom()->gameData().gameId;

    // An entry sets either a language or a shape, and the loop below decides by whether the
    // language is present.
    const struct {
        std::optional<std::string> language;
        std::optional<PixelSize> shape;
    } changes[] = {{"Korean", std::nullopt}, {std::nullopt, PixelSize{1024, 768}}};
    for (const auto& [language, shape] : changes) {
        // The tab is closed first so that the change happens while the room is out of sight.
        // Opening Play again must then lead straight back into the same room.
        player.CloseTab();
        if (language) {
            player.ChooseLanguage(*language);
        } else {
            app.display.ReportWindowSize(*shape);
            app.Settle();
        }
        player.OpenTab(MainMenuRootOption::Play);
        const WaitingRoomView* room = lobby.waitingRoom();
        ASSERT_TRUE(room) << "The Play tab came back on another sub-tab";
        EXPECT_EQ(room->gameData().gameId, gameId);
        // Looked up through the key rather than written out, since the first round leaves the app
        // in Korean.
        EXPECT_TRUE(app.Shows(Texts::Value(Keys::waitingForPlayers)));
    }
}

TEST_F(Lobby, AGameCreatedOrJoinedWhileTheWindowChangesShapeLeadsIntoItsRoomAtTheNewShape) {
    const std::string open = BeaCreatesGame(2);
    lobby.OpenLobby();
    // The order matters: the answer is held, the request sent and the menu rebuilt before the
    // answer is let through. It therefore reaches a menu other than the one that asked.
    const auto resizeWhileTheAnswerIsHeld = [&](PixelSize shape, const std::function<void()>& ask) {
        const Platform::Ref<Platform::Node> oldTab = &app.Get("PlayMainMenuTabView");
        server.line().HoldToClient(true);
        ask();
        app.display.ReportWindowSize(shape);
        app.Settle();
        server.line().HoldToClient(false);
        lobby.Wait();
        EXPECT_FALSE(oldTab) << "The menu was not laid out anew";
    };

    lobby.Tap(Keys::createNew);
    lobby.MakePrivate();
    resizeWhileTheAnswerIsHeld({2000, 800}, [&] { lobby.Confirm(); });
    ASSERT_TRUE(lobby.waitingRoom());
    EXPECT_TRUE(lobby.waitingRoom()->gameData().privateKey);
    EXPECT_EQ(activeGameCount(), 1u);

    // Going back does not leave the game. That is why the count below is 2: the app's own private
    // game and the one it joins from Bea.
    lobby.Tap(lobby.waitingRoom()->backButton);
    resizeWhileTheAnswerIsHeld({1024, 768}, [&] { lobby.Tap(Keys::join); });
    ASSERT_TRUE(lobby.waitingRoom());
    EXPECT_EQ(lobby.waitingRoom()->gameData().gameId, open);
    EXPECT_EQ(activeGameCount(), 2u);
}

TEST_F(Lobby, TheTimerExplanationIsWordedWhollyInTheLanguageInForce) {
    // The language is stored before a relaunch, so the whole menu is built in it.
    services().settingsStore.SaveLanguage("ru");
    player.Relaunch();
    lobby.OpenLobby();
    lobby.Tap(Keys::createNew);

    // Covers both kinds of wording, since one timer is real-time and the other turn-based. A
    // single lowercase Latin letter would betray a part left untranslated.
    for (const char* timer : {"3+5m", "48+0h"}) {
        app.TapText(timer);
        const std::string explanation = app.TextOf("Explanation");
        EXPECT_EQ(explanation.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << explanation;
    }
    EXPECT_TRUE(app.Shows("Пошаговая — 48 ч на ход + 0 ч в запасе"));
}

TEST_F(Lobby, TheTimerExplanationOfALanguageWithoutSpacesPutsNoneBetweenWords) {
    services().settingsStore.SaveLanguage("ja");
    player.Relaunch();
    lobby.OpenLobby();
    lobby.Tap(Keys::createNew);
    // No timer is tapped here, so this describes the preselected one: three minutes a move plus
    // five minutes in reserve.
    EXPECT_EQ(app.TextOf("Explanation"), "リアルタイム - 3分／1手 + 予備時間5分");
}

TEST_F(Lobby, AGuestJoinsByKeySeesTheHostsCardsAndIsTakenIntoTheGame) {
    const std::string gameId = BeaCreatesGame(2, /*isPrivate=*/true);
    // Bea sets her card before the guest arrives, so the guest's room has to show it from the
    // start.
    bea.Game(gameId).mechanism().UpdatePlayerConfig(VarnelOnlineGameMechanismDelegate::CreatePlayerConfig({symmetry}));
    lobby.OpenLobby();
    EXPECT_THAT(app.All<LobbyRowView>(), testing::IsEmpty());

    // A wrong key is refused with a message, and the right one can then be entered without
    // reopening the lobby.
    lobby.EnterKey("wrong");
    lobby.Confirm();
    EXPECT_TRUE(app.Shows("Unable to join the game"));
    lobby.EnterKey(bea.KeyOf(gameId));
    lobby.Confirm();

    const WaitingRoomView* room = lobby.waitingRoom();
    ASSERT_TRUE(room);
    EXPECT_TRUE(app.Shows("Waiting for owner to start"));
    EXPECT_FALSE(room->startButton->isActive());
    EXPECT_EQ(room->scoringCardsPickerView->scoringCardIds()[0], symmetry);
    // The host's cards are on view for a guest, but tapping a preview must not open the picker.
    lobby.Tap(room->scoringCardsPickerView->scoringCardPreviews[1]);
    EXPECT_FALSE(app.Find("SelectScoringCardView"));

    bea.StartGame(gameId);
    player.WaitForGame();
}

TEST_F(Lobby, AGameIsJoinedFromTheListEnteredAgainAndLeft) {
    // Looks like a size tag on purpose: the name must appear letter for letter and not be taken as
    // formatting.
    const std::string markupAsName = "<size=99>x";
    bea.ChangeUsername(markupAsName);
    BeaCreatesGame(3);
    lobby.OpenLobby();
    EXPECT_TRUE(app.Shows(markupAsName) && app.Shows("1/3") && app.Shows("24+0h"));

    lobby.Tap(Keys::join);
    ASSERT_TRUE(lobby.waitingRoom());
    EXPECT_TRUE(app.Shows(markupAsName));
    lobby.Tap(lobby.waitingRoom()->backButton);
    // The guest still holds a seat after going back, hence 2/3. Only leaving, further down, frees
    // it and brings the row back to 1/3 with a Join button.
    EXPECT_TRUE(app.Shows("2/3"));
    EXPECT_EQ(app.All<LobbyRowView>().size(), 1u);

    lobby.Tap(Keys::enter);
    lobby.Tap(Keys::leave);
    EXPECT_EQ(activeGameCount(), 0u);
    EXPECT_TRUE(app.Shows("1/3") && app.Shows("Join"));
}

TEST_F(Lobby, TheNewestOpenGamesComeFirst) {
    const std::string older = BeaCreatesGame(2);
    const std::string newer = BeaCreatesGame(3);
    lobby.OpenLobby();

    const auto rows = app.All<LobbyRowView>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->gameData.gameId, newer);
    EXPECT_EQ(rows[1]->gameData.gameId, older);
}

TEST_F(Lobby, AJoinOutlivesTheRebuildingOfTheRowsUntilASecondTapCallsItOff) {
    BeaCreatesGame(3);
    lobby.OpenLobby();
    // Holds the server's answer, taps Join and then updates the user info so that the rows are
    // rebuilt while the join is pending. The emptied row reference proves the rebuild. A failed
    // assertion in here ends the lambda, not the test.
    const auto joinSlowly = [&] {
        server.line().HoldToClient(true);
        lobby.Tap(Keys::join);
        const Ref<LobbyRowView> row = app.All<LobbyRowView>().front();
        services().server.userStateController.UpdateUserInfo({services().server.userStateController.userId()});
        lobby.Wait();
        ASSERT_FALSE(row);
    };

    joinSlowly();
    // This tap lands on a rebuilt row, which must still know of the pending join in order to
    // cancel it. When the answer is released, no game may have been joined.
    lobby.Tap(Keys::join);
    server.line().HoldToClient(false);
    lobby.Wait();
    EXPECT_EQ(activeGameCount(), 0u);

    joinSlowly();
    server.line().HoldToClient(false);
    lobby.Wait();
    EXPECT_TRUE(lobby.waitingRoom());
}

TEST_F(Lobby, ClosingAPopupKeepsACreationButDropsASearch) {
    const std::string key = bea.KeyOf(BeaCreatesGame(2, /*isPrivate=*/true));
    lobby.OpenLobby();
    // Escape is pressed while the answer is still held, so the popup is gone by the time the
    // answer arrives.
    const auto confirmAndEscape = [&] {
        server.line().HoldToClient(true);
        lobby.Confirm();
        app.PressKey(Key::Escape);
        server.line().HoldToClient(false);
        lobby.Wait();
    };

    lobby.EnterKey(key);
    confirmAndEscape();
    // The search by key found a game that could be joined, but with its popup closed the app must
    // not enter it.
    EXPECT_EQ(activeGameCount(), 0u);

    lobby.Tap(Keys::createNew);
    // From two seats, four taps would make six; the form stops at five, as the 1/5 below shows.
    for (int tap = 0; tap < 4; ++tap) {
        lobby.AddSeat();
    }
    confirmAndEscape();
    EXPECT_TRUE(app.Shows("1/5") && app.Shows("Enter"));
}

TEST_F(Lobby, QuickTapsOnTheOnlineSubTabRefreshTheListOnceTheyStop) {
    lobby.OpenLobby();
    int refreshes = 0;
    DisposeBag counting;
    services().lobby.joinableGamesUpdated().Subscribe(counting, [&refreshes] { ++refreshes; });

    // The sub-tab is shown already; taps on it still ask, though only once they pause.
    for (int tap = 0; tap < 3; ++tap) {
        app.TapText("Online");
        app.RunFor(0.15);
    }
    // Three taps with 0.15 seconds after each have not asked for the list yet. The single refresh
    // follows once the taps have paused long enough.
    EXPECT_EQ(refreshes, 0);
    lobby.Wait();
    EXPECT_EQ(refreshes, 1);
}

TEST_F(Lobby, ASixthGameIsRefusedWithAnExplanation) {
    BeaCreatesGame(2);
    // These five belong to the app and use up its limit. Bea's game above is there so that the
    // list also has a Join button to be refused.
    for (int game = 0; game < 5; ++game) {
        bea.Await(services().lobby.CreateGame(HeadlessClient::Configuration(2)));
    }
    lobby.OpenLobby();
    app.TurnWheelAt(TestDevice::CenterOf(app.Get("GamesScrollView")), -5);

    // All three ways into another game must be refused alike. The popup is closed each time so
    // that the next button can be reached.
    for (const auto& button : {Keys::createNew, Keys::joinGame, Keys::join}) {
        lobby.Tap(button);
        EXPECT_TRUE(app.Shows("Max number of games"));
        lobby.Tap(Texts::UI::Button::ok);
    }
    EXPECT_EQ(activeGameCount(), 5u);
}

TEST_F(Lobby, OddRecordsAreShownAsFarAsTheyCanBe) {
    const auto rowOf = [](const APIGameState& record) {
        return LobbyRowUIData::From(record, OnlineGameStatus::Open, services().server.userStateController);
    };
    // A record without players, or with six of them, yields no row at all. Two players and nothing
    // else are enough for one, with an empty game type.
    EXPECT_FALSE(rowOf({}));
    EXPECT_FALSE(rowOf({.playersIds = {"a", "b", "c", "d", "e", "f"}}));

    const auto bare = rowOf({.playersIds = {"a", "b"}}).value();
    EXPECT_EQ(bare.gameType, "");
    EXPECT_EQ(bare.numberOfPlayers, 2);
}

} // namespace
