/*
 * Plays games in the running app and compares what the profile tab shows with scores, stored
 * history and the state of the in-process server. The fixture owns one app, and its two helpers
 * are built on it, so taps, lookups and server calls in a test meet in the same app. A test brings
 * the server up first, launches the menu, plays or alters games, and then opens the tab or list
 * whose texts it reads. Where several rows match a path, they are sorted by their height on the
 * screen before they are compared.
 */
#include "Bundle/Images/MainMenu.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"
#include "Support/App/LobbyPlayer.h"
#include "Support/App/ProfilePlayer.h"
#include "Support/HeadlessClient.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Profile/Achievements/AchievementsPreviewCollectionViewCell.h"
#include "View/Scenes/MainMenuScene/Profile/History/GameHistory.h"

#include <gmock/gmock.h>

namespace {

namespace Keys = Texts::UI::Profile;
using testing::ElementsAre;

struct Profile : testing::Test {
    void LaunchOnline() {
        app.GoOnline();
        menu.Launch();
    }

    // Sorts by the centre's y in descending order, since a larger y lies higher on the screen:
    // centres at 100, 300 and 200 come back as 300, 200, 100. Nodes at the same height have no
    // fixed order among themselves.
    std::vector<Node*> TopToBottom(std::string_view path) {
        auto nodes = app.FindAll(path);
        std::ranges::sort(nodes, std::greater(), [](Node* node) { return TestApp::CenterOf(node).y; });
        return nodes;
    }

    std::vector<std::string> TextsOf(std::string_view path) {
        std::vector<std::string> texts;
        for (Node* node : TopToBottom(path)) {
            texts.push_back(app.TextOf(node));
        }
        return texts;
    }

