/*
 * Checks how finished games get into Ann's cache folder, are fetched again when missing or
 * damaged, and are deleted when no progress lists them. Most tests abandon a local game to get one
 * cached file, then damage the files, restart the client or clear the user, and look at what the
 * folder holds once messages have arrived.
 */
#include "Controllers/ClientsTest.h"
#include "KorvelUtilities/Base/IO/File.h"

using namespace KorvelUtilities;
namespace fs = std::filesystem;

namespace {

struct History : ClientsTest {
    BGEngine::ServerCache& cache() { return ann().app().server.cache; }
    std::vector<fs::path> CacheFiles() { return Base::File::List(ann().dataFolder() / "cache"); }

    std::string AbandonOneGame() {
        const auto game = AddLocalGame();
        game->mechanism().AbandonGame();
        // The cache file is there only after the exchange with the server.
        LetMessagesArrive();
        return game->id();
    }
};

TEST_F(History, AnIdThatIsNoFileNameWritesAndDeletesNothing) {
    // With these folders the ids below would lead out of the cache.
    fs::create_directory(ann().dataFolder() / "cache" / "local_game_");
    fs::create_directory(ann().dataFolder() / "cache" / "online_game_");
    // Counts through the whole data folder, so a file written or deleted outside the cache is
    // noticed too.
    const auto countFiles = [&] { return std::ranges::distance(fs::recursive_directory_iterator(ann().dataFolder())); };
    const auto before = countFiles();

    // For example, "cache/local_game_" followed by "/../../auth" climbs out of the cache to "auth"
    // in the data folder.
    for (const std::string& gameId : {std::string("../x"), std::string("/../../auth"), std::string(65, 'a')}) {
        APIGameState onlineGame;
        onlineGame.gameId = gameId;
        cache().CacheGameStates({onlineGame}, {{gameId, Json::JsonTree::Parse("{}")}});
        EXPECT_EQ(countFiles(), before) << gameId;
        cache().DeleteGamesFromCache({gameId}, {gameId});
        EXPECT_EQ(countFiles(), before) << gameId;
    }
}

TEST_F(History, ADamagedCacheFileIsFetchedAgainAndAnUnreferencedOneIsDeleted) {
    const auto gameId = AbandonOneGame();
    ASSERT_EQ(CacheFiles().size(), 1U);
    const auto file = CacheFiles().front();
    // A copy under an id that no progress mentions.
    fs::copy_file(file, file.parent_path() / "local_game_forgotten.dat");
    Base::File::WriteAllBytes(file, "[]");

    ann().Restart();
    LetMessagesArrive();

    EXPECT_TRUE(ann().app().gamesCache.IsLocalGameReadyToUse(gameId));
    // The damaged file is back under its old path and the copy is gone.
    EXPECT_EQ(CacheFiles(), std::vector{file});
}

TEST_F(History, AnUnreadableGameIsLeftOutAndTheOthersAreShown) {
    const auto& refreshes = Record(ann().app().gamesCache.gamesSyncedWithServer());
    // The server takes this record and lists it, but its empty data cannot be turned into a game.
    ann().app().server.userInfoUpdater.RecordPlayedLocalGame(
        "broken", Json::JsonTree::Parse(R"({"version": 0, "data": {}})"),
        Json::JsonTree::Parse(R"({"was_abandoned": true, "was_finished": false})"), "0");
    engine.ExpectError("UnreadableFinishedGame");
    const auto gameId = AbandonOneGame();

    EXPECT_TRUE(ann().app().gamesCache.IsLocalGameReadyToUse(gameId));
    EXPECT_FALSE(ann().app().gamesCache.IsLocalGameReadyToUse("broken"));
    // One sync covers both games; the broken one does not hold it up.
    EXPECT_EQ(refreshes.size(), 1U);
}

TEST_F(History, ARefreshWithoutAUserKeepsTheCache) {
    AbandonOneGame();
    cache().CacheGameStates({}, {});
    ann().user().ClearUser();
    LetMessagesArrive();
    EXPECT_EQ(CacheFiles().size(), 1U);
}

TEST_F(History, MissingGamesAreAskedForTenAtATimeAfterABurstOfProgress) {
    APIPlayerProgressData progress;
    for (int i = 0; i < 23; ++i) {
        progress.recentGameIds.push_back(std::to_string(i));
    }
    ann().user().UpdateOnlineProgress(progress);
    engine.RunFor(0.1);
    progress.recentGameIds.resize(4);
    // Comes 0.1 s after the online progress, so both changes fall into one burst.
    ann().user().UpdateLocalProgress(progress, "0");
    engine.RunFor(2);
    // The 23 online ids take three requests of 10, 10 and 3, and the four local ids take a fourth.
    EXPECT_EQ(ann().line().CountRequests("1036"), 4);
}

} // namespace
