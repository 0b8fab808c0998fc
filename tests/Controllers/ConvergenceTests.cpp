/*
 * Plays whole online games under simulated trouble and checks that nobody ends up with a different
 * game. StormyGame first creates, joins and starts a game, then advances the engine in small
 * steps, with a chance of a move and of a disturbance in each. Every move goes both to the
 * client's game and to the referee's copy. At the end the states, the move count and the users'
 * progress are compared. The seed steers the run, and each seed is a test of its own.
 */
#include "Controllers/ClientsTest.h"

#include <cstdio>
#include <cstdlib>

using KorvelUtilities::Base::Random;

namespace {

constexpr int numberOfPlayers = 3;
constexpr double stepSeconds = 0.25;
// At a quarter of a second each this allows 10,000 simulated seconds for the whole run, gathering
// included.
constexpr int maxSteps = 40'000;

/// One game on a network that delays, loses and repeats messages, to a server that restarts. A referee's copy takes
/// every turn as it is played: each player must begin from it, and all must end in it.
class StormyGame : ClientsAndServer {
public:
    explicit StormyGame(unsigned seed) : random_(seed) {
        engine.system.nextSeed = seed;
        // Ann is there already, added by the base class, so two more clients join her.
        while (std::ssize(clients) < numberOfPlayers) {
            AddClient();
        }
        for (auto& client : clients) {
            // Most messages take less than 0.4 seconds, but about one in 200 may take up to 9,
            // long enough for much else to happen in between.
            client.line().SetDelay([this] { return random_.NextDouble() * (Chance(0.005) ? 9 : 0.4); });
        }
        // In about three runs of ten a player leaves at the start of the turn with this number.
        // Turns count from 0, so -1 is never reached.
        turnOfLeaving_ = Chance(0.3) ? random_.Next(0, 36) : -1;
    }

    void Run() {
        GatherAndStart();
        StepUntil([this] { return HasEndedForEverybody(); }, [this] { PlayWhereOnTurn(); });
        for (auto& client : clients) {
            if (&client != leaver_) {
                EXPECT_EQ(StateOf(client.Game(gameId_).dependencies()), StateOf(*referee_));
                // The states could agree although a move was counted twice or not at all; the
                // index reveals that.
                EXPECT_EQ(APIExtensions::PublicStateVersion(*record(client)).moveIndex, numberOfMoves_);
                client.Game(gameId_).mechanism().CompleteGame().Subscribe(engine.lifetime());
            }
        }
        // The completions just sent must be answered before the progress is read. The storm goes
        // on meanwhile.
        StepUntilCalm();
        for (auto& client : clients) {
            const auto progress = client.user().onlineProgress();
            EXPECT_FALSE(client.HasGame(gameId_));
            EXPECT_EQ(progress.numberOfFinishedGames, &client == leaver_ ? 0 : 1);
            EXPECT_EQ(progress.numberOfAbandonedGames, &client == leaver_ ? 1 : 0);
        }
    }

private:
    bool Chance(double probability) { return random_.NextDouble() < probability; }
    std::shared_ptr<const APIGameState> record(HeadlessClient& client) {
        return client.Game(gameId_).info().apiGameState();
    }

    void Disturb() {
        // A running server stops in about one step of 250. A stopped one starts again with a
        // chance of one in five, so it is away for five steps on average.
        if (server.isRunning() ? Chance(0.004) : Chance(0.2)) {
            server.isRunning() ? server.Stop() : server.Start();
        }
        for (auto& client : clients) {
            if (Chance(0.015)) {
                client.line().Drop();
            } else if (Chance(0.04) && client.line().isOpen()) {
                client.line().RepeatLastMessage();
            }
        }
    }

    void StepUntil(
        const std::function<bool()>& isDone, const std::function<void()>& act = [] {}) {
        while (!isDone()) {
            // Ends a run that no longer gets anywhere, which would otherwise loop forever. The
            // count is shared by all calls and never reset.
            if (++steps_ > maxSteps) {
                throw std::runtime_error("The game is stuck");
            }
            act();
            Disturb();
            engine.RunFor(stepSeconds);
        }
    }

    /// Until every client has had all its answers, that to its latest init request included.
    void StepUntilCalm() {
        int calmSteps = 0;
        StepUntil([&] {
            const bool areAllOpen =
                std::ranges::all_of(clients, [](const auto& client) { return client.line().isOpen(); });
            // One quiet moment may lie between an answer and what it sets off, so three checks in
            // a row must find all lines open and the server quiet. Any interruption starts the
            // count again.
            calmSteps = areAllOpen && server.isQuiet() ? calmSteps + 1 : 0;
            return calmSteps > 2;
        });
    }

    /// A request that reports a failure may have been run all the same, so the user state has the last word.
    void Retry(const std::function<bool()>& hasWorked,
               const std::function<Platform::Observable<Platform::Unit>()>& request) {
        while (!hasWorked()) {
            bool hasResult = false;
            // Declared after hasResult, so it is destroyed first and the callback cannot outlive
            // the flag it writes to.
            Platform::DisposeBag subscription;
            request().Subscribe(subscription, [&] { hasResult = true; });
            StepUntil([&] { return hasResult; });
            // The result itself is not looked at. Waiting for calm lets the user state catch up
            // before hasWorked decides whether to ask again, which avoids a second game from a
            // request that did succeed.
            StepUntilCalm();
        }
    }

