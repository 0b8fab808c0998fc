/*
 * Photographs paintings being made, by the player and by a computer, a look at an opponent's
 * table, and the end of a game. The games are played ahead through their rules before the board
 * opens, so a late state is reached without watching each turn.
 */
#include "Support/App/GamePlayer.h"
#include "Support/App/PlayAhead.h"
#include "Support/App/Tour.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Hud/PlayerInfoView.h"

namespace {

// The number of rounds sets how far the game has come: 1 is just after the start, 12 reaches the
// winners. The fourth name is open to the caller, because the tour of names puts its own there.
std::shared_ptr<LocalGame> FullTableAfter(int rounds, GamePlayer& player,
                                          const std::string& fourthName = tourNameWithMarksAndEmoji) {
    auto game = player.CreateLocalGame({GamePlayer::Human("Ada"), GamePlayer::Human("Bartholomew Winthrop"),
                                        GamePlayer::Human("Clementine"), GamePlayer::Human(fourthName),
                                        GamePlayer::Human("Esperanza")});
    PlayAhead(game->dependencies(), rounds);
    return game;
}

TEST_P(Tour, PaintingCreator) {
    GamePlayer player(app);
    player.Open(FullTableAfter(9, player));
    player.PreparePainting();
    Shoot("painting-creator");
}

TEST_P(Tour, PaintingCreatorAfterAPurchase) {
    GamePlayer player(app);
    player.Open(FullTableAfter(1, player));
    // Taken through the rules while the board is already open, so the creator has to deal with a
    // card that came after the board was built.
    player.rules().userActionPerformer.TakeArtCard(PositionData::MarketArtCard(0, 0), player.presentedPlayer());
    player.OpenPaintingCreator();
    player.DragCardToLayer(0, 1);
    Shoot("painting-creator-after-a-purchase");
}

TEST_P(Tour, OpponentPreview) {
    GamePlayer player(app);
    player.Open(FullTableAfter(10, player));
    app.Tap(GameScreens::PlayerInfoViewForPlayer(player.state().playersInTableOrder().at(1)));
    player.WaitUntilIdle();
    Shoot("opponent-preview");
}

TEST_P(Tour, OpponentPainting) {
    GamePlayer player(app);
    const auto game = player.CreateLocalGame({GamePlayer::Human("Ada"), GamePlayer::Computer("Robot")});
    PlayAhead(game->dependencies(), 5);
    // Only begins the opening: waiting for it to finish could miss the computer's animation.
    player.BeginOpening(game);
    const auto isPainting = [this] { return app.Find("OpponentCreatePaintingAnimationScreen - View") != nullptr; };
    // If the computer does not paint within 10 seconds, the player finishes a painting and hands
    // on the turn. That too is only begun, so the wait after it can catch the animation from its
    // start.
    if (!app.RunUntil(isPainting, /*limitInSeconds=*/10)) {
        player.PreparePainting();
        player.BeginFinishingPainting();
        ASSERT_TRUE(app.RunUntil(isPainting));
    }
    app.RunFor(0.7);
    Shoot("opponent-painting-cards");
    // The second picture comes 0.7 + 1.8 = 2.5 seconds after the animation's view was found.
    app.RunFor(1.8);
    Shoot("opponent-painting");
}

// The headline names the place of a player who came behind the computers.
TEST_P(Tour, EndOfASoloGame) {
    GamePlayer player(app);
    auto game = player.CreateLocalGame({GamePlayer::Human("Ada"), GamePlayer::Computer("Bartholomew Winthrop"),
                                        GamePlayer::Computer("Clementine"), GamePlayer::Computer("Esperanza")});
    PlayAhead(game->dependencies(), 12);
    player.Open(game);
    Shoot("winners-placed");
}

TEST_P(NamesTour, EndOfGame) {
    GamePlayer player(app);
    player.Open(FullTableAfter(12, player, playerName()));
    Shoot("winners");
    player.ContinueToFinalScores();
    Shoot("final-scores");
}

} // namespace
