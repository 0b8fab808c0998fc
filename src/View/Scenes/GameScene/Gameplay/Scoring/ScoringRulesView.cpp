/*
 * Lays out the Scoring Cards and the silver ribbon's plate as a row or a column, and fills the
 * cards by ribbon type. ColumnSize tells the width that suits a column of a given height;
 * Initialize picks the arrangement from the view's size and creates the cards, which SetUp and
 * UpdateCollectedRibbons then address by position. Both walk a map in its own order, so the two
 * orders must agree for an update to land on the right card.
 */
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesView.h"

#include "GameModel/Domain/ScoringCard/ScoringCardEntity.h"

namespace {

constexpr float leastCardSpacing = 15;

/// Under each card of a column, before the next one's frame or the silver rule: room for the ribbons that hang from it.
float CardSpacingInColumn(float cardHeight) {
    return std::max(leastCardSpacing,
                    ScoringCardView::ReachBelow(cardHeight) + ScoringCardView::FrameOverhang(cardHeight));
}

} // namespace

// Card height and spacing depend on each other, so each round computes the height from the spacing
// that the last height asked for. Were there four cards in a column of 600, the room would be
// 558.6 and the first guess 558.6 / 4 - 15 = 124.65. CreateColumn gets the settled card height
// back from the width returned here.
Vec2 ScoringRulesView::ColumnSize(float height) {
    constexpr float cards = GameConstants::numberOfScoringCards;
    const float room = height - 0.069f * height;
    // The spacing grows with the cards, by less than they do: a few rounds settle on cards that leave it its room.
    float cardHeight = (room - cards * leastCardSpacing) / cards;
    for (int round = 0; round < 8; ++round) {
        cardHeight = (room - cards * CardSpacingInColumn(cardHeight)) / cards;
    }
    return {cardHeight * ScoringCardView::defaultSize.x / ScoringCardView::defaultSize.y, height};
}

void ScoringRulesView::Initialize() {
    UIView::Initialize();
    // A square view becomes a column.
    if (width() > height()) {
        CreateRow();
    } else {
        CreateColumn();
    }
}

void ScoringRulesView::CreateViews(Vec2 cardSize, Vec2 silverRuleSize) {
    // Created before the cards' container, so it lies beneath ribbons that hang from the cards.
    silverRibbonScoringView = UIObject::Create<SilverRibbonScoringView>(this, {}, silverRuleSize);
    scoringCardsContainer_ = UIObject::Create(this, "Scoring Cards Container", size());
    for (ScoringCardView*& cardView : scoringCardViews) {
        // Ribbons hang over a card's edge, and must not go behind the next one.
        cardView = UIObject::Create<ScoringCardView>(scoringCardsContainer_, {}, cardSize);
        cardView->node().SetAsFirstSibling();
    }
}

void ScoringRulesView::CreateRow() {
    constexpr Vec2 silverRule = SilverRibbonScoringView::defaultSizeVertical;
    const Vec2 cardSize = ScoringCardView::defaultSize * (height() / ScoringCardView::defaultSize.y);
    CreateViews(cardSize, silverRule * (height() / silverRule.y));

    constexpr float cards = GameConstants::numberOfScoringCards;
    // There are as many gaps as cards, the last one being before the silver plate. With four cards
    // in a view of 1000 by 133, each card is 220 wide and the spacing is (1000 - 880 - 41) / 4 =
    // 19.75.
    const float spacing = (width() - cards * cardSize.x - silverRibbonScoringView->width()) / cards;
    UILayout::StackToExpandHorizontally(scoringCardViews, scoringCardsContainer_, spacing);
    AnchorTo(scoringCardsContainer_, ReferencePoint::Left);
    AnchorTo(silverRibbonScoringView, ReferencePoint::Right);
}

void ScoringRulesView::CreateColumn() {
    const float scale = width() / ScoringCardView::defaultSize.x;
    CreateViews(ScoringCardView::defaultSize * scale, SilverRibbonScoringView::defaultSizeHorizontal * scale);

    UILayout::StackToExpandVertically(scoringCardViews, scoringCardsContainer_,
                                      CardSpacingInColumn(scoringCardViews.front()->height()));
    AnchorTo(scoringCardsContainer_, ReferencePoint::Top);
    AnchorTo(silverRibbonScoringView, ReferencePoint::Bottom, {0, 5});
}

void ScoringRulesView::SetUp(const ActiveScoringCards& scoringCardPerBadgeType,
                             const PerBadgeType<int>& numberOfBadgesPerType) {
    for (std::size_t index = 0; const auto& [type, card] : scoringCardPerBadgeType) {
        // at() throws if the map holds more cards than there are views.
        scoringCardViews.at(index++)->SetUp(card->model, ScoringCardView::CardStyle::Expanded, type,
                                            numberOfBadgesPerType.at(type));
    }
}

void ScoringRulesView::UpdateCollectedRibbons(const PerBadgeType<std::vector<int>>& pointsPerBadgeForType,
                                              const PerBadgeType<int>& numberOfBadgesPerType) {
    for (std::size_t index = 0; const auto& [type, pointsPerBadge] : pointsPerBadgeForType) {
        scoringCardViews.at(index++)->UpdateCollectedRibbons(pointsPerBadge, numberOfBadgesPerType.at(type), type);
    }
}
