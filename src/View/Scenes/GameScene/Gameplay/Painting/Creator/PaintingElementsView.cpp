/*
 * Builds the row of background and card slots at a given height, and animates it along with its
 * plus and equals signs. Initialize creates everything and stacks the row, SetUp shows a painting
 * in it, and LayOutSigns places the signs once the row itself has been positioned. Since the signs
 * are not children of the row, each animation has to include them explicitly.
 */
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingElementsView.h"

#include "Bundle/Images/Icons.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/SinkInFromLast.h"

namespace {

constexpr float spacing = 20;
constexpr Vec2 signSize{20, 20};
constexpr float overshoot = 4;

// Keeps the proportions: 100 by 150 scaled to a height of 300 becomes 200 by 300.
Vec2 ScaledToHeight(Vec2 size, float height) {
    return {size.x / size.y * height, height};
}

} // namespace

// Predicts the width that Initialize arrives at by stacking, so the layout can use it before a row
// exists. Keep the two in step. With a background 100 wide and three slots of 80, it is 100 + 3 *
// (20 + 80) = 400.
float PaintingElementsView::WidthForHeight(float height) {
    return ScaledToHeight(PaintingBackgroundSelectorView::defaultSize(), height).x +
           GameConstants::numberOfCardsInPainting * (spacing + ScaledToHeight(CardSlotView::defaultSize, height).x);
}

void PaintingElementsView::Initialize() {
    backgroundSelectorView = UIObject::Create<PaintingBackgroundSelectorView>(
        this, {}, ScaledToHeight(PaintingBackgroundSelectorView::defaultSize(), height()));
    // The order of this list is the order of the row, with the background first.
    NodeList terms{backgroundSelectorView};
    for (std::size_t layer = 0; layer < slotViews.size(); ++layer) {
        slotViews[layer] =
            UIObject::Create<CardSlotView>(this, "Painting Slot", ScaledToHeight(CardSlotView::defaultSize, height()));
        slotViews[layer]->SetUpAsPaintingSlot(PositionData::PaintingArtCard(static_cast<PaintingOrder>(layer)));
        terms.emplace_back(slotViews[layer]);
    }
    UILayout::StackToExpandHorizontally(terms, this, spacing);

    for (auto*& plus : plusIcons_) {
        plus = UIObject::CreateImage(node().parent(), "Plus", BundleAssets::Image::Icons::plusIcon, signSize);
    }
    equalsIcon_ = UIObject::CreateImage(node().parent(), "Equals", BundleAssets::Image::Icons::equalsIcon, signSize);
}

void PaintingElementsView::SetUp(const PaintingState& painting) {
    // A painting without a chosen background is shown with background 1.
    backgroundSelectorView->SetUp(painting.backgroundIndex.value_or(1));
    for (std::size_t layer = 0; layer < slotViews.size(); ++layer) {
        slotViews[layer]->AddCard(painting.artCards[layer]);
    }
}

void PaintingElementsView::LayOutSigns(float equalsOffset) {
    for (std::size_t layer = 0; layer < slotViews.size(); ++layer) {
        // A sign is as wide as the spacing, 20, so it fills the gap before its slot.
        SetOffset(plusIcons_[layer], ReferencePoint::Right, ReferencePoint::Left, slotViews[layer], {1, 0});
    }
    SetOffset(equalsIcon_, ReferencePoint::Center, ReferencePoint::Right, this, {equalsOffset, 0});
}

// On the way in the slide starts at 0 and the signs at 0.2. On the way out the signs start at 0
// and the slide at 0.1, so the two overlap either way.
Tween PaintingElementsView::AnimateWithSigns(const Tween& slide, bool moveIn) {
    return Sequence(this).Insert(moveIn ? 0 : 0.1f, slide).Insert(moveIn ? 0.2f : 0, AnimateIcons(moveIn, 0.4f));
}

Tween PaintingElementsView::AnimateIcons(bool moveIn, float duration) {
    NodeList signs(plusIcons_);
    signs.emplace_back(equalsIcon_);

    std::vector<Tween> tweens;
    for (const AnyNode sign : signs) {
        tweens.push_back(moveIn ? TweenLibrary::PopOut(sign, duration, overshoot)
                                : TweenLibrary::SinkIn(sign, duration, overshoot));
    }
    return SequenceBuilder::StackTweens(this, tweens, 0.1f);
}

// Clears the sum from right to left: the equals sign at 0, the slots from 0.1, the plus signs from
// 0.4 to 0.6 in reverse order, and the background last at 0.7. The fixed indices assume three plus
// signs.
Tween PaintingElementsView::SinkIn() {
    const auto vanish = [](AnyNode element) { return TweenLibrary::SinkIn(element, 0.1f, overshoot); };
    return Sequence(this)
        .Insert(0, vanish(equalsIcon_))
        .Insert(0.1f, SinkInFromLast(this, slotViews))
        .Insert(0.4f, vanish(plusIcons_[2]))
        .Insert(0.5f, vanish(plusIcons_[1]))
        .Insert(0.6f, vanish(plusIcons_[0]))
        .Insert(0.7f, vanish(backgroundSelectorView));
}
