/*
 * Moves the game on from a finished move to the next turn. It closes the gap in the market, shows
 * who is on turn and, if this user controls the next player, switches the board to that player and
 * updates the options. Only when this sequence has completed is the turn announced, control passed
 * to a computer player if needed, and the tutorial told. The game state is already up to date on
 * entry; what happens here brings the view in line with it.
 */
#include "View/Scenes/GameScene/Director/TurnAdvance.h"

#include "View/Scenes/GameScene/Controllers/CardAnimator.h"
#include "View/Scenes/GameScene/Director/GameFlow.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayPresenter.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketArtCardView.h"
#include "View/Scenes/GameScene/Hud/HudPresenter.h"
#include "View/Scenes/GameScene/Tutorial/TutorialManager.h"

namespace {

constexpr int lastColumn = GameConstants::numberOfCardsInMarket - 1;
constexpr float secondsBetweenSlides = 0.2f;

Vec2 PlaceOfColumn(int column) {
    return GameScreens::MarketArtCardViewAtColumn(column)->node().worldPosition();
}

/// The card to the right of the gap moves first.
Sequence SlideMarketCards(Owner owner, int gapColumn) {
    // Each card right of the gap moves one column to the left. With a gap at column 2 and a last
    // column of 4, card 3 goes to place 2 and then card 4 to place 3. A gap in the last column
    // gives no slides. The places are read now, before any card has moved.
    std::vector<Tween> slides;
    for (int column = gapColumn; column < lastColumn; ++column) {
        slides.push_back(
            CardAnimator::SlideMarketCard(GameScreens::MarketArtCardViewAtColumn(column + 1), PlaceOfColumn(column)));
    }
    return SequenceBuilder::StackTweens(owner, slides, secondsBetweenSlides);
}

// The new card flies from the deck to the last column, the one that is free after the slides.
Sequence DrawMarketCard(const ArtCardEntity* card) {
    return CardAnimator::DrawMarketCard(GameScreens::MarketArtCardViewAtColumn(lastColumn), card,
                                        GameScreens::deckImage()->node().worldPosition(), PlaceOfColumn(lastColumn));
}

} // namespace

void TurnAdvance::MoveProgressForward(const std::optional<PlayerId>& playerFinishedMove) {
    // A merge that waits has overtaken this turn, and comes back here with the state as it is now.
    if (flow_.isStopped() || flow_.onlineMerges.hasWaitingMerge()) {
        return;
    }
    // Checked before anything is animated, so a finished game goes to its ending without a market
    // refill or a change of player.
    if (flow_.state.hasGameEnded()) {
        flow_.ending.Finish();
        return;
    }

    // The timer display stands still during the animation, and ShowPlayerOnTurn starts it again.
    flow_.board.hud().SetHudButtonsEnabled(false);
    flow_.board.hud().SetTimerUpdatesEnabled(false);
    flow_.board.UpdateWaitingMode();
    // A computer player gets control only after the animation, so its move does not run into the
    // market or the board still changing.
    AnimateProgressAdvanced(playerFinishedMove).OnComplete([this] {
        flow_.board.AnnouncePlayerOnTurn();
        flow_.computerTurns.PassControlToAIIfNeeded();
        TutorialManager::TurnEnded();
    });
}

Sequence TurnAdvance::AnimateProgressAdvanced(const std::optional<PlayerId>& playerFinishedMove) {
    const Sequence progress = flow_.CreateHoldingSequence();
    if (playerFinishedMove) {
        progress.Append(ReplenishMarket(*playerFinishedMove));
    }
    // Has to follow the refill: it refreshes the market instantly, which would show the new cards
    // before they have slid into place.
    progress.AppendCallback([this] { ShowPlayerOnTurn(); });

    // The board stays with the last person who played while a computer or an online opponent moves.
    const PlayerId next = flow_.state.playerOnTurn();
    if (flow_.controlInfo.IsPlayerControlledByThisUser(next)) {
        if (next != GameFlow::presentedPlayer()) {
            progress.Append(SwitchBoardTo(next));
        }
        // Appended after the switch, so that the presented player is already the next one when the
        // options are updated.
        progress.AppendCallback([this] { flow_.board.UpdateOptionsOfPresentedPlayer(); });
    }
    return progress;
}

Sequence TurnAdvance::ReplenishMarket(const PlayerId& previousPlayer) {
    const Sequence replenish(flow_);
    // Without a chosen card there is no gap, and the sequence stays empty. The state already holds
    // the refilled row, so its last entry is the card to draw, while the taken card still knows
    // the column it came from.
    if (const auto taken = flow_.state.ChosenArtCardForPlayer(previousPlayer)) {
        replenish.Append(SlideMarketCards(flow_, taken->positionData.columnIndex.value()))
            .Append(DrawMarketCard(flow_.state.ArtCardsInMarketRow(0).at(lastColumn)));
    }
    return replenish;
}

Sequence TurnAdvance::SwitchBoardTo(const PlayerId& player) {
    GameplayScreen* board = GameScreens::gameplayScreen();
    // The new player's state is put in place at once between the two movements, while the
    // inventory is hidden, so the change itself is not seen. The callback runs later and therefore
    // captures a copy of the player, not the reference.
    return Sequence(flow_)
        .AppendCallback([] { AudioController::PlayEffect(BundleAssets::Sound::Game::inventoryOut); })
        .Append(board->HideInventory())
        .AppendCallback([this, player] {
            flow_.board.gameplay().DisplayPlayerState(player).Complete();
            AudioController::PlayEffect(BundleAssets::Sound::Game::inventoryIn);
        })
        .Append(board->ShowInventory());
}

void TurnAdvance::ShowPlayerOnTurn() {
    flow_.board.InstantRefreshMarket();
    HudPresenter& hud = flow_.board.hud();
    hud.UpdatePlayerOnTurn();
    hud.SetTimerUpdatesEnabled(true);
    hud.UpdateAbandonedPlayers();
}
