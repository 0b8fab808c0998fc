#pragma once

#include "Support/App/TestApp.h"
#include "Support/HeadlessClient.h"

class GamePlayer;

/// A game for three on the app's server, between the app's user and two headless opponents who play when asked.
class OnlineTable {
public:
    /// Seats the app, which must be online and have its user, and deals.
    explicit OnlineTable(TestApp& app);

    const std::string& gameId() const { return gameId_; }
    /// The app's copy, while the app still has the game.
    std::shared_ptr<Game> game() const;

    /// Whichever opponent is on turn plays it, and the app has a moment to hear of it.
    void LetOpponentMove();

    /// The opponents stop for a restart of the engine, which they must not outlive, and come back after it.
    void Leave();
    void Return();

    /// On the board, with whatever is open closed: the app's user plays their own turns by taps.
    void PlayToTheEnd(GamePlayer& player);

private:
    TestApp& app_;
    HeadlessClient bea_;
    HeadlessClient cleo_;
    std::string gameId_;
};
