/*
 * Kills the app, damages its stored files or blocks its disk while games are played, and checks
 * what the next start makes of the data folder. The fixture listens to the game's state updates
 * and keeps the state at the last ended turn as JSON, outside the engine, so that it outlives a
 * kill and can be compared with the reloaded game. A relaunch brings new game objects, so they are
 * fetched again each time and the turns of a resumed game must be followed anew. The tests that
 * try many kinds of damage take one snapshot of the folder and put it back before each case, so
 * that no case inherits the harm of the one before.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/Store/ServerStore.h"
#include "KorvelUtilities/Base/IO/File.h"
#include "KorvelUtilities/Logging/CrashReportingLogger.h"
#include "Support/App/GamePlayer.h"
#include "Support/App/MenuPlayer.h"
#include "Support/App/PlayAhead.h"
#include "Support/App/ProfilePlayer.h"
#include "Support/App/RandomHands.h"
#include "Support/Engine/DiskLimits.h"
#include "Support/Engine/FileDamage.h"
#include "Support/Engine/FileStandIns.h"
#include "Support/HeadlessClient.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

namespace File = KorvelUtilities::Base::File;
namespace fs = std::filesystem;

/// Every file under the folder, with its bytes.
using FolderContents = std::map<fs::path, std::string>;

// Symbolic links to regular files count as files here and give the bytes of their target. Folders
// leave no entry, so an empty folder does not show in the result.
FolderContents ContentsOf(const fs::path& folder) {
    FolderContents contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            contents[entry.path()] = File::ReadAllBytes(entry.path());
        }
    }
    return contents;
}

/// Ada against two computers: the kills fall in their turns too.
const std::vector<PlayerProfile> seats{GamePlayer::Human("Ada"), GamePlayer::Computer("Cy"),
                                       GamePlayer::Computer("Dee")};

/// Plays local games through the app's screens, and knows at each moment what the last ended turn left.
class DataFolder : public testing::Test {
protected:
    // Looked up on each call, because a reference kept across a relaunch would belong to the
    // dropped engine.
    static GameRepository& repository() { return AppDependencies::active().gameRepository; }

    static std::string StateOf(const Game& game) {
        const GameStateController& state = game.dependencies().gameStateController;
        return AppDependencies::active().gameStateFormatter.SerializeGameStateToJson(*state.gameState()).ToString();
    }

    /// From now on, each end of a turn in the game is remembered. Ending a turn takes several changes, all in one
    /// frame, and the next turn's first move comes in a later one.
    void FollowTurnsOf(const std::shared_ptr<Game>& game) {
        const GameStateController& state = game->dependencies().gameStateController;
        // The state at the start counts as the last ended turn, so a kill before any turn has
        // ended has something to be compared with.
        lastEndedTurn = StateOf(*game);
        hasEnded = state.hasGameEnded();
        // The lambda holds the shared pointer, which keeps the game alive for the reference to its
        // state. The time of the last end starts at -1, which matches no real frame.
        const auto follow = [this, game, &state, onTurn = state.playerOnTurn(),
                             endedAt = -1.0](Platform::Unit) mutable {
            const double now = app.engine().now();
            // A change of player or of the ended flag marks the end of a turn, and later updates
            // in the same frame overwrite the snapshot. If the player changes at 12.5 and cards
            // are refilled at 12.5 too, the refilled state is kept; a move at 12.6 leaves it
            // alone.
            if (state.playerOnTurn() != onTurn || state.hasGameEnded() != hasEnded || now == endedAt) {
                onTurn = state.playerOnTurn();
                hasEnded = state.hasGameEnded();
                endedAt = now;
                lastEndedTurn = StateOf(*game);
            }
        };
        state.gameStateUpdated().Subscribe(app.lifetime(), follow);
    }

    /// Optionally with some rounds played ahead in the rules.
    void StartGame(int roundsAhead = 0) {
        const auto game = player.CreateLocalGame(seats);
        PlayAhead(game->dependencies(), roundsAhead);
        // Following starts after the rounds played ahead, so those rounds are part of the starting
        // state and are not followed as turns.
        FollowTurnsOf(game);
        player.Open(game);
    }

    void ResumeGame() {
        menu.WaitForMenu();
        // Takes the first local game, so there must be one. Following begins before the game is
        // opened, so that turns which end while it resumes are recorded too.
        FollowTurnsOf(repository().localGames().begin()->second);
        menu.Resume();
        player.WaitUntilIdle();
        player.ExpectScreenMatchesState();
    }

    int AnyColumn() { return hands.Next(GameConstants::numberOfCardsInMarket); }

    std::optional<std::string> StoredToken() {
        // A second store opened on the same path and key storage reads what is on the disk, not
        // what the running app holds in memory.
        KorvelUtilities::Server::ServerStore store(AppDependencies::active().fileSystem.authDataPath(), app.keyStorage);
        store.Load();
        return store.loginToken();
    }

    /// The settings, the token, a game under way, and in the cache a finished game of each kind.
    FolderContents FillWithEveryKindOfFile() {
        app.GoOnline();
        menu.Launch();
        ProfilePlayer profile(app);
        {
            HeadlessClient opponent(app, app.server().line(1));
            profile.PlayOnlineGame(opponent);
        }
        // The first local game is played to its end for the finished game in the cache. The second
        // one is left after a single turn and remains the game under way.
        StartGame(/*roundsAhead=*/11);
        player.PlayToWinners();
        player.ContinueToFinalScores();
        app.Tap(GameScreens::finalScoringScreen()->toMainMenuButton);
        StartGame();
        player.PlayTurn();
        menu.LeaveGame();
        menu.OpenTab(MainMenuRootOption::Profile);
        profile.WaitForServer();
        // The snapshot is taken after a relaunch has reached the menu, so it shows the folder as a
        // start leaves it.
        Kill();
        menu.WaitForMenu();
        return ContentsOf(app.dataFolder());
    }

    /// Some whole turns, and then the start of something that the kill may cut into.
    void PlayOnAWhile() {
        for (int turns = hands.Next(3); turns > 0 && !player.state().hasGameEnded(); --turns) {
            player.PlayTurn(AnyColumn());
        }
        if (player.state().hasGameEnded()) {
            return;
        }
        const PlayerId ada = player.presentedPlayer();
        const ActionPermissibilityCalculator& permissions = player.rules().actionPermissibilityCalculator;
        // With 0 nothing is begun. With 1 a painting is begun if Ada may finish one, otherwise a
        // card is taken. With 2 a card is taken, and once the screen is idle the end of the turn
        // is tapped.
        const int action = hands.Next(3);
        if (action == 1 && permissions.CanFinishPainting(ada)) {
            player.PreparePainting();
            player.BeginFinishingPainting();
        } else if (action >= 1) {
            const int column = permissions.CanTakeArtCard(ada, PositionData::MarketArtCard(AnyColumn(), 0)) ? 1 : 0;
            player.OpenMarketCard(column);
            player.BeginTakingOpenCard();
            if (action == 2) {
                player.WaitUntilIdle();
                app.Tap(GameScreens::hudScreen()->endTurnButton);
            }
        }
        // A random number of frames lets the kill fall at different points of the action just
        // begun.
        app.RunFrames(hands.Next(150));
    }

    /// The engine is dropped without an orderly quit, as when the process is killed.
    void Kill() { app.Relaunch(); }

    void ExpectResumedAtLastEndedTurn() {
        // A finished game may be gone from the local games or still be among them, but one that is
        // there must know that it has ended.
        if (hasEnded) {
            for (const auto& [gameId, game] : repository().localGames()) {
                EXPECT_TRUE(game->dependencies().gameStateController.hasGameEnded()) << gameId;
            }
            return;
        }
        // The assertion also guards the next line, which reads the first entry. On failure it
        // leaves only this helper, not the calling test.
        ASSERT_EQ(repository().localGames().size(), 1U);
        EXPECT_EQ(StateOf(*repository().localGames().begin()->second), lastEndedTurn);
    }

    TestApp app;
    MenuPlayer menu{app};
    GamePlayer player{app};
    RandomHands hands{app, 7};
    std::string lastEndedTurn;
    bool hasEnded = false;
};

