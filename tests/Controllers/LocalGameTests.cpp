/*
 * Plays local games through the client that ann() returns and checks what reaches the save files,
 * the repository, the progress and the games cache. The common pattern is to take the state as
 * text, then save, restart the client or damage a file, and compare with the state read
 * afterwards. Errors that a test provokes are announced to the engine before the step that raises
 * them. Effects that travel as messages, such as progress and the counted requests, are checked
 * after LetMessagesArrive.
 */
#include "Controllers/ClientsTest.h"
#include "Controllers/RateApp/RateAppData.h"
#include "KorvelUtilities/Base/IO/File.h"
#include "KorvelUtilities/Base/System/StringExtensions.h"

using namespace KorvelUtilities;
namespace fs = std::filesystem;

namespace {

struct LocalGames : ClientsTest {
    // The game id is part of the file name, so game "0" is kept in local_game_0.dat. Tests use
    // this to plant, damage or block a save from outside the app.
    fs::path FileOf(const std::string& gameId) { return ann().dataFolder() / ("local_game_" + gameId + ".dat"); }
    const GameRepository& repository() { return ann().app().gameRepository; }
    APIPlayerProgressData progress() { return ann().user().localProgressForActiveProfile(); }

    // FinishGame comes before CompleteGame, and the messages are let through before returning, so
    // that the next check already sees this game in the progress.
    void FinishOneGame() {
        const auto game = AddLocalGame();
        PlayToTheEnd(*game);
        game->mechanism().FinishGame();
        game->mechanism().CompleteGame();
        LetMessagesArrive();
    }
};

TEST_F(LocalGames, ResumeUnchangedAfterARestartAtAnyTurn) {
    const std::string gameId = AddLocalGame()->id();
    // Looks the game up by id on each call, so that the checks after Restart read the game that
    // was loaded again and not the object from before it.
    const auto game = [&]() -> LocalGame& { return *repository().localGames().at(gameId); };
    const LocalGameInfo info = game().info();
    while (!game().dependencies().gameStateController.hasGameEnded()) {
        SimplePlay::PlayTurn(game().dependencies());
        // The turn is played straight on the rules, so the save is requested here. It has to come
        // before Restart, which has just the file to go by.
        game().mechanism().SaveGame();
        const auto saved = StateOf(game().dependencies());

        ann().Restart();

        ASSERT_EQ(StateOf(game().dependencies()), saved);
        ASSERT_EQ(game().info(), info);
        // p0 is the person and p1 the computer in this game, so the computer is on turn exactly
        // when p1 is, and this user is active exactly when it is not.
        ASSERT_EQ(game().controlInfo().isAIOnTurn(), game().controlInfo().playerOnTurn().value == "p1");
        ASSERT_NE(game().controlInfo().isThisUserActive(), game().controlInfo().isAIOnTurn());
    }
}

TEST_F(LocalGames, WhoMayActFollowsTheSeatsAndTheTurn) {
    using enum PlayerType;
    // One AI seat is enough for an AI game, but a single-player game also needs a person: two AIs
    // give true for the first and false for the second.
    const struct {
        std::vector<PlayerType> seats;
        bool isAIGame;
        bool isSingleplayer;
    } seatings[] = {
        {{Human, AI, AI}, true, true},
        {{Human, Human, Human}, false, false},
        {{AI, AI}, true, false},
    };
    for (const auto& seating : seatings) {
        std::vector<PlayerProfile> profiles;
        for (const PlayerType type : seating.seats) {
            profiles.emplace_back(type, "Seat");
        }
        const auto game = ann().app().gameFactory.CreateLocalGame(
            ann().app().gameFactory.CreateNewLocalGameData(profiles, {}, /*isTutorial=*/false));
        const auto& control = game->controlInfo();
        SCOPED_TRACE(testing::Message() << "Seating of " << seating.seats.size() << ", AI game " << seating.isAIGame);
        EXPECT_TRUE(control.isLocalGame());
        EXPECT_EQ(control.isAIGame(), seating.isAIGame);
        EXPECT_EQ(control.isLocalSingleplayerGame(), seating.isSingleplayer);

        // One round, so that every seat has been on turn once.
        for (std::size_t turn = 0; turn < seating.seats.size(); ++turn) {
            const PlayerId onTurn = control.playerOnTurn();
            // The expected value comes from the profile of the seat on turn, so it does not depend
            // on the control info being tested.
            const bool isAIOnTurn = game->info().playerProfileById.at(onTurn).playerType == AI;
            EXPECT_EQ(control.isAIOnTurn(), isAIOnTurn) << onTurn.value;
            EXPECT_EQ(control.isThisUserActive(), !isAIOnTurn) << onTurn.value;
            EXPECT_FALSE(control.isThisUserRestrictedToViewOnly());
            EXPECT_EQ(control.playerToPresent(), onTurn);
            // Control follows the type of the seat alone, while activity follows the turn. With
            // one person and two AIs, the person's seat stays controlled by this user during an
            // AI's turn but is not active.
            for (const auto& [seat, profile] : game->info().playerProfileById) {
                EXPECT_EQ(control.IsPlayerControlledByThisUser(seat), profile.playerType == Human) << seat.value;
                EXPECT_EQ(control.IsPlayerActive(seat), seat == onTurn) << seat.value;
            }
            SimplePlay::PlayTurn(game->dependencies());
        }
    }
}

TEST_F(LocalGames, TheFileHasItsStoredForm) {
    auto& app = ann().app();
    app.gameRepositoryController.AddNewLocalGame(app.gameFactory.CreateNewSoloGameData({PlayerType::Human, "Ann"}));

    // The first game gets the id "0". The raw text is compared at both ends, while the dealt state
    // in between is left open; gameEndDate is null because the game still runs.
    const auto text = Base::File::ReadAllBytes(FileOf("0"));
    EXPECT_TRUE(text.starts_with(R"({"version":0,"data":{"gameId":"0","gameInfo":{"playerProfileById":{"p0":)"
                                 R"({"playerType":"Human","aiDifficulty":null,"name":"Ann"}},"gameOwner":{"id":"p0"},)"
                                 R"("isTutorialGame":false},"gameStateJson":{"version":0,"data":{)"))
        << text;
    EXPECT_TRUE(text.ends_with(R"(}},"gameEndDate":null}})")) << text;
}

TEST_F(LocalGames, DamagedSavesDoNotKeepAGoodOneFromLoading) {
    const std::string goodId = AddLocalGame()->id();
    const auto good = Base::File::ReadAllBytes(FileOf(goodId));
    const auto writeVariant = [&](const std::string& gameId, std::string_view from, std::string_view to) {
        Base::File::WriteAllBytes(FileOf(gameId),
                                  Base::ReplaceFirst(Base::ReplaceFirst(good, goodId, gameId), from, to));
    };
    Base::File::WriteAllBytes(FileOf("garbage"), "\x01 not JSON");
    writeVariant("unknown-card", "Art_", "Art_Forged_");
    writeVariant("unknown-seat", R"("p1":)", R"("p7":)");
    // An exact copy under another name still carries the id of the good game. It is reported with
    // an error of its own and, unlike the three files checked below, stays on disk.
    Base::File::WriteAllBytes(FileOf("copy"), good);
    engine.ExpectError("UnreadableLocalGame");
    engine.ExpectError("belongs in another file");

    ann().Restart();

    EXPECT_EQ(repository().localGames().keys(), std::vector{goodId});
    for (const char* gameId : {"garbage", "unknown-card", "unknown-seat"}) {
        EXPECT_FALSE(fs::exists(FileOf(gameId))) << gameId;
    }
    EXPECT_TRUE(fs::exists(FileOf("copy")));
}

TEST_F(LocalGames, PlayAndResetGoOnWhenTheFileCannotBeWritten) {
    const auto game = AddLocalGame();
    // A directory with the name of the file makes later writes fail. The file has to go first, and
    // the failed load in between must not create it again, or the directory could not be made.
    fs::remove(FileOf(game->id()));
    EXPECT_FALSE(ann().app().localGamesStore.LoadGameWithId(game->id()));
    ASSERT_TRUE(fs::create_directory(FileOf(game->id()))) << "Loading has created the file";
    engine.ExpectError("LocalGameNotSaved");

    SimplePlay::PlayTurn(game->dependencies());
    game->mechanism().SaveGame();
    // ReloadGame must return to this point and undo the later Act. As nothing could be written,
    // the state has to come from memory.
    const auto turnStart = StateOf(game->dependencies());
    SimplePlay::Act(game->dependencies());
    game->mechanism().ReloadGame();

    EXPECT_EQ(StateOf(game->dependencies()), turnStart);
}

TEST_F(LocalGames, TheTutorialLeavesNoTraceAndStillAnswersWhenDeleted) {
    const auto tutorial = AddLocalGame(/*isTutorial=*/true);
    EXPECT_EQ(repository().GameWithId("tutorial"), tutorial);
    PlayToTheEnd(*tutorial);
    tutorial->mechanism().SaveGame();
    EXPECT_FALSE(fs::exists(FileOf("tutorial")));

    tutorial->mechanism().FinishGame();
    LetMessagesArrive();

    EXPECT_EQ(repository().tutorialGame(), nullptr);
    // The tutorial has left the repository, so it is asked through the handle taken at the start;
    // it must still know whose turn it was.
    EXPECT_EQ(tutorial->controlInfo().playerOnTurn().value, "p1");
    EXPECT_EQ(ann().line().CountRequests("1025"), 0);
}

TEST_F(LocalGames, AFinishedGameReachesProgressAndHistoryAndStaysCached) {
    const auto game = AddLocalGame();
    const std::string gameId = game->id();
    PlayToTheEnd(*game);
    const auto finalState = StateOf(game->dependencies());

    game->mechanism().FinishGame();
    // Finishing does not delete the file at once; it is gone after the messages have arrived. The
    // abandon and the save that follow must neither send a second request nor bring the file back.
    EXPECT_TRUE(fs::exists(FileOf(gameId)));
    game->mechanism().AbandonGame();
    game->mechanism().SaveGame();
    LetMessagesArrive();

    EXPECT_FALSE(fs::exists(FileOf(gameId)));
    EXPECT_EQ(ann().line().CountRequests("1025"), 1) << "An ended game cannot be abandoned";
    EXPECT_EQ(progress().numberOfFinishedGames, 1);
    EXPECT_EQ(progress().totalPoints, game->dependencies().scoreCalculator.TotalScoreForPlayer({"p0"}));

    ann().Restart();
    LetMessagesArrive();
    const auto& history = ann().app().gamesCache;
    ASSERT_TRUE(history.IsLocalGameReadyToUse(gameId));
    EXPECT_EQ(StateOf(*history.GameDependenciesForLocalGameWithId(gameId)), finalState);
    // A running game is stored with a null end date, so a value here shows that the finished form
    // was cached.
    EXPECT_TRUE(history.LocalGameDataForGameWithId(gameId)->gameEndDate);
    EXPECT_EQ(ann().line().CountRequests("1036"), 1) << "The restart should have read the game from the cache";
}

TEST_F(LocalGames, AGameAbandonedFromTheRepositoryIsCountedAndDeleted) {
    const std::string gameId = AddLocalGame()->id();
    // Called through the repository's own entry with no handle kept here, although the game leaves
    // that repository as a result.
    repository().localGames().at(gameId)->mechanism().AbandonGame();
    LetMessagesArrive();

    EXPECT_TRUE(repository().localGames().empty());
    EXPECT_FALSE(fs::exists(FileOf(gameId)));
    EXPECT_EQ(progress().numberOfAbandonedGames, 1);
}

TEST_F(LocalGames, AReviewIsAskedForAfterAWinFromTheThirdGameOnAndAtMostOnceAWeek) {
    engine.storeReview.result = Platform::IStoreReview::Result::Success;
    auto& review = ann().app().rateAppController;
    const auto isAskedAfter = [&](bool didUserWin) {
        // The outcome is handed over first, then the question is asked. After two games a win is
        // not enough, after three a defeat is not, and three games with a win are.
        review.PrepareRateAppPrompt(RateAppData{.didUserWin = didUserWin});
        return review.ShouldDisplayRateAppPrompt();
    };
    FinishOneGame();
    FinishOneGame();
    EXPECT_FALSE(isAskedAfter(true));
    FinishOneGame();
    EXPECT_FALSE(isAskedAfter(false));
    EXPECT_TRUE(isAskedAfter(true));

    review.DisplayNativeRateAppPrompt();
    EXPECT_EQ(engine.storeReview.launchCount, 1);
    // The wait counts from the prompt shown above. Six days and 23 hours are too short, and one
    // more hour makes exactly seven days, which is enough.
    engine.system.time += std::chrono::days(7) - std::chrono::hours(1);
    EXPECT_FALSE(isAskedAfter(true));
    engine.system.time += std::chrono::hours(1);
    EXPECT_TRUE(isAskedAfter(true));
}

} // namespace
