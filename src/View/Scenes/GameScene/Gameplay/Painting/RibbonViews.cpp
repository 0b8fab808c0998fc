/*
 * Creates the ribbons, scaled from their default size, and animates such a set as one staggered
 * sequence.
 */
#include "View/Scenes/GameScene/Gameplay/Painting/RibbonViews.h"

#include "KorvelUtilities/Base/System/Enum.h"

PerBadgeType<RibbonScoreView*> CreateRibbonViews(AnyNode parent, float width) {
    // The height follows the width: half the default width gives half the default height.
    const Vec2 size = RibbonScoreView::defaultSize * (width / RibbonScoreView::defaultSize.x);
    PerBadgeType<RibbonScoreView*> ribbons;
    for (const auto badgeType : KorvelUtilities::Base::Enum::GetValues<PointsBadgeType>()) {
        ribbons[badgeType] = UIObject::Create<RibbonScoreView>(parent, {}, size);
    }
    return ribbons;
}

Tween AnimateRibbonViews(Owner owner, const PerBadgeType<RibbonScoreView*>& ribbons, bool shouldPopOut, float spacing) {
    std::vector<Tween> tweens;
    for (auto* ribbon : ribbons.values()) {
        tweens.push_back(ribbon->AnimateContent(shouldPopOut, 0.2f));
    }
    // Only the order of the starts is reversed here; a ribbon's own tween already knows its
    // direction.
    if (!shouldPopOut) {
        std::ranges::reverse(tweens);
    }
    return SequenceBuilder::StackTweens(owner, tweens, spacing);
}
