/*
 * Plays the app from the outside through games that are left and taken up again. Local games are
 * played from the menu or put straight into storage, while online ones are hosted by a headless
 * client on the same in-process server as the app. The tests then compare the cards on the Resume
 * tab, and the game a card opens, with the earlier board or the ids noted before. Where a test
 * goes online, it does so before launching, and the app's services are used only after the launch.
 */
#include "GameModel/GameDependencies.h"
#include "Support/App/GamePlayer.h"
#include "Support/App/MenuTest.h"
#include "Support/HeadlessClient.h"
#include "Support/SimplePlay.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/MainMenuScene/Resume/ResumeGameCellView.h"
#include "View/Scenes/UIControls/ActionButton.h"

#include <nlohmann/json.hpp>

namespace {

class Resuming : public MenuTest {
protected:
    // Gives the state as one string, so a single comparison covers everything that is serialized.
    // A game has to be at the table.
    std::string StateAsJson() {
        return services().gameStateFormatter.SerializeGameStateToJson(*atTable.state().gameState()).ToString();
    }

    /// The app's user joins without the lobby's screens.
    std::string StartOnlineGameHostedBy(HeadlessClient& host) {
        const std::string gameId = host.CreateGame(HeadlessClient::Configuration(2));
        // The join has to be through before the host starts the two-player game. The run after the
        // start gives the app time to hear of it.
        host.Await(services().lobby.JoinGame(gameId));
        host.StartGame(gameId);
        app.RunFor(2);
        return gameId;
    }

    std::vector<std::string> GamesOnCards() {
        std::vector<std::string> ids;
        for (const ResumeGameCellView* card : app.All<ResumeGameCellView>()) {
            ids.push_back(card->gameId());
        }
        return ids;
    }

    GamePlayer atTable{app};
};

TEST_F(Resuming, ANewcomerStartsAGameLeavesItAndFinishesItAnotherDay) {
    player.Launch();
    EXPECT_FALSE(app.Shows("Resume"));
    player.OpenTab(MainMenuRootOption::Play);
    player.Tap(Texts::UI::MainMenu::local);
    player.Tap(Texts::UI::MainMenu::start);
    player.WaitForGame();
    for (int turn = 0; turn < 4; ++turn) {
        atTable.PlayTurn();
    }
    const std::string board = StateAsJson();
    player.LeaveGame();

    player.Relaunch();
    player.Resume();
    EXPECT_EQ(StateAsJson(), board);

    atTable.PlayToWinners();
    atTable.ContinueToFinalScores();
    // Counted while the final scores are still shown. An equal count in the menu means that going
    // back did not start its music once more.
    const int musicStarts = app.audio.CountOf(BundleAssets::Sound::MainMenu::music.path);
    app.Tap(GameScreens::finalScoringScreen()->toMainMenuButton);
    player.WaitForMenu();
    EXPECT_FALSE(app.Shows("Resume"));
    EXPECT_EQ(app.audio.CountOf(BundleAssets::Sound::MainMenu::music.path), musicStarts);
}

TEST_F(Resuming, ACardShowsItsPlayersAsTypedAndHowFarTheyHaveCome) {
    player.Launch();
    player.StoreLocalGame({"<u>Ada", "Bea"});
    GameDependencies& game = services().gameRepository.localGames().begin()->second->dependencies();
    // Stops at the first completed painting, which the card shows as 17%, one sixth rounded.
    while (game.gameStateController.NumberOfCompletedPaintings() == 0) {
        SimplePlay::PlayTurn(game);
    }

    player.OpenTab(MainMenuRootOption::Resume);
    // The name with a tag in it has to appear letter for letter, not as underlined text.
    for (const char* text : {"Local Game", "<u>Ada", "Bea", "17%"}) {
        EXPECT_TRUE(app.Shows(text)) << text;
    }
}

TEST_F(Resuming, ListsTheLocalGameAndThenTheNewestOnlineGamesAndOpensTheSelectedOne) {
    HeadlessClient host(app, app.GoOnline().line(1));
    player.Launch();
    player.StoreLocalGame({"Ada", "Bea"});
    const std::string local = services().gameRepository.localGames().begin()->first;
    const std::string older = StartOnlineGameHostedBy(host);
    const std::string newer = StartOnlineGameHostedBy(host);
    // Renamed only after both games exist, so the cards must pick up the new name instead of the
    // one the games began with.
    host.ChangeUsername("Hostess");

    player.OpenTab(MainMenuRootOption::Resume);
    app.RunFor(1);
    EXPECT_EQ(GamesOnCards(), (std::vector{local, newer, older}));
    // Only the two online cards have a clock, while all three cards mark whose turn it is.
    EXPECT_EQ(app.FindAll("Game/Time Left").size(), 2u);
    EXPECT_EQ(app.FindAll("Game/On Turn").size(), 3u);
    EXPECT_TRUE(app.Shows("Hostess"));

    app.Tap(app.All<ResumeGameCellView>().at(2));
    app.Tap("Resume Game");
    player.WaitForGame();
    EXPECT_EQ(GameSceneDirector::active->game().id(), older);
}

TEST_F(Resuming, AnOnlineGameWhoseRecordDoesNotReadCostsTheUserNoOtherGame) {
    InProcessServer& server = app.GoOnline();
    HeadlessClient host(app, server.line(1));
    player.Launch();
    const std::string kept = StartOnlineGameHostedBy(host);
    const std::string spoiled = StartOnlineGameHostedBy(host);
    host.Stop();
    // Changes one field of one record on its way to the client. The message stays valid JSON, so
    // just the entry for the spoiled game fails to read.
    server.line().RewriteToClient([&](nlohmann::ordered_json& message) {
        auto& data = message["data"];
        if (data.is_object() && data.contains("active_online_games")) {
            for (auto& game : data["active_online_games"]) {
                if (game["game_id"] == spoiled) {
                    game["public_game_state"]["move_index"] = 1e12;
                }
            }
        }
    });
    app.ExpectError("UnreadableEntryDropped");

    player.Relaunch();
    player.OpenTab(MainMenuRootOption::Resume);
    EXPECT_TRUE(services().server.userStateController.isUserInitialized());
    EXPECT_EQ(GamesOnCards(), std::vector{kept});
}

TEST_F(Resuming, AnOnlineGameThatEndsShowsAsFinishedWithNoClock) {
    HeadlessClient host(app, app.GoOnline().line(1));
    player.Launch();
    const std::string gameId = StartOnlineGameHostedBy(host);
    player.OpenTab(MainMenuRootOption::Resume);
    EXPECT_FALSE(app.Find("Game/Finished"));

    const OnlineGame& game = *services().gameRepository.onlineGames().at(gameId);
    // Each pass plays one turn for whoever is on turn: the host through its own client, the app's
    // user directly on the game, which then has to be committed. The Resume tab stays open
    // throughout, so its card must change in place.
    for (int turn = 0; turn < 24; ++turn) {
        if (host.IsOnTurn(gameId)) {
            host.PlayTurn(gameId);
        } else {
            SimplePlay::PlayTurn(game.dependencies());
            game.mechanism().CommitState();
        }
        // Lets the turn reach the other side before the next pass asks who is on turn.
        app.RunFor(1);
    }
    EXPECT_TRUE(app.Find("Game/Finished"));
    EXPECT_FALSE(app.Find("Game/Time Left"));
    EXPECT_FALSE(app.Find("Game/On Turn"));
}

} // namespace
