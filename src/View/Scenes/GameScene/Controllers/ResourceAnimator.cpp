/*
 * Builds token flights in which pooled copies travel and the badges at both ends only change their
 * counts. A flight takes a hidden copy, lays it over the source and shows it on departure, when
 * the source loses one; on landing the destination gains one. Copies are taken while the sequence
 * is being built, and their release is bound to the flight. Flights are grouped into batches, one
 * for each event or emptied market badge. For a computer's placement there is no copy, just the
 * badge changing.
 */
#include "View/Scenes/GameScene/Controllers/ResourceAnimator.h"

#include "GameModel/Domain/Events/GameEvent.h"
#include "KorvelUtilities/Base/System/Random.h"
#include "View/Scenes/GameScene/Controllers/PooledCopies.h"
#include "View/Scenes/GameScene/Controllers/SoundCue.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryCollectionViewCell.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketArtCardView.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/Hud/PlayerInfoView.h"

namespace ResourceAnimator {
namespace {

namespace Sound = BundleAssets::Sound::Game;

// Seconds between the starts of neighbouring flights in a batch: three tokens leave at 0, 0.2 and
// 0.4 s after the batch begins.
constexpr float delayBetweenResources = 0.2f;

Sequence Punch(InspirationTokenView* badge) {
    return TweenLibrary::PunchScale(badge, 0.2f, 0.3f);
}

/// A hidden token without a count, lying on the badge.
InspirationTokenView* TakeLooseToken(const InspirationTokenView* badge, AnyNode parent) {
    InspirationTokenView* token = InspirationTokenView::TakeFromPool();
    token->ShowScore(false);
    PlaceOver(token, badge, parent);
    return token;
}

/// Lets the flights set off one by one, after a moment's hesitation.
void AddBatch(const Sequence& sequence, const std::vector<Tween>& flights) {
    // Insert counts from the start of the sequence, so the batches of several events run side by
    // side instead of queueing; the random delay keeps them from starting in step.
    const auto hesitation = 0.3f * static_cast<float>(KorvelUtilities::Base::Random::FromDevice().NextDouble());
    sequence.Insert(hesitation,
                    SequenceBuilder::StackTweens(GameScreens::gameplayScreen()->view, flights, delayBetweenResources));
}

/// One token from a card's badge, which disappears with its last.
Sequence CollectToken(InspirationTokenView* source, InspirationTokenView* destination, AnyNode parent) {
    InspirationTokenView* token = TakeLooseToken(source, parent);

    // The release is registered on this inner flight, so the copy goes back to the pool whether
    // the flight completes, is killed or loses the destination that owns it. The sound and the
    // punch that follow don't need the copy.
    const Sequence flight(destination);
    ReleaseWhenOver(flight, token);
    flight.AppendCallback(SoundCue(Sound::tokenPop))
        .AppendCallback([token, source = Ref(source)] {
            // All copies of a batch already lie over the badge, so each stays hidden until its own
            // departure. The source doesn't own this animation and may be gone by now, hence the
            // Ref and the test. A badge with 2 tokens drops to 1 and stays; the next departure
            // takes it to 0 and hides it.
            token->SetActive(true);
            if (source && source->hasTokens()) {
                source->RemoveTokens(1);
                source->SetActive(source->hasTokens());
            }
        })
        .Append(ViewAnimator::FlyToTarget(token, destination, 0.3f, ScaleToMatch(token, destination, parent),
                                          Ease::InCubic));

    return Sequence(destination)
        .Append(flight)
        .AppendCallback(SoundCue(Sound::tokenStashImpact))
        .AppendCallback([destination] { destination->AddTokens(1); })
        .Append(Punch(destination));
}

std::vector<Tween> CollectTokens(int amount, InspirationTokenView* source, InspirationTokenView* destination,
                                 AnyNode parent) {
    std::vector<Tween> flights;
    // Every copy leaves the pool here, before the first flight starts. An amount of zero gives no
    // flights.
    for (int count = 0; count < amount; ++count) {
        flights.push_back(CollectToken(source, destination, parent));
    }
    return flights;
}

void AddTokenTo(InspirationTokenView* marketBadge) {
    marketBadge->AddTokens(1);
    marketBadge->SetActive(true);
}

/// One token from the hand's counter onto a market card.
Sequence PlaceToken(const PositionData& marketPosition) {
    const GameplayScreen* board = GameScreens::gameplayScreen();
    InspirationTokenView* counter = board->inventoryView->inspirationTokenView;
    // The position must have a column, as value() throws without one.
    InspirationTokenView* badge =
        GameScreens::MarketArtCardViewAtColumn(marketPosition.columnIndex.value())->inspirationTokenView;

    InspirationTokenView* token = TakeLooseToken(counter, board->view);
    // This overrides the scale that TakeLooseToken set, but keeps the position: at scale zero the
    // token can be active from the start and still not be seen before its turn.
    token->node().SetScale(0);
    token->SetActive(true);

    const Sequence flight(board->view);
    ReleaseWhenOver(flight, token);
    // The landing point and final scale are read now, not at departure, so the market card must
    // already be where it will be when the token lands. Growth takes 0.3 s of the 0.4 s move, so
    // the token has its full size for the last 0.1 s.
    flight.AppendCallback(SoundCue(Sound::tokenPop))
        .AppendCallback([counter] { counter->RemoveTokens(1); })
        .Append(Tweens::MoveWorld(token, badge->node().worldPosition(), 0.4f).SetEase(Ease::InCubic))
        .Join(Tweens::Scale(token, ScaleToMatch(token, badge, board->view), 0.3f));

    const Sequence sequence(badge);
    sequence.Append(flight).AppendCallback([badge] { AddTokenTo(badge); });
    // The badge is asked while the sequence is being built, before AddTokenTo has run: one that is
    // empty at this point just appears with its token, one that has some is punched.
    return badge->hasTokens() ? sequence.Append(Punch(badge)) : sequence;
}

} // namespace

Sequence CollectInspirationTokens(const std::vector<GameEvent>& tokenGainedEvents) {
    const GameplayScreen* board = GameScreens::gameplayScreen();
    const InventoryView* inventory = board->inventoryView;

    const Sequence sequence(board->view);
    for (const GameEvent& event : tokenGainedEvents) {
        // The flights start from the last card in the hand, so the taken card must have been added
        // there before this call.
        const InventoryArtCardView* takenCard = inventory->cardCollectionView->LastItemInCollection()->cardView;
        AddBatch(sequence, CollectTokens(event.inspirationTokenGainedData()->amount, takenCard->inspirationTokenView,
                                         inventory->inspirationTokenView, board->view));
    }
    return sequence;
}

Sequence PlaceInspirationTokens(const std::vector<GameEvent>& tokenExpendedEvents) {
    const Sequence sequence(GameScreens::gameplayScreen()->view);
    for (const GameEvent& event : tokenExpendedEvents) {
        std::vector<Tween> flights;
        for (const PositionData& position : event.inspirationTokenExpendedData()->toArtCards) {
            flights.push_back(PlaceToken(position));
        }
        AddBatch(sequence, flights);
    }
    return sequence;
}

Sequence AICollectInspirationTokens(InspirationTokenView* marketBadge, const PlayerId& playerId) {
    const HudScreen* hud = GameScreens::hudScreen();
    InspirationTokenView* chipBadge = hud->PlayerInfoCardViewForPlayer(playerId)->inspirationTokenView;

    const Sequence sequence(hud->view);
    // The number is read once, at this call: a badge showing 3 sends three tokens, and one without
    // a number sends none. It must therefore still show its tokens when this is called.
    AddBatch(sequence, CollectTokens(marketBadge->number().value_or(0), marketBadge, chipBadge, hud->view));
    return sequence;
}

Sequence AIPlaceInspirationTokenOnCard(InspirationTokenView* marketBadge) {
    return Sequence(marketBadge)
        .AppendCallback(SoundCue(Sound::tokenStashImpact))
        .AppendCallback([marketBadge] { AddTokenTo(marketBadge); })
        .Append(Punch(marketBadge));
}

} // namespace ResourceAnimator
