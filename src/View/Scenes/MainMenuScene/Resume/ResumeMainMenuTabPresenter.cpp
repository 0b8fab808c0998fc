/*
 * Feeds the tab from the game repository and reacts to its taps. BindToView draws the games once
 * and then subscribes to changes in games and names and to the view's taps. Refresh rebuilds the
 * cards and restarts a timer that keeps the online turns and clocks current, while name changes
 * only rewrite labels. Games are looked up in the repository anew at each step, and cards are
 * found by game id, so no game is kept between calls.
 */
#include "View/Scenes/MainMenuScene/Resume/ResumeMainMenuTabPresenter.h"

#include "Controllers/AppDependencies.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/APIExtensions.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Resume/ResumableGames.h"
#include "View/Scenes/MainMenuScene/Resume/ResumeGameCellView.h"
#include "View/Scenes/MainMenuScene/Resume/ResumeMainMenuTabView.h"
#include "View/UICalculators/PlayerUIInfoCalculator.h"

namespace {

/// Changes that come in a burst are answered once.
constexpr double secondsOfQuiet = 0.3;
constexpr double secondsBetweenClockTicks = 0.5;

// Reads the game's dependencies, so the game must have them; ResumableGames::Online leaves out
// online games that do not.
GameUIData Describe(const Game& game) {
    return {.gameId = game.id(),
            .players = PlayerUIInfoCalculator::Create(game).CreateAllPlayersUIInfo(),
            .finishedPaintings = game.dependencies().gameStateController.NumberOfCompletedPaintings()};
}

// The index counts in table order, to match the rows of a card: if the third player is on turn,
// the result is 2. None is returned when the game has ended, and also when the player on turn is
// not among the players.
std::optional<int> SeatOnTurn(const Game& game) {
    const GameStateController& state = game.dependencies().gameStateController;
    const std::vector<PlayerId> players = state.playersInTableOrder();
    const auto seat = std::ranges::find(players, state.playerOnTurn());
    if (state.hasGameEnded() || seat == players.end()) {
        return std::nullopt;
    }
    return static_cast<int>(seat - players.begin());
}

OnlineTurnUIData DescribeTurn(const OnlineGame& game) {
    const GameStateController& state = game.dependencies().gameStateController;
    OnlineTurnUIData turn{.playerOnTurn = SeatOnTurn(game), .hasGameEnded = state.hasGameEnded()};
    // For a player who has left, the clock is not asked and both times stay 0, though the seat is
    // still marked as on turn. The seat is tested first, so the rest is skipped when nobody is on
    // turn.
    if (turn.playerOnTurn && !APIExtensions::HasPlayerLeft(*game.info().apiGameState(), state.playerOnTurn().value)) {
        const APIClockState clock = game.mechanism().TimeRemainingForPlayer(state.playerOnTurn());
        turn.secondsLeft = clock.secondsLeft;
        turn.reserveSecondsLeft = clock.reserveSecondsLeft;
    }
    return turn;
}

} // namespace

void ResumeMainMenuTabPresenter::BindToView(ResumeMainMenuTabView* view) {
    // Must be set before Refresh, which writes to it.
    view_ = view;
    // At once, so that a tab built anew for a new window shape shows its games in its first picture.
    Refresh();
    app_.gameRepositoryController.gamesCountChangedOrAnyGameStarted()
        .Throttle(secondsOfQuiet)
        .Subscribe(view->disposables, [this] { Refresh(); });

    app_.server.cache.usernamesUpdated()
        .MergeWith(app_.server.userStateController.userInfoUpdated())
        .Throttle(secondsOfQuiet)
        .Subscribe(view->disposables, [this] { UpdateUsernames(); });

    // The selection changes at once with the tap, since Do comes before Throttle; only the
    // fetching of names waits for a pause in the tapping.
    view->gameTapped()
        .Do([view](const ResumeGameCellView* cell) { view->SelectGame(cell); })
        .Throttle(secondsOfQuiet)
        .Subscribe(view->disposables, [this] { FetchUsernames(); });

    view->resumeGameTapped().Subscribe(view->disposables, [this] { ResumeSelectedGame(); });
}

void ResumeMainMenuTabPresenter::Refresh() {
    std::optional<LocalGameUIData> localGame;
    if (const auto game = ResumableGames::Local(app_.gameRepository)) {
        localGame = LocalGameUIData{Describe(*game), SeatOnTurn(*game)};
    }
    std::vector<OnlineGameUIData> onlineGames;
    for (const auto& game : ResumableGames::Online(app_.gameRepository)) {
        onlineGames.push_back({Describe(*game), game->info().thisPlayerId()});
    }
    // Comes before the timer starts, because a tick finds its card by the game id that is stored
    // here.
    view_->SetUp(localGame, onlineGames);

    // The previous timer has to go first, or every refresh would add another one. With no online
    // games left, none is started.
    timerSubscription_.Dispose();
    if (!onlineGames.empty()) {
        // StartWith makes the first tick immediate, so turns and clocks do not stay blank for the
        // first half second.
        timerSubscription_ = Interval(secondsBetweenClockTicks).StartWith({}).Subscribe(view_->disposables, [this] {
            UpdateOnlineGamesActivePlayer();
        });
    }
    FetchUsernames();
}

void ResumeMainMenuTabPresenter::UpdateOnlineGamesActivePlayer() {
    for (const auto& game : ResumableGames::Online(app_.gameRepository)) {
        // Null for a game without a card, such as one beyond the view's maximum or one that
        // started after the last refresh.
        if (ResumeGameCellView* cell = view_->CellForOnlineGame(game->id())) {
            cell->UpdateGame(DescribeTurn(*game));
        }
    }
}

void ResumeMainMenuTabPresenter::UpdateUsernames() {
    for (const auto& game : ResumableGames::Online(app_.gameRepository)) {
        if (ResumeGameCellView* cell = view_->CellForOnlineGame(game->id())) {
            std::vector<std::string> names;
            // Table order again, because the card assigns names to rows by position. Local games
            // are not covered here; their names change only with a refresh.
            for (const PlayerId& player : game->dependencies().gameStateController.playersInTableOrder()) {
                names.push_back(app_.server.userStateController.DisplayNameForPlayer(player.value));
            }
            cell->UpdateUsernames(names);
        }
    }
}

// Only starts the fetch. The labels are rewritten when the server's cache reports updated names,
// through the subscription made in BindToView.
void ResumeMainMenuTabPresenter::FetchUsernames() {
    app_.server.userInfoUpdater.FetchAllUsernamesInActiveAndCachedGames();
}

void ResumeMainMenuTabPresenter::ResumeSelectedGame() {
    const ResumeGameCellView* cell = view_->currentlySelectedGame();
    if (!cell) {
        return;
    }
    const GameRepository& repository = app_.gameRepository;
    if (cell->gameType() == GameType::Local) {
        // The game is looked up again, as it may be gone since the card was filled; in that case
        // the tap does nothing. The online branch checks for existence for the same reason.
        if (const auto game = ResumableGames::Local(repository)) {
            director_.StartGameInteraction(game);
        }
    } else if (repository.OnlineGameExists(cell->gameId())) {
        director_.StartGameInteraction(repository.GameWithId(cell->gameId()));
    }
}