TEST_F(DataFolder, AGameKilledAtAnyMomentResumesAtTheLastEndedTurn) {
    StartGame();
    // Stops at the first failure, since every further kill would build on a game that is already
    // wrong.
    for (int kill = 0; kill < 200 && !HasFailure(); ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        PlayOnAWhile();
        Kill();
        ExpectResumedAtLastEndedTurn();
        if (hasEnded) {
            // The ended game is given up before a new one starts, because the check after the next
            // kill expects exactly one local game.
            for (const auto& [gameId, game] : repository().localGames()) {
                game->mechanism().AbandonGame();
            }
            StartGame();
        } else {
            ResumeGame();
        }
    }
}

/// How the disk refuses to take more.
enum class Trouble { full, readOnly };

// The test names of the suite below are made from this output, so it may hold only letters and
// digits.
void PrintTo(Trouble trouble, std::ostream* out) {
    *out << (trouble == Trouble::full ? "Full" : "ReadOnly");
}

struct DiskTrouble : DataFolder, testing::WithParamInterface<Trouble> {
    // Holds the trouble in force, which lasts as long as the object does. As a member of the
    // derived fixture it is destroyed before the app, so a test that returns early still lifts it
    // first.
    std::variant<std::monostate, FileSizeLimit, ReadOnlyFolder> trouble;

