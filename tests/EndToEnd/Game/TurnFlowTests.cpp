/*
 * Drives turns of local games through the screens and checks what is in memory, on disk and on
 * show after a turn is confirmed, taken back, ended by itself or cut short by leaving. Deal
 * creates a game, plays the first turns on its data alone and saves it; OpenAgainst then opens it
 * too. StateInMemory and StateOnDisk give the same state as text, so one comparison tells whether
 * a change has been saved. HammerWhileLocked and LeaveAndExpectNothingLeftBehind supply the
 * disturbances that several tests share.
 */
#include "Support/App/GamePlayer.h"
#include "Support/SimplePlay.h"
#include "View/Scenes/GameScene/Components/InGameCheckboxView.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardScreen.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketArtCardView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"

#include <gtest/gtest.h>

namespace {

class TurnFlow : public testing::Test {
protected:
    /// Opens a game of Ada's in which `turnsPlayed` turns have been played and saved, and then as many as it takes to
    /// reach a person.
    void OpenAgainst(const PlayerProfile& opponent, int turnsPlayed = 0) {
        Deal(opponent, turnsPlayed);
        player.Open(game);
    }

    void Deal(const PlayerProfile& opponent, int turnsPlayed) {
        game = player.CreateLocalGame({GamePlayer::Human("Ada"), opponent});
        // Goes on past the wanted number while a computer is on turn. If six turns are asked for
        // and the computer would play the seventh, that one is played as well.
        for (int turn = 0; turn < turnsPlayed || game->controlInfo().isAIOnTurn(); ++turn) {
            SimplePlay::PlayTurn(game->dependencies());
        }
        // Without this there would be no saved game for StateOnDisk to load, and no common
        // starting point for memory and disk.
        game->mechanism().SaveGame();
    }

    const GameStateController& state() const { return game->dependencies().gameStateController; }

    std::string StateInMemory() const {
        return AppDependencies::active().gameStateFormatter.SerializeGameStateToJson(*state().gameState()).ToString();
    }

    std::string StateOnDisk() const {
        return AppDependencies::active().localGamesStore.LoadGameWithId(game->id()).value().gameStateJson.ToString();
    }

    // Takes a pointer to the member that holds the window, so the windows of the active director
    // are looked up anew on each call. A game scene must be open.
    static std::size_t DepthOf(UIWindow* GameWindows::*window) {
        return (GameSceneDirector::active->windows().*window)->navigationController->navigationStack().size();
    }

    /// Taps these places in turn, one a frame, for as long as the scene is locked.
    void HammerWhileLocked(const std::vector<Vec2>& places) {
        // Without a lock the taps would be ordinary input and prove nothing, so the helper gives
        // up at once.
        ASSERT_TRUE(InteractionState::isInteractionForbidden());
        for (std::size_t tap = 0; InteractionState::isInteractionForbidden(); ++tap) {
            ASSERT_LT(tap, 2000U);
            app.PressAt(places[tap % places.size()]);
            // The lock may have opened during the press. Moving the pointer away before the
            // release keeps this last tap from working a control that has just become usable.
            if (!InteractionState::isInteractionForbidden()) {
                app.MovePointerTo({});
            }
            app.Release();
        }
        player.WaitUntilIdle();
    }

    // Positions rather than nodes, so they can still be tapped after the controls have moved or
    // gone. Tests collect them before the turn starts, while the board is at rest.
    static std::vector<Vec2> PlacesOfControls() {
        return {TestDevice::CenterOf(GameScreens::hudScreen()->endTurnButton),
                TestDevice::CenterOf(GameScreens::hudScreen()->resetTurnButton),
                TestDevice::CenterOf(GameScreens::MarketArtCardViewAtColumn(0)),
                TestDevice::CenterOf(GameScreens::gameplayScreen()->paintingPreview)};
    }

    /// As any of the signals that take the player out of a game does.
    void LeaveAndExpectNothingLeftBehind() {
        // Noted before leaving, as the checks below compare against them. The fixture's own
        // pointer keeps the game alive after its scene has gone.
        const std::string saved = StateOnDisk();
        const PlayerId playerOnTurn = state().playerOnTurn();
        GameSceneDirector::active->GoToMainMenuInteraction(MainMenuLocation::Default);
        app.WaitForScene("mainMenu");
        app.Settle();

        // Leaving writes nothing and passes the turn to nobody. A turn that was only half done
        // must be gone as well: it can't be ended, and no events of it remain.
        EXPECT_EQ(StateOnDisk(), saved);
        EXPECT_EQ(state().playerOnTurn(), playerOnTurn);
        EXPECT_FALSE(game->dependencies().actionPermissibilityCalculator.CanEndTurn(state().playerOnTurn()));
        EXPECT_TRUE(game->dependencies().gameEventRegistrar.events().empty());
        EXPECT_FALSE(InteractionState::isInteractionForbidden());
        EXPECT_FALSE(GameSceneDirector::active);
    }

