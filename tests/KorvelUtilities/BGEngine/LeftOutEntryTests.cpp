/*
 * Changes init answers on their way to Ann so that some entries cannot be read, and checks that
 * her device keeps the games, profile, achievements and cached files it held. A rewriter set on
 * her line stays in force until it is replaced or cleared with null, so each test controls which
 * later answers are spoilt. The spoilers edit the JSON in place, through references that the
 * helpers return. Restarts show that the cache also survives when the client begins with nothing
 * in memory.
 */
#include "Controllers/ClientsTest.h"
#include "KorvelUtilities/Base/IO/File.h"
#include "Support/InProcessLine.h"

#include <nlohmann/json.hpp>

using namespace KorvelUtilities;
using Value = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

/// What an init answer holds, in a form that the server sends but the client cannot read.
using Spoiler = std::function<void(Value& data)>;

/// Entries of the server's answers that do not read cost Ann nothing that her device held for them.
struct LeftOutEntries : ClientsTest {
    /// Every later init answer to Ann passes through `spoil`; one is asked for at once.
    void AnswerInitWith(Spoiler spoil) {
        // The rewriter is called long after this function has returned, so it owns the spoiler.
        ann().line().RewriteToClient([spoil = std::move(spoil)](Value& message) {
            // Only the init answer lists the active games.
            if (auto data = message.find("data"); data != message.end() && data->contains("active_online_games")) {
                spoil(*data);
            }
        });
        AnswerInitAgain();
    }

    void AnswerInitAgain() {
        ann().app().server.auth.InitializeUser();
        LetMessagesArrive();
    }

    // Returns a reference into the answer, so that a spoiler can change the record in place. A
    // missing game throws, since otherwise a test could pass without having spoilt anything.
    static Value& GameIn(Value& data, const std::string& gameId) {
        for (auto& game : data["active_online_games"]) {
            if (game["game_id"] == gameId) {
                return game;
            }
        }
        throw std::runtime_error("The answer lacks game " + gameId);
    }

    static void RemoveGame(Value& data, const std::string& gameId) {
        auto& games = data["active_online_games"];
        // The game must be in the list, because erase needs a real position. The id is wrapped in
        // a Value to compare it with the members that the projection yields.
        games.erase(std::ranges::find(games, Value(gameId), [](const Value& game) { return game["game_id"]; }));
    }

    // Takes the first profile in the answer as the active one; at() throws when the list is empty.
    static Value& ActiveProfileIn(Value& data) { return data["local_profiles"].at(0); }

    std::vector<fs::path> CacheFiles() { return Base::File::List(ann().dataFolder() / "cache"); }

    /// Leaves one finished game of each kind in Ann's cache.
    void CacheAFinishedGameOfEachKind() {
        const auto online = ann().StartGameWith(AddClient().app());
        ann().AbandonGame(online);
        AddLocalGame()->mechanism().AbandonGame();
        LetMessagesArrive();
        ASSERT_EQ(CacheFiles().size(), 2U);
    }
};

TEST_F(LeftOutEntries, AGameWhoseRecordDoesNotReadStaysWithItsTurnUntilAGoodRecordComes) {
    struct Case {
        const char* problem;
        std::function<void(Value& game)> spoil;
        /// Only when the spoilt record still says which game it is may the answer take away another.
        bool mayTakeAwayAnother;
    };
    const Case cases[] = {
        {"a member of the wrong type", [](Value& game) { game["player_ids"] = "u1"; }, true},
        {"an id that does not read", [](Value& game) { game["game_id"] = 7; }, false},
        {"null in its place", [](Value& game) { game = nullptr; }, false},
    };
    for (const auto& [problem, spoil, mayTakeAwayAnother] : cases) {
        SCOPED_TRACE(problem);
        HeadlessClient& bea = AddClient();
        const auto gameId = ann().StartGameWith(bea.app());
        const auto waiting = ann().CreateGame(HeadlessClient::Configuration(2));
        LetMessagesArrive();
        // Either player may have the first turn, and the case needs Ann to be on hers.
        if (!ann().IsOnTurn(gameId)) {
            bea.PlayTurn(gameId);
            LetMessagesArrive();
        }
        GameDependencies& game = ann().Game(gameId).dependencies();
        // Acts without ending the turn, so this state exists only on Ann's device and would be
        // lost if the game were dropped or replaced.
        SimplePlay::Act(game);
        const auto turn = StateOf(game);
        const auto& updates = Record(ann().user().UpdatedGameWithId(gameId));

        engine.ExpectError("UnreadableEntryDropped");
        // The rewriter refers to locals of this loop pass, so it has to be cleared before the pass
        // ends.
        AnswerInitWith([&, spoil = spoil](Value& data) {
            // As if the server had ended it.
            RemoveGame(data, waiting);
            // Spoiling comes after the removal: RemoveGame reads the id of the records it passes,
            // which a null record does not have, and erasing would move the record that GameIn
            // refers to.
            spoil(GameIn(data, gameId));
        });
        ASSERT_TRUE(ann().HasGame(gameId));
        EXPECT_EQ(StateOf(ann().Game(gameId).dependencies()), turn);
        EXPECT_TRUE(updates.empty());
        // With an unreadable id the left-out record might be any game, so the missing one has to
        // stay as well.
        EXPECT_EQ(ann().HasGame(waiting), !mayTakeAwayAnother);

        // The turn that was kept must still be playable to its end and reach Bea.
        SimplePlay::EndTurn(game);
        ann().Game(gameId).mechanism().CommitState();
        LetMessagesArrive();
        EXPECT_TRUE(bea.IsOnTurn(gameId));
        EXPECT_EQ(updates.size(), 1U) << "by the move's answer";

        ann().line().RewriteToClient(nullptr);
        // A readable answer updates the game again and brings the waiting one back, since the
        // server had never ended it.
        AnswerInitAgain();
        EXPECT_EQ(updates.size(), 2U);
        EXPECT_TRUE(ann().HasGame(waiting));
        EXPECT_EQ(ann().Game(gameId).mechanism().gameDataOnServer()->publicGameState->moveIndex,
                  bea.Game(gameId).mechanism().gameDataOnServer()->publicGameState->moveIndex);
        // Ends both games so that the next case does not find them in its answers.
        ann().AbandonGame(gameId);
        ann().Await(ann().Game(waiting).mechanism().LeaveWaitingRoom());
    }
}

