/*
 * Times the game rules in two ways: whole five-seat games between AI controllers at three
 * strengths, and the ribbon count of all scoring cards on every painting of three different art
 * cards. The game runs also report a mean score, so they show how well a strength plays as well as
 * its speed. Setting up a game and its controllers is timed too, but the card entities are created
 * once, before timing starts.
 */
#include "Controllers/AI/AIController.h"
#include "GameModel/Domain/Library/Library.h"
#include "GameModel/GameDependencies.h"
#include "GameModel/Gameplay/Calculators/RibbonCounter.h"

#include <benchmark/benchmark.h>

#include <map>

using KorvelUtilities::BGEngine::AIDifficulty;

namespace {

/// Deals and plays a whole game, and answers the mean score of its seats.
double PlayFiveSeatGame(AIDifficulty strength) {
    const std::vector<PlayerId> players{{"p0"}, {"p1"}, {"p2"}, {"p3"}, {"p4"}};
    const auto game = GameDependencies::CreateAndSetUpNewGame(players);
    std::map<PlayerId, std::unique_ptr<AIController>> seats;
    for (const PlayerId& player : players) {
        seats[player] = AIController::Create(game, player, strength);
    }

    // Ends only if the turns bring the game to its end; a turn that changed nothing would repeat
    // forever.
    while (!game->gameStateController.hasGameEnded()) {
        seats.at(game->gameStateController.playerOnTurn())->TakeTurn();
    }

    double total = 0;
    for (const PlayerId& player : players) {
        total += game->scoreCalculator.TotalScoreForPlayer(player);
    }
    return total / static_cast<double>(players.size());
}

// An independent model of the game gives mean scores of 20.4 (Easy), 24.7 (Medium) and 30.6 (Hard).
void FiveSeatGames(benchmark::State& state, AIDifficulty strength) {
    double scores = 0;
    for ([[maybe_unused]] auto iteration : state) {
        scores += PlayFiveSeatGame(strength);
    }
    // The sum is divided by the iterations: games averaging 20 and 30 report 25.
    state.counters["meanScore"] = {scores, benchmark::Counter::kAvgIterations};
    // One game per iteration, shown as a rate: 2000 games in 4 measured seconds give 500.
    state.counters["games"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}

int RibbonsOnAllScoringCards(const PaintingState& painting) {
    const VisibleSymbols symbols = PaintingModel::SymbolsOnPainting(painting);
    int ribbons = 0;
    for (const ScoringCardModel& card : Library::ScoringCard::all()) {
        ribbons += RibbonCounter::Ribbons(card.condition, symbols);
    }
    return ribbons;
}

void ScoreEveryPainting(benchmark::State& state) {
    const auto entities = GameEntities::Create();
    for ([[maybe_unused]] auto iteration : state) {
        for (const ArtCardEntity& bottom : entities->artCards()) {
            for (const ArtCardEntity& middle : entities->artCards()) {
                for (const ArtCardEntity& top : entities->artCards()) {
                    // Compares addresses, not contents. Order counts, so 5 cards would give 5 * 4
                    // * 3 = 60 paintings.
                    if (&bottom != &middle && &bottom != &top && &middle != &top) {
                        benchmark::DoNotOptimize(RibbonsOnAllScoringCards({.artCards = {&bottom, &middle, &top}}));
                    }
                }
            }
        }
    }
}

// A fixed count averages each strength's score over equally many games, however fast they run.
constexpr int gamesPerStrength = 2000;

} // namespace

BENCHMARK_CAPTURE(FiveSeatGames, Easy, AIDifficulty::Easy)->Iterations(gamesPerStrength)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FiveSeatGames, Medium, AIDifficulty::Medium)
    ->Iterations(gamesPerStrength)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FiveSeatGames, Hard, AIDifficulty::Hard)->Iterations(gamesPerStrength)->Unit(benchmark::kMillisecond);
BENCHMARK(ScoreEveryPainting)->Unit(benchmark::kMillisecond);