    const PlayerProfile person = GamePlayer::Human("Bea");
    const PlayerProfile computer = GamePlayer::Computer("Bob");
    TestApp app;
    GamePlayer player{app};
    std::shared_ptr<LocalGame> game;
};

TEST_F(TurnFlow, ResetTurnPutsTheCardAndTokensBackAndOnlyEndTurnSaves) {
    OpenAgainst(person);
    const PlayerId first = state().playerOnTurn();
    const std::string before = StateInMemory();

    // A card from column 2 costs tokens, so the reset has more to give back than the card.
    player.TakeCard(/*column=*/2);
    player.ExpectScreenMatchesState();
    EXPECT_EQ(state().InspirationTokensForPlayer(first), 2);
    EXPECT_EQ(StateOnDisk(), before);

    app.Tap(GameScreens::hudScreen()->resetTurnButton);
    player.WaitUntilIdle();
    // Escape dismisses the question that the reset button asks, and the card must still be taken
    // afterwards. Only ResetTurn below goes through with it.
    app.PressKey(Key::Escape);
    player.WaitUntilIdle();
    EXPECT_TRUE(state().HasChosenArtCard(first));

    player.ResetTurn();
    EXPECT_EQ(StateInMemory(), before);
    player.ExpectScreenMatchesState();
    EXPECT_FALSE(app.CanTap(GameScreens::hudScreen()->endTurnButton));

    player.TakeCard(/*column=*/1);
    player.EndTurn();
    EXPECT_NE(player.presentedPlayer(), first);
    // The first moment at which the disk may follow: after TakeCard it still held the state from
    // before.
    EXPECT_EQ(StateOnDisk(), StateInMemory());
}

TEST_F(TurnFlow, ATurnEndsByItselfOnceTheBoxIsTickedWhateverIsTappedMeanwhile) {
    OpenAgainst(computer);
    const PlayerId ada = player.presentedPlayer();
    const auto places = PlacesOfControls();
    const auto cardsInDeck = state().cardsInDeck().size();

    player.OpenMarketCard(/*column=*/3);
    // Ticked while the card is open and before it is taken, so the setting already applies to this
    // very turn.
    app.Tap(GameScreens::expandedMarketCardScreen()->checkboxView);
    player.BeginTakingOpenCard();
    HammerWhileLocked(places);

    EXPECT_EQ(state().playerOnTurn(), ada);
    // Two cards have left the deck, one for Ada's turn and one for the computer's. A tap that
    // slipped through and started another turn would show up as a third.
    EXPECT_EQ(state().cardsInDeck().size(), cardsInDeck - 2);
    EXPECT_EQ(DepthOf(&GameWindows::flowWindow), 1U);
    EXPECT_EQ(StateOnDisk(), StateInMemory());
    player.ExpectScreenMatchesState();
}

TEST_F(TurnFlow, APaintingIsSavedAtOnceAndTapsDuringItsShowEndNoOtherTurn) {
    // Six turns give each of the two players three cards, just enough for a painting.
    OpenAgainst(person, /*turnsPlayed=*/6);
    const PlayerId painter = state().playerOnTurn();
    const auto places = PlacesOfControls();

    player.PreparePainting();
    player.BeginFinishingPainting();
    // Taken while the show is still running. The turn has already passed on and been saved, so
    // nothing that happens during the animation may change this text again.
    const std::string afterPainting = StateInMemory();
    EXPECT_NE(state().playerOnTurn(), painter);
    EXPECT_EQ(StateOnDisk(), afterPainting);

    // As a tap on End Turn would, had it slipped past the lock.
    GameSceneDirector::active->EndTurnTappedInteraction();
    HammerWhileLocked(places);
    EXPECT_EQ(StateInMemory(), afterPainting);
    EXPECT_EQ(player.presentedPlayer(), state().playerOnTurn());
    EXPECT_EQ(DepthOf(&GameWindows::flowWindow), 1U);
    EXPECT_EQ(DepthOf(&GameWindows::popupWindow), 1U);
    player.ExpectScreenMatchesState();
}

TEST_F(TurnFlow, EscapeAtAnyPaceLeavesOneMenuOrNone) {
    OpenAgainst(computer);
    for (const double gap : {0.02, 0.2, 0.31, 0.31, 0.35, 0.5, 0.31}) {
        app.PressKey(Key::Escape);
        app.RunFor(gap);
        // The window's first screen plus at most one menu. A third level would mean that a quick
        // second press had opened another menu on top.
        EXPECT_LE(DepthOf(&GameWindows::menuWindow), 2U);
    }
    player.WaitUntilIdle();
    // Whether a menu is open now depends on how many of the seven presses took effect, so both
    // outcomes are allowed and an open menu is closed.
    if (DepthOf(&GameWindows::menuWindow) == 2) {
        app.PressKey(Key::Escape);
        player.WaitUntilIdle();
    }
    EXPECT_EQ(DepthOf(&GameWindows::menuWindow), 1U);
    player.PlayTurn();
    player.ExpectScreenMatchesState();
}

TEST_F(TurnFlow, LeavingWhileTheComputerThinksLeavesItsTurnForLater) {
    OpenAgainst(computer);
    const PlayerId ada = player.presentedPlayer();
    player.TakeCard(/*column=*/0);
    app.Tap(GameScreens::hudScreen()->endTurnButton);
    // Leaving has to hit the time in which the computer is on turn but has not moved, and this
    // text marks it.
    ASSERT_TRUE(app.RunUntil([this] { return app.ShowsTextContaining("Waiting for"); }));
    ASSERT_TRUE(game->controlInfo().isAIOnTurn());

    LeaveAndExpectNothingLeftBehind();

    player.Open(game);
    // The save was made with the computer on turn. Opening the game again lets it play, and then
    // it is Ada's turn.
    EXPECT_EQ(state().playerOnTurn(), ada);
    player.ExpectScreenMatchesState();
}

TEST_F(TurnFlow, AWindowOfANewShapeIsLaidOutBetweenTwoComputerTurnsAndTheGameGoesOn) {
    // Four computers follow Ada, so several turns remain in which the new layout can take place.
    game = player.CreateLocalGame({GamePlayer::Human("Ada"), computer, computer, computer, computer});
    player.Open(game);
    player.TakeCard(/*column=*/0);
    app.Tap(GameScreens::hudScreen()->endTurnButton);
    ASSERT_TRUE(app.RunUntil([this] { return game->controlInfo().isAIOnTurn(); }));
    // Used only for comparison, never followed, because the screen it points to is replaced.
    const HudScreen* oldHud = GameScreens::hudScreen();
    app.display.ReportWindowSize({2000, 800});

    ASSERT_TRUE(app.RunUntil([oldHud] { return GameScreens::hudScreen() != oldHud; }));
    EXPECT_TRUE(game->controlInfo().isAIOnTurn()) << "the layout waited for the computers to finish";
    player.WaitUntilIdle();
    EXPECT_FALSE(game->controlInfo().isAIOnTurn());
    player.ExpectScreenMatchesState();
}

TEST_F(TurnFlow, BetweenTwoComputerTurnsTheBoardIsLaidOutAgainOnlyWhileNothingHoldsInput) {
    game = player.CreateLocalGame({GamePlayer::Human("Ada"), computer, computer, computer, computer});
    player.Open(game);
    player.TakeCard(/*column=*/0);
    app.Tap(GameScreens::hudScreen()->endTurnButton);
    ASSERT_TRUE(app.RunUntil([this] { return game->controlInfo().isAIOnTurn(); }));
    // Turns false once the screen is gone, which the checks below use to tell whether the board
    // has been built again.
    const Platform::Ref<HudScreen> oldHud = GameScreens::hudScreen();
    auto holding = std::make_unique<DisposeBag>();
    // The lock lasts as long as the bag. The computers play on regardless, but the new layout has
    // to wait until holding.reset() lets go.
    InteractionState::RegisterUninterruptableProcedure(*holding);
    app.display.ReportWindowSize({2000, 800});

    ASSERT_TRUE(app.RunUntil([this] { return !game->controlInfo().isAIOnTurn(); }));
    EXPECT_TRUE(oldHud) << "laid out while input was held";
    holding.reset();
    player.WaitUntilIdle();
    EXPECT_FALSE(oldHud);
    player.ExpectScreenMatchesState();
}

TEST_F(TurnFlow, AComputerThatCannotMoveLeadsBackToTheMenuAndTheLastSave) {
    Deal(computer, /*turnsPlayed=*/0);
    // Ada's turn is played and saved, so the save holds the computer on turn and a full market.
    SimplePlay::PlayTurn(game->dependencies());
    game->mechanism().SaveGame();
    for (int column = 0; column < GameConstants::numberOfCardsInMarket; ++column) {
        // Empties the market in memory only. The computer then finds nothing to take, while the
        // save can still be played.
        game->dependencies().gameStateController.RemoveArtCardFromMarket(PositionData::MarketArtCard(column, 0));
    }
    app.ExpectError("no option to choose from");

    player.BeginOpening(game);
    ASSERT_TRUE(app.RunUntil([] { return !GameSceneDirector::active; }));
    // Memory is back at the last save, so the removed cards are there again and the game can be
    // reopened.
    EXPECT_EQ(StateInMemory(), StateOnDisk());
    app.WaitForScene("mainMenu");
    app.Settle();
    EXPECT_FALSE(InteractionState::isInteractionForbidden());

    player.Open(game);
    EXPECT_FALSE(game->controlInfo().isAIOnTurn());
}

TEST_F(TurnFlow, LeavingBeforeATurnHasEndedByItselfTakesTheCardBack) {
    Deal(computer, /*turnsPlayed=*/0);
    AppDependencies::active().settingsStore.SaveAutoEndTurn(true);
    player.Open(game);
    player.OpenMarketCard(/*column=*/4);
    player.BeginTakingOpenCard();
    // Long enough for the card to be on its way, but short of the moment at which the turn ends by
    // itself.
    app.RunFor(0.8);

    LeaveAndExpectNothingLeftBehind();
    EXPECT_EQ(StateInMemory(), StateOnDisk());
}

TEST_F(TurnFlow, LeavingDuringADragLocksNothing) {
    OpenAgainst(person, /*turnsPlayed=*/6);
    player.OpenPaintingCreator();
    const PaintingCreatorScreen* creator = GameScreens::paintingCreatorScreen();
    app.PressAt(TestDevice::CenterOf(creator->inventorySlotViews[0]));
    app.MovePointerTo(TestDevice::CenterOf(creator->paintingSlotViews()[0]), /*frameCount=*/6);
    // The drag itself holds the lock, and the pointer is still down when the scene is left. It is
    // released only after the menu has appeared.
    ASSERT_TRUE(InteractionState::isInteractionForbidden());

    LeaveAndExpectNothingLeftBehind();
    app.Release();
}

TEST_F(TurnFlow, LeavingDuringAFinishedPaintingKeepsIt) {
    OpenAgainst(computer, /*turnsPlayed=*/6);
    player.PreparePainting();
    player.BeginFinishingPainting();
    // The painting was saved when it was finished, so the save that the helper notes already
    // contains it, and leaving in the middle of the show must not take it back.
    app.RunFor(1);

    LeaveAndExpectNothingLeftBehind();
    EXPECT_EQ(state().CompletedPaintingsForPlayer(game->info().gameOwner).size(), 1U);
}

TEST_F(TurnFlow, TheResultCountsOnceEvenIfTheAppIsClosedDuringTheLastAnimation) {
    app.GoOnline();
    // Three paintings take 3 x 4 = 12 turns, so two players need 24. After 23 the second player
    // holds three cards and lacks only the last painting.
    OpenAgainst(person, /*turnsPlayed=*/23);
    player.PreparePainting();
    player.BeginFinishingPainting();
    app.RunFor(0.5);

    // Empties the fixture's pointer, so the test keeps no hold on the old game while the app
    // starts again. The id is enough to find it.
    const std::string gameId = std::exchange(game, nullptr)->id();
    app.Relaunch();
    player.Open(AppDependencies::active().gameRepository.GameWithId(gameId));
    player.ContinueToFinalScores();
    app.Tap(GameScreens::finalScoringScreen()->toMainMenuButton);
    app.WaitForScene("mainMenu");

    const UserStateController& user = AppDependencies::active().server.userStateController;
    // Finished before the restart and shown again after it, the game must still be listed and
    // counted once.
    EXPECT_EQ(user.recentLocalGameIdsForActiveProfile(), std::vector{gameId});
    EXPECT_EQ(user.localProgressForActiveProfile().numberOfFinishedGames, 1);
    EXPECT_FALSE(AppDependencies::active().gameRepository.LocalGameExists(gameId));
}

} // namespace
