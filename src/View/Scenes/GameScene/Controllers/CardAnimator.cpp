/*
 * Builds the sequences that move cards and tokens between the market, the inventory, the enlarged
 * card's screens and the board. A flight usually hides the real view and moves a pooled copy,
 * which is released when the flight is over. Copies are taken and end points measured when a
 * function is called, while much of the showing and hiding waits for the sequence to run, so the
 * views must be laid out before the call. Clones made for the market row outlast their sequences
 * and stay until `ReleaseMarketCardClones`.
 */
#include "View/Scenes/GameScene/Controllers/CardAnimator.h"

#include "View/Scenes/GameScene/Controllers/AnimationHelper.h"
#include "View/Scenes/GameScene/Controllers/PooledCopies.h"
#include "View/Scenes/GameScene/Controllers/SoundCue.h"
#include "View/Scenes/GameScene/ExpandedInventoryCard/ExpandedInventoryCardScreen.h"
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/CardSlotView.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketArtCardView.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/Hud/PlayerInfoView.h"

namespace CardAnimator {
namespace {

namespace Sound = BundleAssets::Sound;

constexpr float moveDuration = 0.3f;

/// Replaces the view with a copy that flies to a point, also while the view's screen fades. The view stays hidden.
template <class View>
Sequence FlyCopy(View* view, AnyNode parent, Vec2 endPosition, float endScale) {
    // Taken and placed at the call, but swapped with the view only when the sequence gets there,
    // so a delayed flight leaves the view showing until then.
    View* copy = view->TakeDuplicateFromPool();
    PlaceOver(copy, view, parent);

    const Sequence sequence(view);
    // Tied to this flight alone, not to a longer sequence that a caller builds around it.
    ReleaseWhenOver(sequence, copy);
    return sequence
        .AppendCallback([view, copy] {
            copy->varnelGroup->ignoresParentGroups = true;
            copy->SetActive(true);
            view->SetActive(false);
        })
        .Append(ViewAnimator::Fly(copy, endPosition, endScale, moveDuration));
}

/// Both views show the same card, so one copy does: a cross-fade of two would turn it pale half-way.
Sequence MoveCardBetween(ArtCardView* from, ArtCardView* to, AnyNode parent) {
    // The scale, like the end position below, is measured now. If `to` moves or changes size
    // later, the flight does not follow it.
    const float endScale = ScaleToMatch(from, to, parent);
    // The destination is hidden for the flight, or the card would show there and in the air at
    // once. It appears when the copy has arrived.
    return Sequence(to)
        .AppendCallback([to] { to->SetActive(false); })
        .Append(FlyCopy(from, parent, to->node().worldPosition(), endScale))
        .AppendCallback([to] { to->SetActive(true); });
}

/// The enlarged badge has a sign that the small one lacks, so one fades into the other.
Sequence MoveTokensBetween(InspirationTokenView* from, InspirationTokenView* to, AnyNode parent) {
    InspirationTokenView* fromCopy = from->TakeDuplicateFromPool();
    InspirationTokenView* toCopy = to->TakeDuplicateFromPool();
    const Sequence sequence = ViewAnimator::CrossMove(from, to, fromCopy, toCopy, parent, moveDuration,
                                                      /*hideSourceView=*/true, /*hideDestinationView=*/true);
    ReleaseWhenOver(sequence, fromCopy, toCopy);
    return sequence;
}

/// A hidden copy of the column, for `ReleaseMarketCardClones` to find.
MarketArtCardView* TakeMarketCardClone(const MarketArtCardView* column) {
    MarketArtCardView* clone = column->TakeDuplicateFromPool();
    // Put directly under the board's view, because `ReleaseMarketCardClones` looks only at that
    // node's children.
    PlaceOver(clone, column, GameScreens::gameplayScreen()->view);
    return clone;
}

/// A sequence that ends as soon as `view` goes back to the pool.
Sequence SequenceTargeting(UIView* view) {
    const Sequence sequence(view);
    // Ending a view's tweens does not stop a sequence around them, so the sequence itself has to
    // target the view.
    sequence.SetTarget(view);
    return sequence;
}

} // namespace

Sequence PopOut(AnyNode node, bool playSound, float overshoot) {
    const Sequence sequence(node);
    if (playSound) {
        // Played from within the sequence, so that a delayed animation delays its sound too.
        sequence.AppendCallback(SoundCue(Sound::whooshInLightAndFast, /*randomizePitch=*/true));
    }
    return sequence.Append(TweenLibrary::PopOut(node, moveDuration, overshoot));
}

Sequence SinkIn(AnyNode node, bool playSound) {
    const Sequence sequence(node);
    if (playSound) {
        sequence.AppendCallback(SoundCue(Sound::whooshOutLightAndFast, /*randomizePitch=*/true));
    }
    return sequence.Append(TweenLibrary::SinkIn(node, moveDuration, /*overshoot=*/4));
}

Sequence RaiseCardFromInventory(InventoryArtCardView* cardView) {
    // The screen must already hold its enlarged card, laid out, because the flight's end point and
    // scale are read from it here.
    const auto* screen = GameScreens::expandedInventoryCardScreen();
    return Sequence(screen->view)
        .AppendCallback(SoundCue(Sound::whooshInLightAndFast))
        .Append(MoveCardBetween(cardView->artCardView, &*screen->cardView, screen->view));
}

Sequence ReturnExpandedCardToInventory() {
    const auto* screen = GameScreens::expandedInventoryCardScreen();
    ArtCardView* enlargedCard = &*screen->cardView;

    const Sequence sequence(screen->view);
    sequence.AppendCallback(SoundCue(Sound::whooshOutLightAndFast));
    // Without a card in the inventory to fly back to, there is only the sound, and then the
    // release of the enlarged card.
    if (screen->inventoryCardView) {
        sequence.Append(MoveCardBetween(enlargedCard, screen->inventoryCardView->artCardView, screen->view));
    }
    // The enlarged card is released as well as the copy that flew in its place.
    ReleaseWhenOver(sequence, enlargedCard);
    return sequence;
}

Sequence RaiseCardFromMarket(MarketArtCardView* marketCardView) {
    const auto* screen = GameScreens::expandedMarketCardScreen();

    const Sequence sequence(screen->view);
    sequence.AppendCallback(SoundCue(Sound::whooshInLightAndFast))
        .Append(MoveCardBetween(marketCardView->artCardView, &*screen->cardView, screen->view));
    // Joined rather than appended, so that the tokens fly along with the card and not after it.
    if (InspirationTokenView* tokens = marketCardView->inspirationTokenView; tokens->hasTokens()) {
        sequence.Join(MoveTokensBetween(tokens, &*screen->inspirationTokenToCollect, screen->view));
    }
    return sequence;
}

Sequence ReturnExpandedCardToMarket() {
    const auto* screen = GameScreens::expandedMarketCardScreen();
    const MarketArtCardView& column = *screen->marketCardView;
    ArtCardView* enlargedCard = &*screen->cardView;
    InspirationTokenView* enlargedTokens = &*screen->inspirationTokenToCollect;

    const Sequence sequence(screen->view);
    sequence.AppendCallback(SoundCue(Sound::whooshOutLightAndFast))
        .Append(MoveCardBetween(enlargedCard, column.artCardView, screen->view));
    // The column decides whether tokens fly, but the enlarged token view is released below in
    // either case.
    if (column.inspirationTokenView->hasTokens()) {
        sequence.Join(MoveTokensBetween(enlargedTokens, column.inspirationTokenView, screen->view));
    }
    ReleaseWhenOver(sequence, enlargedCard, enlargedTokens);
    return sequence;
}

Sequence SendExpandedMarketCardToInventory(Vec2 endPosition) {
    const auto* screen = GameScreens::expandedMarketCardScreen();
    const GameplayScreen* board = GameScreens::gameplayScreen();

    const MarketArtCardView& column = *screen->marketCardView;
    // `RaiseCardFromMarket` left this card hidden. It is shown again at the call, not from within
    // the sequence, and made unresponsive.
    column.artCardView->SetActive(true);
    column.artCardView->SetIsInteractable(false);
    column.inspirationTokenView->varnelGroup->alpha = 1;

    // A cell 60 high and an enlarged card 300 high give 0.2. The tokens take the same factor and
    // so keep their proportion to the card.
    const float endScale = board->inventoryView->inventoryCellSize().y / screen->cardView->height();
    const Sequence sequence(board->view);
    sequence.Append(FlyCopy(&*screen->cardView, screen->view, endPosition, endScale));
    if (screen->inspirationTokenToCollect->hasTokens()) {
        sequence.Join(FlyCopy(&*screen->inspirationTokenToCollect, screen->view, endPosition, endScale));
    }
    // At 0.9 * 0.3 = 0.27 seconds, just before the card lands at 0.3.
    return sequence.InsertCallback(0.9f * moveDuration, SoundCue(Sound::Game::attachToSlot));
}

Sequence MoveCards(const std::vector<DraggableArtCardView*>& cardViews, const std::vector<CardSlotView*>& targetSlots,
                   float spacing) {
    std::vector<Tween> moves;
    // Each card needs a slot at its own index, as `at` throws on a shorter list. Slot 0 is read
    // below even when there are no cards, so the slots must never be empty.
    for (std::size_t index = 0; index < cardViews.size(); ++index) {
        moves.push_back(cardViews[index]->MoveTo(targetSlots.at(index)->node().worldPosition(), moveDuration));
    }
    return SequenceBuilder::StackTweens(targetSlots.at(0), moves, spacing);
}

Sequence MoveCard(DraggableArtCardView* cardView, CardSlotView* targetSlot) {
    return MoveCards({cardView}, {targetSlot}, 0);
}

Sequence ScaleCard(DraggableArtCardView* cardView, float scale) {
    return Sequence(cardView).Append(Tweens::Scale(cardView, scale, 0.2f).SetEase(Ease::OutBack));
}

Sequence MoveCardToSlot(DraggableArtCardView* cardView, CardSlotView* targetSlot, AnyNode cardParent, float scale) {
    DraggableArtCardView* copy = cardView->TakeDuplicateFromPool();
    SetUIParent(copy, cardParent);
    // The flight starts from the slot that the card belongs to, wherever the card's own view is
    // now. The card must therefore have a parent slot.
    copy->node().SetWorldPosition(cardView->parentSlot->node().worldPosition());
    copy->SetActive(true);

    const Sequence sequence(targetSlot);
    ReleaseWhenOver(sequence, copy);
    return sequence.Append(MoveCard(copy, targetSlot)).Join(ScaleCard(copy, scale)).AppendCallback([targetSlot] {
        // Looked up on landing rather than at the call, since the slot's card may have changed or
        // gone in the meantime.
        if (DraggableArtCardView* landed = targetSlot->cardView) {
            landed->varnelGroup->alpha = 1;
            landed->interactable = true;
        }
    });
}

Sequence SlideMarketCard(MarketArtCardView* marketCardView, Vec2 targetPosition) {
    MarketArtCardView* clone = TakeMarketCardClone(marketCardView);
    return SequenceTargeting(clone)
        .AppendCallback([clone, column = Ref(marketCardView)] {
            // Cards are see-through: the two must never show together.
            column->SetActive(false);
            clone->SetActive(true);
        })
        .AppendCallback(SoundCue(Sound::whooshInLightAndFast))
        .Append(Tweens::MoveWorld(clone, targetPosition, moveDuration));
}

Sequence DrawMarketCard(MarketArtCardView* slotView, const ArtCardEntity* card, Vec2 startPosition,
                        Vec2 targetPosition) {
    MarketArtCardView* clone = TakeMarketCardClone(slotView);
    // Replaces what the clone took over from the slot with the drawn card, without tokens.
    clone->SetUp(card, /*inspirationTokens=*/0);
    clone->SetActive(false);
    clone->node().SetWorldPosition(startPosition);
    // The move takes 0.5 seconds and the joined pop-out 0.3, so the card travels the last 0.2 at
    // its full size.
    return SequenceTargeting(clone)
        .Append(Tweens::MoveWorld(clone, targetPosition, 0.5f))
        .Join(PopOut(clone, /*playSound=*/true, /*overshoot=*/2));
}

void ReleaseMarketCardClones() {
    // The row's own columns lie deeper in the board.
    std::vector<MarketArtCardView*> clones;
    // Gathered first and released after the loop, because a release may change the list of
    // children that is being walked.
    for (const auto& child : GameScreens::gameplayScreen()->view->node().children()) {
        if (auto* clone = child->GetComponent<MarketArtCardView>()) {
            clones.push_back(clone);
        }
    }
    std::ranges::for_each(clones, &MarketArtCardView::Release);
}

Sequence AITakeCardFromMarket(MarketArtCardView* marketCardView, const PlayerId& playerId) {
    // The landing sound below comes at 0.9 * 0.5 = 0.45 seconds.
    constexpr float flightDuration = 0.5f;
    const HudScreen* hud = GameScreens::hudScreen();
    ArtCardView* card = marketCardView->artCardView;
    ArtCardView* copy = card->TakeDuplicateFromPool();
    AnimationHelper::PrepareDuplicateForAnimation(copy, card, hud->view);
    // The copy already covers the card, so the fade happens beneath it. It is started by the call
    // itself and is not part of the returned sequence.
    card->Fade(/*fadeIn=*/false);

    const Sequence sequence(hud->view);
    ReleaseWhenOver(sequence, copy);
    // The copy is hidden on impact and goes back to the pool only when the whole sequence is over.
    return sequence.AppendCallback(SoundCue(Sound::whooshOutLightAndFast))
        .Append(ViewAnimator::Collect(copy, hud->PlayerInfoCardViewForPlayer(playerId), flightDuration, std::nullopt,
                                      Ease::OutQuad, /*onImpact=*/[copy] { copy->SetActive(false); }))
        .InsertCallback(0.9f * flightDuration, SoundCue(Sound::Game::attachToSlot));
}

} // namespace CardAnimator