    void Begin() {
        if (GetParam() == Trouble::full) {
            trouble.emplace<FileSizeLimit>();
        } else {
            trouble.emplace<ReadOnlyFolder>(app.dataFolder());
        }
    }
    // Putting the empty alternative in place destroys the limit or the read-only guard.
    void End() { trouble.emplace<std::monostate>(); }
};

TEST_P(DiskTrouble, TheGamePlaysOnAndTheOldFilesStayWhole) {
    StartGame();
    player.PlayTurn();
    // Copied, because the last ended turn moves on with the turns played during the trouble.
    const std::string savedTurn = lastEndedTurn;
    const FolderContents before = ContentsOf(app.dataFolder());
    app.ExpectError("LocalGameNotSaved");
    app.ExpectError("SettingsNotSaved");

    Begin();
    for (int turn = 0; turn < 3; ++turn) {
        // The game must go on in memory and on the screen although none of these turns reaches the
        // disk.
        player.PlayTurn(turn + 1);
        player.ExpectScreenMatchesState();
    }
    menu.LeaveGame();
    menu.OpenTab(MainMenuRootOption::Options);
    // Changes a setting, so that the settings file has something to write during the trouble as
    // well.
    app.Tap("Auto-end turn/Button");
    app.Settle();
    // Runs on a little before the trouble ends, so that a write that comes late still meets it.
    app.RunFor(1);
    End();
    // Compares paths as well as bytes, so a half-written extra file left behind would fail here
    // too.
    EXPECT_EQ(ContentsOf(app.dataFolder()), before);

    Kill();
    // The three turns played in the trouble lived only in memory, so the start goes back to the
    // turn saved before it.
    EXPECT_EQ(StateOf(*repository().localGames().begin()->second), savedTurn);
    ResumeGame();
    player.PlayTurn();
    Kill();
    ExpectResumedAtLastEndedTurn();
    // Shows that a turn really ended after the trouble. Otherwise the check before it could pass
    // on the old save.
    EXPECT_NE(lastEndedTurn, savedTurn);
}

INSTANTIATE_TEST_SUITE_P(Disk, DiskTrouble, testing::Values(Trouble::full, Trouble::readOnly),
                         [](const auto& info) { return testing::PrintToString(info.param); });

void Restore(const fs::path& folder, const FolderContents& contents) {
    fs::remove_all(folder);
    for (const auto& [file, bytes] : contents) {
        fs::create_directories(file.parent_path());
        File::WriteAllBytes(file, bytes);
    }
}

TEST_F(DataFolder, NoStoredFileCutShortOrChangedStopsTheStart) {
    const FolderContents stored = FillWithEveryKindOfFile();
    // Without this count, a kind of file that was never written would simply drop out of the loop
    // and go untested.
    ASSERT_EQ(stored.size(), 5U);

    // What such a file held is lost. A finished game that the history lists and that cannot be read is reported.
    app.AllowError("UnreadableFinishedGame");
    for (const auto& [file, bytes] : stored) {
        for (const auto& [damage, apply] : FileDamages()) {
            SCOPED_TRACE(file.filename().string() + ", " + damage);
            Restore(app.dataFolder(), stored);
            // Each damage works on its own copy, so it starts from whole bytes and not from the
            // previous damage.
            std::string damaged = bytes;
            apply(damaged);
            File::WriteAllBytes(file, damaged);

            Kill();
            menu.WaitForMenu();
            menu.OpenTab(MainMenuRootOption::Play);
            menu.CloseTab();
            // Ends the test at the first file and damage that fail, and the trace above names the
            // pair.
            ASSERT_FALSE(HasFailure());
        }
    }
}

