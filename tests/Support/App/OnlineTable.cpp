#include "Support/App/OnlineTable.h"

#include "Support/App/GamePlayer.h"

OnlineTable::OnlineTable(TestApp& app)
    : app_(app), bea_(app, app.server().line(1)), cleo_(app, app.server().line(2)),
      gameId_(bea_.CreateGame(HeadlessClient::Configuration(3))) {
    cleo_.JoinGame(gameId_);
    // The app's own join is awaited through Bea's client. All three seats must be taken before she
    // starts the game.
    bea_.Await(AppDependencies::active().lobby.JoinGame(gameId_));
    bea_.StartGame(gameId_);
    app_.RunFor(1);
}

std::shared_ptr<Game> OnlineTable::game() const {
    const GameRepository& games = AppDependencies::active().gameRepository;
    return games.OnlineGameExists(gameId_) ? games.GameWithId(gameId_) : nullptr;
}

void OnlineTable::LetOpponentMove() {
    HeadlessClient& mover = bea_.IsOnTurn(gameId_) ? bea_ : cleo_;
    // Cleo is only a guess when Bea is not on turn. If neither is, nothing is played.
    if (mover.IsOnTurn(gameId_)) {
        mover.PlayTurn(gameId_);
        app_.RunFor(0.1);
    }
}

void OnlineTable::Leave() {
    bea_.Stop();
    cleo_.Stop();
}

void OnlineTable::Return() {
    bea_.Restart();
    cleo_.Restart();
}

void OnlineTable::PlayToTheEnd(GamePlayer& player) {
    const auto shown = game();
    for (int turn = 0; !player.state().hasGameEnded(); ++turn) {
        // Counts passes of the loop, whoever moves, so a stalled game ends in an exception showing
        // the screen.
        if (turn == 200) {
            throw std::runtime_error("The online game does not go on:\n" + app_.DescribeScreen());
        }
        if (shown->controlInfo().isThisUserActive()) {
            player.PlayTurn(turn % GameConstants::numberOfCardsInMarket);
        } else {
            LetOpponentMove();
            player.WaitUntilIdle();
        }
    }
}
