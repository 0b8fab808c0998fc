#pragma once

#include "Controllers/AppDependencies.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Model/LocalGame.h"
#include "Support/App/TestApp.h"

/// A person at the game scene, who only taps and drags. Every step waits until the scene takes input again, which
/// includes the turns of any computer players, and throws when it cannot be made.
class GamePlayer {
public:
    explicit GamePlayer(TestApp& app) : app_(app) {}

    static PlayerProfile Human(std::string name) { return {PlayerType::Human, std::move(name)}; }
    static PlayerProfile Computer(std::string name) { return {PlayerType::AI, std::move(name), AIDifficulty::Easy}; }

    // Getting to the table. These launch the app if it is not running.

    /// Deals a game, for the test to play on in the rules before it opens it.
    std::shared_ptr<LocalGame> CreateLocalGame(const std::vector<PlayerProfile>& seats,
                                               const ScoringCardPicks& scoringCards = {}, bool isTutorial = false);
    /// Goes there from the main menu, and does not wait for the board to come in.
    void BeginOpening(const std::shared_ptr<Game>& game);
    void Open(const std::shared_ptr<Game>& game);
    std::shared_ptr<LocalGame> OpenLocalGame(const std::vector<PlayerProfile>& seats);

    // Looking. These work on any open game, however it was opened.

    GameDependencies& rules() const;
    const GameStateController& state() const { return rules().gameStateController; }
    PlayerId presentedPlayer() const;

    /// Fails the test unless the market, the hand, the painting, the tokens and the scores on screen are the state's.
    void ExpectScreenMatchesState();

    // Playing

    /// Runs until input is free, no screen is coming or going, and nothing moves.
    void WaitUntilIdle();

    void OpenMarketCard(int column);
    /// Taps Take on the enlarged card, and does not wait.
    void BeginTakingOpenCard();
    /// With the automatic end of turn on, this ends the turn too.
    void TakeCard(int column);
    void EndTurn();
    void ResetTurn();

    void OpenPaintingCreator();
    void DragCardToLayer(int handIndex, int layer);
    /// Opens the creator and fills its empty layers with the first unused cards of the hand.
    void PreparePainting();
    /// Taps Finish, and does not wait.
    void BeginFinishingPainting();
    void Paint();

    /// Paints with three cards in hand; otherwise takes the card in `column`, or the free one, and ends the turn.
    void PlayTurn(int column = 0);
    /// Plays every person's seat, buying from every column and checking the screen at the start of each turn.
    void PlayToWinners();
    void ContinueToFinalScores();

private:
    void LaunchIfNeeded();
    void TapAndWait(Platform::AnyNode node);
    void ExpectMarketMatchesState();
    void ExpectHandMatchesState();

    TestApp& app_;
};