    // Declared before its two helpers because members are constructed in this order and both
    // helpers take the app.
    TestApp app;
    MenuPlayer menu{app};
    ProfilePlayer player{app};
};

TEST_F(Profile, SaysThatThereIsNoServerUntilOneAnswers) {
    const std::string notice = "Connect to the internet in order to track your stats and more";
    // The server is created and then stopped, so that the same server can be started further down
    // while the app is already running.
    app.GoOnline().Stop();
    menu.Launch();
    menu.OpenTab(MainMenuRootOption::Profile);
    EXPECT_FALSE(app.Shows("Highscore"));
    menu.Tap(Texts::UI::MainMenu::account);
    EXPECT_TRUE(app.Shows(notice));
    EXPECT_FALSE(app.Shows("Sign In"));

    app.server().Start();
    // Nothing is tapped between the server's start and this wait, so the app has to notice the
    // answer by itself.
    EXPECT_TRUE(app.RunUntil([&] { return app.Shows("0 / 12"); }));
    EXPECT_FALSE(app.Shows(notice));

    player.Tap(Keys::bestGames);
    EXPECT_FALSE(app.Find("Past Game"));
    player.Tap("Back");
    menu.CloseTab();
}

TEST_F(Profile, CountsPastGamesListsThemAndOpensTheirScores) {
    // The name looks like a text size tag. It has to appear letter for letter, so a label that
    // took it for markup would fail the lookups below.
    const std::string markup = "<size=99>x";
    LaunchOnline();
    HeadlessClient bea(app, app.server().line(1));
    bea.ChangeUsername(markup);
    const PlayerId user(AppDependencies::active().server.userStateController.userId());
    const int localScore = player.PlayLocalGame({"Ann", "Cid"})->scoreCalculator.TotalScoreForPlayer({"p0"});
    const int onlineScore = player.PlayOnlineGame(bea)->scoreCalculator.TotalScoreForPlayer(user);
    // The highscore and the first of the best games are told apart by score alone, so a tie would
    // make those checks meaningless. With 30 locally and 42 online, the tab must say 42 and the
    // list must start with the online game.
    ASSERT_NE(localScore, onlineScore);

    menu.OpenTab(MainMenuRootOption::Profile);
    EXPECT_EQ(app.TextOf("Games Played"), "2");
    EXPECT_EQ(app.TextOf("Highscore"), std::to_string(std::max(localScore, onlineScore)));

    player.Tap(Keys::bestGames);
    EXPECT_EQ(TextsOf("Game Type").at(0), localScore > onlineScore ? "Local Game" : "Online Game");
    player.Tap("Back");

    player.Tap(Keys::recentGames);
    EXPECT_THAT(TextsOf("Index"), ElementsAre("#1", "#2"));
    // The newest game comes first: the online game was played second and is therefore #1.
    EXPECT_THAT(TextsOf("Game Type"), ElementsAre("Online Game", "Local Game"));
    // Two rows but one timer text, because the local game has none.
    EXPECT_THAT(TextsOf("Timer Setting"), ElementsAre("24+0h"));
    EXPECT_TRUE(app.Shows(markup));

    // The topmost button belongs to the online game, so the opponent's name must turn up within
    // the final scores.
    app.Tap(TopToBottom("Open Game").at(0));
    app.Settle();
    EXPECT_TRUE(app.FindText(markup)->IsWithin(app.Get("FinalScoringScreen - View")));
    player.Tap("Back");
    player.Tap("Back");
    menu.CloseTab();
}

TEST_F(Profile, RecentGamesGiveTheDayAsTheLanguageWritesIt) {
    LaunchOnline();
    player.PlayLocalGame({"Ann", "Cid"});
    const auto ended = GameHistory::List(AppDependencies::active(), GamesPreviewType::RecentGames).at(0).gameEndDate;
    // Flooring to whole days drops the time of day, which leaves a value that splits into year,
    // month and day.
    const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(ended.value()));
    const auto [dd, mm, yyyy] = std::tuple(fmt::format("{:02}", static_cast<unsigned>(day.day())),
                                           fmt::format("{:02}", static_cast<unsigned>(day.month())),
                                           std::to_string(static_cast<int>(day.year())));
    // Day and month are padded to two digits. For 7 March 2025, "fr" gives 07/03/2025, "de"
    // 07.03.2025, "ja" 2025/03/07 and "ko" 2025. 03. 07. with a closing dot.
    const std::pair<std::string_view, std::string> dates[] = {
        {"en-us", dd + "/" + mm + "/" + yyyy}, {"fr", dd + "/" + mm + "/" + yyyy},
        {"de", dd + "." + mm + "." + yyyy},    {"ja", yyyy + "/" + mm + "/" + dd},
        {"zh", yyyy + "/" + mm + "/" + dd},    {"ko", yyyy + ". " + mm + ". " + dd + "."},
    };

    for (const auto& [language, date] : dates) {
        MainMenuSceneDirector::active->ChangeLanguage({.code = std::string(language)},
                                                      /*shouldOpenLanguagePicker=*/false, {});
        app.Settle();
        menu.CloseTab();
        menu.OpenTab(MainMenuRootOption::Profile);
        player.Tap(Keys::recentGames);
        EXPECT_EQ(app.TextOf("Game End Date"), date) << language;
        player.Tap("Back");
        menu.CloseTab();
    }
    // The loop ends in Korean, while other tests look for English words, so English is loaded
    // again.
    Texts::LoadTexts("en-us");
}

TEST_F(Profile, AnOnlineGameWhoseRecordIsGoneIsListedWithoutClockOrDate) {
    LaunchOnline();
    HeadlessClient bea(app, app.server().line(1));
    player.PlayOnlineGame(bea);
    menu.OpenTab(MainMenuRootOption::Profile);
    ServerDependencies& server = AppDependencies::active().server;
    // Only the cached records go. The ids of the recent online games stay with the user's state,
    // which is why the list still has a row to show.
    server.cache.DeleteGamesFromCache({}, server.userStateController.recentOnlineGameIds());

    player.Tap(Keys::recentGames);
    EXPECT_TRUE(app.Shows("Online Game"));
    EXPECT_FALSE(app.Find("Timer Setting"));
    // The date's node is still there with an empty text, unlike the timer's node, which is missing
    // altogether.
    EXPECT_EQ(app.TextOf("Game End Date"), "");
}