TEST_F(DataFolder, WhatStandsInAStoredFilesPlaceIsLoggedSaidAtOnceAndLeftThereAndTheStartGoesOn) {
    const FolderContents stored = FillWithEveryKindOfFile();
    ASSERT_EQ(stored.size(), 5U);

    app.AllowError("UnreadableStoredFile");
    app.AllowError("UnreadableFinishedGame");
    app.AllowError("FinishedGameNotCached");
    for (const auto& [file, bytes] : stored) {
        for (const auto& standIn : FileStandIns()) {
            SCOPED_TRACE(file.filename().string() + " as " + standIn.name);
            Restore(app.dataFolder(), stored);
            standIn.Replace(file);
            // Both the entry itself and whatever it links to are recorded, since the start must
            // leave both as they are unless it stores the file anew.
            const auto before = EntryAt(file);
            const auto targetBefore = EntryAt(LinkTargetOf(file));

            testing::internal::CaptureStderr();
            // Restart and launch are separate steps here, so that crash reporting can be set up
            // between them, before the files are read.
            app.Restart();
            // Crash reporting starts a frame after the files are read; here it hears of them too.
            KorvelUtilities::Logging::CrashReportingLogger::Initialize();
            // Only records from this start count. With 4 records beforehand, the search below
            // begins at the fifth, so an earlier case cannot satisfy it.
            const std::size_t earlierRecords = app.crashReports.records().size();
            app.Launch();
            menu.WaitForMenu();
            menu.OpenTab(MainMenuRootOption::Play);
            menu.CloseTab();
            const std::string said = testing::internal::GetCapturedStderr();

            // A finished game is fetched again and stored anew, in place of what stood there or through its link.
            const bool isStoredAnew = BytesBehind(file) == bytes;
            // Either the entry is untouched, or the original bytes can be read there again and no
            // folder stands in the way.
            EXPECT_TRUE(EntryAt(file) == before || (isStoredAnew && !fs::is_directory(fs::symlink_status(file))));
            EXPECT_TRUE(EntryAt(LinkTargetOf(file)) == targetBefore || isStoredAnew);
            const auto records = app.crashReports.records();
            EXPECT_TRUE(std::any_of(records.begin() + static_cast<std::ptrdiff_t>(earlierRecords), records.end(),
                                    [&](const std::string& record) {
                                        return record.starts_with("UnreadableStoredFile: ") &&
                                               record.find(file.string()) != std::string::npos;
                                    }))
                << "No record names the fault and the file";
            EXPECT_THAT(said,
                        testing::ContainsRegex("Cannot read " + file.string() + "[,:] .*; it is left as it is\n"));
            ASSERT_FALSE(HasFailure());
        }
    }
}

TEST_F(DataFolder, StoredFilesLinkedFromElsewhereAreReadAndWrittenThroughLinksThatStay) {
    FillWithEveryKindOfFile();
    menu.OpenTab(MainMenuRootOption::Profile);
    ProfilePlayer(app).CreateAccount("ada@example.org", "a password of some length");
    // Read before the links are made, to be compared with the token found through them later.
    const auto token = StoredToken();
    ASSERT_TRUE(token);
    Kill();
    menu.WaitForMenu();
    const FolderContents stored = ContentsOf(app.dataFolder());
    const fs::path settings = AppDependencies::active().fileSystem.playerSettingsPath();

    for (const auto& link : FileLinkStandIns()) {
        SCOPED_TRACE(link.name);
        Restore(app.dataFolder(), stored);
        // Every stored file becomes a link at once, so the start, the turn and the settings change
        // below all work through links.
        for (const auto& [file, bytes] : stored) {
            link.Replace(file, bytes);
        }
        testing::internal::CaptureStderr();
        Kill();
        ProfilePlayer(app).WaitForServer();
        EXPECT_TRUE(AppDependencies::active().server.userStateController.isUserLoggedIn());
        ResumeGame();
        player.PlayTurn();
        menu.LeaveGame();
        menu.OpenTab(MainMenuRootOption::Options);
        app.Tap("Auto-end turn/Button");
        app.Settle();
        // Reading and writing through links must pass without a word, so any complaint at all
        // fails the case.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

        Kill();
        ExpectResumedAtLastEndedTurn();
        // The snapshot is put back for each kind of link, so the one tap above always starts from
        // the same stored setting.
        EXPECT_TRUE(AppDependencies::active().settingsStore.autoEndTurn());
        EXPECT_EQ(StoredToken(), token);
        for (const auto& [file, bytes] : stored) {
            // Looks at the entry itself, not its target. A save that put a new file in the link's
            // place would leave a regular file here.
            EXPECT_TRUE(fs::is_symlink(file)) << file;
        }
        // The bytes behind the link must differ from the snapshot, which proves that the changed
        // setting was written to the target.
        EXPECT_NE(BytesBehind(settings), stored.at(settings));
        ASSERT_FALSE(HasFailure());
    }
}

} // namespace
