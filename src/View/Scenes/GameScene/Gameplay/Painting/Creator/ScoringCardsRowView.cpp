/*
 * Builds one card per badge type and hands row-wide work on to the cards. Initialize fills
 * cardViews, and the updates, animations and taps all go through that map, so they need it to have
 * run first. SizeToFit needs no instance, so the size can be worked out before the row is created.
 */
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/ScoringCardsRowView.h"

#include "View/Scenes/GameScene/Gameplay/Painting/Creator/SinkInFromLast.h"

namespace {

constexpr float cardCount = GameConstants::numberOfScoringCards;

} // namespace

Vec2 ScoringCardsRowView::SizeToFit(float height, float maxWidth, float spacing) {
    const float cardWidth = height * ScoringCardView::defaultSize.x / ScoringCardView::defaultSize.y;
    const Vec2 size(cardCount * cardWidth + (cardCount - 1) * spacing, height);
    // One factor scales both sides, so the shape holds: a row that would be 500 wide with a
    // maxWidth of 400 becomes 0.8 times as wide and as high.
    return size * std::min(1.f, maxWidth / size.x);
}

void ScoringCardsRowView::Initialize() {
    // The gaps come off the width first, and the cards share what is left equally.
    const Vec2 cardSize((width() - (cardCount - 1) * spacing_) / cardCount, height());
    for (const auto badgeType : GameConstants::scoringCardBadgeTypes) {
        cardViews[badgeType] = UIObject::Create<ScoringCardView>(this, {}, cardSize);
    }
    UILayout::StackToExpandHorizontally(cardViews.values(), this, spacing_);
}

void ScoringCardsRowView::UpdateCollectableRibbons(const PerBadgeType<int>& playerBadges,
                                                   const PerBadgeType<int>& paintingBadges) {
    for (const auto& [badgeType, card] : cardViews) {
        card->UpdateCollectableRibbons(playerBadges.at(badgeType), paintingBadges.at(badgeType));
    }
}

void ScoringCardsRowView::StopAllAnimations() {
    for (auto* card : cardViews.values()) {
        card->pointsPerBadgeView->StopAllAnimations();
    }
}

Tween ScoringCardsRowView::SinkIn() {
    return SinkInFromLast(this, cardViews.values());
}

Observable<ScoringCardView::Tap> ScoringCardsRowView::tapped() const {
    return ScoringCardView::TapsOnAny(cardViews.values());
}
