/*
 * Photographs the board in the middle of a local game and the views that open over it: an enlarged
 * hand card, market cards and the scoring cards. Each view is closed and the board comes to rest
 * before the next one opens, so every step relies on the one before it.
 */
#include "Support/App/GamePlayer.h"
#include "Support/App/Tour.h"
#include "Support/SimplePlay.h"

namespace {

/// The player on turn has a painting behind them and few tokens.
void OpenGameInProgress(GamePlayer& player) {
    const auto game = player.CreateLocalGame(
        {GamePlayer::Human("Berthe"), GamePlayer::Human(tourNameWithMarksAndEmoji), GamePlayer::Computer("Artemisia")});
    // Six times round three players: turns 0, 3 up to 15 take from column 2, the others from
    // column 1.
    for (int turn = 0; turn < 18; ++turn) {
        SimplePlay::Act(game->dependencies(), /*column=*/turn % 3 == 0 ? 2 : 1, /*handSize=*/4);
        SimplePlay::EndTurn(game->dependencies());
    }
    player.Open(game);
}

TEST_P(Tour, Board) {
    GamePlayer player(app);
    OpenGameInProgress(player);
    Shoot("board");

    app.Tap("Hand Card");
    player.WaitUntilIdle();
    Shoot("hand-card");
    app.Tap("Enlarged Card");
    player.WaitUntilIdle();

    player.OpenMarketCard(4);
    Shoot("market-card-too-dear");
    app.Tap("Close");
    player.WaitUntilIdle();

    player.OpenMarketCard(1);
    app.Tap("InGameCheckboxView");
    app.Settle();
    Shoot("market-card");
    app.Tap("Close");
    player.WaitUntilIdle();

    app.Tap("ScoringCardView");
    player.WaitUntilIdle();
    Shoot("scoring-cards");
    app.Tap("Close");
    player.WaitUntilIdle();

    // Saved before the card is taken, so that the turn is still open when the market is looked at
    // again.
    AppDependencies::active().settingsStore.SaveAutoEndTurn(false);
    player.TakeCard(2);
    player.OpenMarketCard(0);
    Shoot("market-card-after-taking");
}

} // namespace