    void GatherAndStart() {
        const auto& hostsGames = ann().app().gameRepository.onlineGames();
        Retry([&] { return !hostsGames.empty(); },
              [&] {
                  return ann().app().lobby.CreateGame(HeadlessClient::Configuration(numberOfPlayers, true)).AsUnit();
              });
        gameId_ = hostsGames.keys().front();
        for (auto& client : clients) {
            Retry([&] { return client.HasGame(gameId_); },
                  [&] { return client.app().lobby.JoinPrivateGame(ann().KeyOf(gameId_)).AsUnit(); });
        }
        const OnlineGame& game = ann().Game(gameId_);
        Retry([&] { return game.hasDependencies(); },
              [&] {
                  return game.mechanism()
                      .StartGame(ann().app().gameFactory.CreateNewOnlineGameState(*record(ann())))
                      .AsUnit();
              });
        // Built from the starting state, with dependencies of its own, so that later moves reach
        // it only through PlayHalfATurn.
        referee_ = GameDependencies::Create(game.dependencies().gameStateController.gameState());
    }

    void PlayWhereOnTurn() {
        for (auto& client : clients) {
            // Waiting now and then varies how moves fall between the disturbances.
            if (&client != leaver_ && client.IsOnTurn(gameId_) && Chance(0.7)) {
                PlayHalfATurn(client);
            }
        }
    }

    void PlayHalfATurn(HeadlessClient& client) {
        const OnlineGame& game = client.Game(gameId_);
        // Checked before the move, since the same move applied to two different states would hide
        // where they parted.
        if (StateOf(game.dependencies()) != StateOf(*referee_)) {
            throw std::runtime_error("A player is on turn in a state that is not the game's");
        }
        // Taken before anything is played; the count at the end compares it with the state
        // afterwards.
        const auto before = referee_->gameStateController.gameState();
        // A turn takes two calls: the first acts and the second, once ending is permitted, ends
        // the turn. Each commits separately, so a disturbance can fall between them.
        if (game.dependencies().actionPermissibilityCalculator.CanEndTurn(before->playerOnTurn)) {
            SimplePlay::EndTurn(game.dependencies());
            SimplePlay::EndTurn(*referee_);
            // Evaluated only when a turn begins, so ending one does not raise the count.
            game.mechanism().CommitState();
        } else if (numberOfTurns_++ == turnOfLeaving_) {
            leaver_ = &client;
            // The referee has to drop the player as well, or it would wait for a turn that never
            // comes.
            referee_->gameProgressAdvancer.AbandonPlayers({before->playerOnTurn});
            game.mechanism().AbandonGame().Subscribe(engine.lifetime());
        } else {
            // Drawn once and handed to both games; separate draws would drive them apart.
            const int column = random_.Next(0, 5);
            const int handSize = random_.Next(3, 6);
            SimplePlay::Act(game.dependencies(), column, handSize);
            SimplePlay::Act(*referee_, column, handSize);
            game.mechanism().CommitState();
        }
        const auto after = referee_->gameStateController.gameState();
        // Adds 1 if the player on turn or the stage has changed, and 0 otherwise. Run expects the
        // clients' move index to equal this sum.
        numberOfMoves_ += after->playerOnTurn != before->playerOnTurn || after->currentStage != before->currentStage;
    }

    bool HasEndedForEverybody() {
        return std::ranges::all_of(clients, [this](HeadlessClient& client) {
            // The player who left is skipped first, so that record is not asked for a game this
            // client may no longer have.
            return &client == leaver_ || APIExtensions::HasGameEnded(*record(client));
        });
    }

    // Storm and moves draw from this one sequence, so an additional draw anywhere changes the rest
    // of the run for a given seed.
    Random random_;
    std::string gameId_;
    std::shared_ptr<GameDependencies> referee_;
    // Points into the deque of clients, whose elements stay in place when more are added. While it
    // is null it equals no client's address.
    HeadlessClient* leaver_ = nullptr;
    int turnOfLeaving_ = -1;
    int numberOfTurns_ = 0;
    int numberOfMoves_ = 0;
    int steps_ = 0;
};

/// A few seeds, or those of VARNEL_SEEDS=first-last.
auto Seeds() {
    unsigned first = 1;
    unsigned last = 3;
    if (const char* range = std::getenv("VARNEL_SEEDS")) {
        std::sscanf(range, "%u-%u", &first, &last);
    }
    // The end of testing::Range is exclusive, hence the 1 added: by default the seeds are 1, 2 and
    // 3.
    return testing::Range(first, last + 1);
}

struct Convergence : testing::TestWithParam<unsigned> {};

TEST_P(Convergence, EveryMoveIsAppliedOnceAndAllClientsAgree) {
    StormyGame(GetParam()).Run();
}

// Each test is named after its seed, so a failure tells which one to run again.
INSTANTIATE_TEST_SUITE_P(Seed, Convergence, Seeds(), testing::PrintToStringParamName());

} // namespace