TEST_F(LeftOutEntries, AProfileOrAchievementThatDoesNotReadKeepsWhatWasHeld) {
    CacheAFinishedGameOfEachKind();
    const std::string achievement = "ACH_HAVE_5_HUE_ON_1_PAINTING";
    ann().app().server.userInfoUpdater.UnlockAchievements({achievement});
    LetMessagesArrive();
    ASSERT_EQ(ann().user().unlockedAchievements(), std::vector{achievement});
    // Taken before anything is spoilt, as the measure for the checks in the loop.
    const auto localProgress = ann().user().localProgressForActiveProfile();
    ASSERT_EQ(localProgress.numberOfAbandonedGames, 1);

    // In the first case the profile can still be told by its id, in the second it cannot, and in
    // the third not even the number of entries is known.
    const std::pair<const char*, Spoiler> cases[] = {
        {"with its id", [](Value& data) { ActiveProfileIn(data)["progress"]["total_points"] = "many"; }},
        {"without one",
         [](Value& data) {
             ActiveProfileIn(data)["profile_id"] = 0;
             data["unlocked_achievements"] = {7};
         }},
        {"null in place of each whole list",
         [](Value& data) {
             for (const char* list : {"local_profiles", "unlocked_achievements", "active_online_games"}) {
                 data[list] = nullptr;
             }
             data["online_progress"]["top_games_info"] = nullptr;
         }},
    };
    engine.ExpectError("UnreadableEntryDropped");
    for (const auto& [problem, spoil] : cases) {
        SCOPED_TRACE(problem);
        ann().line().RewriteToClient(nullptr);
        // A good answer comes first, so that the device holds the full state again after the
        // restart that ended the previous case.
        AnswerInitAgain();
        AnswerInitWith(spoil);
        EXPECT_EQ(ann().user().localProgressForActiveProfile().numberOfAbandonedGames, 1);
        EXPECT_EQ(ann().user().HistoricalLocalGameIdsForActiveProfile(), localProgress.recentGameIds);
        EXPECT_EQ(ann().user().unlockedAchievements(), std::vector{achievement});
        EXPECT_EQ(CacheFiles().size(), 2U);

        // Nothing is held after a start, and what was cached still stays.
        ann().Restart();
        ann().WaitForUser();
        LetMessagesArrive();
        EXPECT_EQ(CacheFiles().size(), 2U);
    }
}

TEST_F(LeftOutEntries, AFinishedGameThatTheProgressMayStillListKeepsItsCachedRecord) {
    CacheAFinishedGameOfEachKind();
    const std::pair<const char*, std::function<void(Value & progress)>> cases[] = {
        {"a best game whose score does not read",
         [](Value& progress) {
             Value best = Value::array();
             // Moves the ids from the recent games to the best games with a score that does not
             // read. The finished game is then named only in entries that are left out, and its
             // file must stay all the same.
             for (const auto& gameId : progress["recent_game_ids"]) {
                 best.push_back({{"game_id", gameId}, {"score", "high"}});
             }
             progress["top_games_info"] = best;
             progress["recent_game_ids"] = Value::array();
         }},
        {"a recent game that is no text",
         [](Value& progress) {
             progress["top_games_info"] = Value::array();
             progress["recent_game_ids"] = {7};
         }},
    };
    engine.ExpectError("UnreadableEntryDropped");
    for (const auto& [problem, spoil] : cases) {
        SCOPED_TRACE(problem);
        // Spoils the online and the local progress alike, because the cache holds one game of each
        // kind.
        const auto spoilBoth = [spoil = spoil](Value& data) {
            spoil(data["online_progress"]);
            spoil(ActiveProfileIn(data)["progress"]);
        };
        AnswerInitWith(spoilBoth);
        EXPECT_EQ(CacheFiles().size(), 2U);
        // Repeats the check from an empty memory, where the cached files cannot be protected by
        // progress held earlier.
        ann().Restart();
        ann().WaitForUser();
        LetMessagesArrive();
        EXPECT_EQ(CacheFiles().size(), 2U);
    }
}

} // namespace
