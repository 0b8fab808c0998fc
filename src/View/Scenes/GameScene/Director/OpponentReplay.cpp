/*
 * Plays another player's finished turn as a chain of animations. The events come from the caller
 * or are rebuilt from the state by `CalculateEventsToAnimate`. `AnimateOpponentMoves` queues a
 * pause, then either the painting or the taken card, and last a callback that releases the flow
 * and reports back. As the state is already past the turn, the steps for a taken card work on the
 * market views still on the board.
 */
#include "View/Scenes/GameScene/Director/OpponentReplay.h"

#include "GameModel/Gameplay/Calculators/MarketCalculator.h"
#include "View/Scenes/GameScene/Controllers/CardAnimator.h"
#include "View/Scenes/GameScene/Controllers/ResourceAnimator.h"
#include "View/Scenes/GameScene/Director/GameFlow.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketArtCardView.h"
#include "View/Scenes/GameScene/OpponentCreatePaintingAnimation/OpponentCreatePaintingAnimationPresenter.h"
#include "View/Scenes/GameScene/OpponentCreatePaintingAnimation/OpponentCreatePaintingAnimationScreen.h"

namespace {

constexpr float pauseBeforeReplay = 0.7f;

MarketArtCardView* ColumnAt(const PositionData& position) {
    return GameScreens::MarketArtCardViewAtColumn(position.columnIndex.value());
}

/// What the first event of one kind carries, or null. A turn has at most one of each.
template <class Data>
const Data* FindData(const std::vector<GameEvent>& events, const Data* (GameEvent::*dataOf)() const) {
    // The member function serves twice: as the test, where a non-null pointer counts as a match,
    // and to fetch the data. The result points into `events` and is valid only as long as that
    // vector is.
    const auto event = std::ranges::find_if(events, dataOf);
    return event == events.end() ? nullptr : std::invoke(dataOf, *event);
}

} // namespace

OpponentReplay::OpponentReplay(GameFlow& flow) : flow_(flow), chain_(flow) {
    replaying_.AddTo(flow);
}

// Each part is added only if the state remembers it. A player with neither a card nor a painting
// gets an empty list, and the replay is then just the 0.7 second pause and the callback.
std::vector<GameEvent> OpponentReplay::CalculateEventsToAnimate(const GameDependencies& rules,
                                                                const PlayerId& playerId) {
    const GameStateController& state = rules.gameStateController;
    std::vector<GameEvent> events;
    if (const auto chosen = state.ChosenArtCardForPlayer(playerId)) {
        const PositionData& position = chosen->positionData;
        events.push_back(GameEvent::ArtCardTaken(chosen->item, position, playerId));
        // Added even when there was nothing to pay: the list of slots is then empty, and
        // `EnqueueTake` loops zero times.
        events.push_back(GameEvent::InspirationTokensExpended(
            MarketCalculator::MarketSlotsToPutInspirationTokens(position), playerId));
        if (const auto collected = state.TakenInspirationTokensForPlayer(playerId)) {
            events.push_back(GameEvent::InspirationTokensGained(*collected, position, playerId));
        }
    }
    if (state.HasMadeAPainting(playerId)) {
        // `value()` throws on an empty index, so the background is asked for only once a painting
        // is known to exist.
        events.push_back(GameEvent::PaintingCompleted(
            state.CardsForCompletedPaintingForPlayer(playerId),
            state.BackgroundIndexForCompletedPaintingForPlayer(playerId).value(), playerId));
    }
    return events;
}

void OpponentReplay::AnimateOpponentMoves(const std::vector<GameEvent>& events, const PlayerId& playerId,
                                          std::function<void()> onComplete) {
    // Held until the last callback of the chain, so merges that arrive during the replay wait for
    // it.
    flow_.HoldWhile(replaying_);
    chain_.Enqueue(Sequence(flow_).AppendInterval(pauseBeforeReplay));
    // A painting takes precedence: with one among the events, a taken card is not animated.
    if (const auto* painting = FindData(events, &GameEvent::paintingCompletedData)) {
        EnqueuePainting(*painting, playerId);
    } else {
        EnqueueTake(events, playerId);
    }
    chain_.EnqueueCallback([this, onComplete = std::move(onComplete)] {
        // Released before `onComplete`, which may move the game on and should not find the flow
        // still held by this replay.
        replaying_.Clear();
        onComplete();
    });
}

// The screen comes in during the pause, and closes itself when its animation ends.
void OpponentReplay::EnqueuePainting(const PaintingCompletedData& painting, const PlayerId& playerId) const {
    const PaintingState completed{painting.artCards, /*isCompleted=*/true, painting.backgroundIndex};
    auto* screen = flow_.screens.CreateOpponentCreatePaintingScreen(completed, playerId);
    flow_.navigator.flowStack().PushScreen(screen);
    chain_.Enqueue(screen->presenter->CompletePaintingAnimation());
}

// The order is that of the move: pay for the skipped cards, collect the tokens on the chosen card,
// then take the card.
void OpponentReplay::EnqueueTake(const std::vector<GameEvent>& events, const PlayerId& playerId) const {
    if (const auto* payment = FindData(events, &GameEvent::inspirationTokenExpendedData)) {
        for (const PositionData& skipped : payment->toArtCards) {
            chain_.Enqueue(ResourceAnimator::AIPlaceInspirationTokenOnCard(ColumnAt(skipped)->inspirationTokenView));
        }
    }
    if (const auto* gain = FindData(events, &GameEvent::inspirationTokenGainedData)) {
        // The column's view is looked up only when the chain gets here, after the payments have
        // played. Position and player are captured by value, because `events` may no longer exist
        // by then.
        chain_.EnqueueWithDeferredCreation([position = gain->fromArtCard, playerId] {
            return ResourceAnimator::AICollectInspirationTokens(ColumnAt(position)->inspirationTokenView, playerId);
        });
    }
    // Comes last, because the tokens collected in the step before lie on this card.
    if (const auto* take = FindData(events, &GameEvent::artCardTakenData)) {
        chain_.EnqueueWithDeferredCreation([position = take->positionData, playerId] {
            return CardAnimator::AITakeCardFromMarket(ColumnAt(position), playerId);
        });
    }
}