TEST_F(Profile, AnEaselPrefersTheOnlineGameOfTwoThatAreLevel) {
    LaunchOnline();
    player.PlayLocalGame({"Ann", "Cid"});
    player.PlayLocalGame({"Ann", "Cid"});
    auto games = GameHistory::List(AppDependencies::active(), GamesPreviewType::BestGames);
    ASSERT_EQ(games.size(), 2);
    // Reduces the featured painting to its state, so that two choices can be compared, and gives
    // nullopt when nothing is featured.
    const auto featured = [](const std::vector<GamePreviewData>& among) {
        const auto painting = GameHistory::FeaturedPainting(among, GamesPreviewType::BestGames);
        return painting ? std::optional(painting->paintingState) : std::nullopt;
    };

    games[0].score = 20;
    games[1].score = 19;
    games[1].gameType = GameType::Online;
    // If both games featured the same painting, the comparisons below would pass whichever game
    // was chosen.
    ASSERT_NE(featured({games[0]}), featured({games[1]}));
    EXPECT_EQ(featured(games), featured({games[0]}));
    // At 20 against 19 the local game won on score. At 20 against 20 the online game wins,
    // although it comes second in the list.
    games[1].score = 20;
    EXPECT_EQ(featured(games), featured({games[1]}));

    games[0].score = 0;
    EXPECT_EQ(featured({games[0]}), std::nullopt);
}

TEST_F(Profile, AnEarnedAchievementShowsUnlocked) {
    LaunchOnline();
    player.EarnColorMaster();
    menu.OpenTab(MainMenuRootOption::Profile);
    EXPECT_TRUE(app.Shows("1 / 12"));

    player.Tap(Keys::achievements);
    const auto cells = app.All<UICollectionView>().at(0)->cells();
    ASSERT_EQ(cells.size(), 12);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const AchievementId& id = Achievements::all()[index].id;
        // The second argument is true for just the one achievement earned above, so the other
        // eleven cells must show their unearned picture.
        const auto picture = BundleAssets::Image::MainMenu::AchievementImage(id, id == "ACH_HAVE_5_HUE_ON_1_PAINTING");
        const auto* shown =
            dynamic_cast<AchievementsPreviewCollectionViewCell&>(*cells[index]).achievementImage->sprite;
        ASSERT_TRUE(shown) << id;
        EXPECT_EQ(shown, BundleLoader::Load(picture)) << id;
    }
}

} // namespace

TEST_F(Profile, SaysThatTheServerIsBusyUntilItHasRoomForTheDevice) {
    // Twenty other new devices ask at once: the server makes ten accounts at once, and then one every six seconds.
    InProcessServer& server = app.GoOnline();
    // A deque never moves its elements when it grows at the end, so each client stays at the
    // address where it was built.
    std::deque<HeadlessClient> others;
    for (int device = 1; device <= 20; ++device) {
        others.emplace_back(app, server.line(device), HeadlessClient::Starting{});
    }
    menu.Launch();
    menu.OpenTab(MainMenuRootOption::Profile);
    const std::string notice = "The server is busy. Trying again in a moment…";
    EXPECT_TRUE(app.RunUntil([&] { return app.Shows(notice); }, 10));
    menu.CloseTab();
    LobbyPlayer(app).OpenLobby();
    EXPECT_TRUE(app.Shows(notice)) << "in the lobby too";
    // If the app is served last, it is the 21st: ten devices get in at once and eleven more take
    // six seconds each, 66 seconds in all. Hence a far larger limit than the 10 above.
    EXPECT_TRUE(app.RunUntil([&] { return !app.Shows(notice); }, 120));
    menu.CloseTab();
    menu.OpenTab(MainMenuRootOption::Profile);
    EXPECT_TRUE(app.Shows("0 / 12"));
    EXPECT_FALSE(app.Shows(notice));
    for (HeadlessClient& other : others) {
        other.Stop();
    }
}
