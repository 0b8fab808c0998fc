/*
 * Builds the flights that carry a finished painting and its ribbons away. Both rest on one step,
 * in which a view flies to a target while it shrinks to nothing, with a sound shortly before the
 * landing. The painting takes that step once, while the ribbons set off one after another. A
 * ribbon's landing also punches its counter and has the hand's presenter read the new figures.
 */
#include "View/Scenes/GameScene/Controllers/PaintingAnimator.h"

#include "View/Scenes/GameScene/Controllers/SoundCue.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/RibbonScoreView.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryPresenter.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"
#include "View/Scenes/GameScene/Hud/PlayerInfoView.h"

namespace PaintingAnimator {
namespace {

Sequence VanishInto(AnyNode view, AnyNode target, float duration, const BundleSound& impactSound) {
    // A flight of 0.5 s sounds at 0.45 s; with the cubic ease the view has then covered about 73%
    // of its way (0.9 cubed).
    return Sequence(view)
        .Append(ViewAnimator::FlyToTarget(view, target, duration, /*endScale=*/0.f, Ease::InCubic))
        .InsertCallback(0.9f * duration, SoundCue(impactSound));
}

Sequence CollectRibbon(RibbonScoreView* ribbon, float duration) {
    // A ribbon type that scored nothing shrinks on the spot, and its counter is left alone.
    if (ribbon->score() == 0) {
        return TweenLibrary::SinkIn(ribbon, 0.3f, /*overshoot=*/4);
    }
    InventoryView* inventory = GameScreens::inventoryView();
    RibbonScoreView* counter = inventory->ribbonScoreViews.at(ribbon->ribbonType());

    // Adding the painting's count to the counter would overshoot: a Scoring Card has only so many ribbons to give.
    return Sequence(inventory)
        .Append(VanishInto(ribbon, counter, duration, BundleAssets::Sound::Game::ribbonImpact))
        .Append(TweenLibrary::PunchScale(counter, 0.2f, 0.3f))
        .AppendCallback([inventory] { inventory->presenter->UpdateFullInfoForPresentedPlayer(); });
}

} // namespace

Sequence CollectPainting(PaintingPreviewView* preview, const PlayerId& playerId, float duration) {
    return VanishInto(preview, GameScreens::PlayerInfoViewForPlayer(playerId), duration,
                      BundleAssets::Sound::Game::attachToSlot);
}

Sequence CollectRibbons(PaintingPreviewView* preview, float duration) {
    std::vector<Tween> flights;
    for (const auto& [type, ribbon] : preview->ribbonScoreViews) {
        flights.push_back(CollectRibbon(ribbon, duration));
    }
    // The last ribbon in the view's own order leaves first; with three of them the starts are 0,
    // 0.075 and 0.15 s.
    std::ranges::reverse(flights);
    return SequenceBuilder::StackTweens(preview, flights, /*spacing=*/0.075f);
}

} // namespace PaintingAnimator
