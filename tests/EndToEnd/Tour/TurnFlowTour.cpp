/*
 * Photographs online games against a headless host: waiting for its move, after it has left, and
 * after a clock has run out. Either side may begin, so both tests first play a turn where needed:
 * one to have the host on turn, the other the player.
 */
#include "Support/App/GamePlayer.h"
#include "Support/App/MenuPlayer.h"
#include "Support/App/Tour.h"
#include "Support/HeadlessClient.h"

TEST_P(Tour, OnlineOpponentMovesAndLeaves) {
    app.GoOnline();
    MenuPlayer(app).Launch();
    GamePlayer player(app);
    HeadlessClient host(app, app.server().line(1));
    const std::string gameId = host.StartGameWith(AppDependencies::active());
    player.Open(AppDependencies::active().gameRepository.GameWithId(gameId));
    if (!host.IsOnTurn(gameId)) {
        player.PlayTurn(/*column=*/2);
    }
    Shoot("game-waiting-for-opponent");

    host.PlayTurn(gameId);
    app.RunFor(1);
    player.WaitUntilIdle();
    host.AbandonGame(gameId);
    player.PlayTurn();
    Shoot("game-everybody-left");
}

TEST_P(Tour, OnlineClockRunsOut) {
    app.GoOnline();
    MenuPlayer(app).Launch();
    HeadlessClient host(app, app.server().line(1));
    const std::string gameId = host.StartGameWith(AppDependencies::active());
    GamePlayer player(app);
    player.Open(AppDependencies::active().gameRepository.GameWithId(gameId));
    if (host.IsOnTurn(gameId)) {
        host.PlayTurn(gameId);
        app.RunFor(1);
    }
    player.WaitUntilIdle();

    // One frame of 25 hours, or 90,000 seconds, passes the time without running the frames
    // between; the 15 seconds after it let the outcome reach the screen.
    app.RunFrame(/*seconds=*/25 * 60 * 60);
    app.RunFor(15);
    Shoot("game-timed-out");
}
