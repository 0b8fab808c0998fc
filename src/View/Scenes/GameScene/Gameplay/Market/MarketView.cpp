/*
 * Lays out the market from its height alone: the card size follows from the height, and the total
 * width from the card size. Initialize builds the columns first, then the slot backgrounds and
 * prices that are placed against them, and last the deck. SetUp only refills the existing columns,
 * so it can be called again for each new state.
 */
#include "View/Scenes/GameScene/Gameplay/Market/MarketView.h"

#include "Bundle/Images/Gameplay.h"
#include "GameModel/Gameplay/Calculators/MarketCalculator.h"
#include "View/Scenes/GameScene/Gameplay/Market/InspirationTokenCostView.h"

namespace {

constexpr float columnSpacing = 15;
constexpr float spacingBeforeDeck = 13;

} // namespace

// The deck counts as one more card. With four columns and cards 100 wide this gives 5 * 100 + 3 *
// 15 + 13 = 558.
float MarketView::WidthForHeight(float height) {
    constexpr float columns = GameConstants::numberOfCardsInMarket;
    return (columns + 1) * ArtCardView::SizeForHeight(height).x + (columns - 1) * columnSpacing + spacingBeforeDeck;
}

void MarketView::Initialize() {
    UIView::Initialize();
    // The height must be final by now, since nothing here follows a later change to it.
    const Vec2 cardSize = ArtCardView::SizeForHeight(height());
    SetWidth(this, WidthForHeight(height()));

    CreateColumns(cardSize);
    CreateSlotsAndPrices();
    deckImage = UIObject::CreateImage(this, "Deck background", BundleAssets::Image::Gameplay::marketDeckBg, cardSize);
    // The cards keep to the left edge and the deck to the right, so spacingBeforeDeck is simply
    // what the width leaves between them.
    AnchorTo(deckImage, ReferencePoint::Right);
}

void MarketView::CreateColumns(Vec2 cardSize) {
    marketCardsContainer_ = UIObject::Create(this, "Market Cards Container", {0, height()});
    // The reference lets the loop fill the array itself. The counter moves on only in the last
    // statement, so name and position get the same index.
    for (int column = 0; MarketArtCardView * &columnView : marketArtCardViews) {
        columnView =
            UIObject::Create<MarketArtCardView>(marketCardsContainer_, fmt::format("Market Card {}", column), cardSize);
        columnView->positionData = PositionData::MarketArtCard(column++, 0);
    }
    UILayout::StackToExpandHorizontally(marketArtCardViews, marketCardsContainer_, columnSpacing);
    AnchorTo(marketCardsContainer_, ReferencePoint::Left);
}

// Runs after CreateColumns, because it reads each column's position for the price and copies its
// final layout. The stacking is over by then, so slots and prices do not take up room in the row.
void MarketView::CreateSlotsAndPrices() {
    for (const MarketArtCardView* columnView : marketArtCardViews) {
        // What shows while the column's card is away, or for good once the deck has run out.
        Image* slot =
            UIObject::CreateImage(marketCardsContainer_, "Slot", BundleAssets::Image::Gameplay::cardSlotBackground);
        slot->SetAlpha(0.5f);
        // Puts the slot behind the cards, which were created earlier.
        slot->node().SetAsFirstSibling();
        MatchLayout(slot, columnView);

        // A column that costs nothing gets no price at all.
        if (const int cost = MarketCalculator::InspirationTokensToExpend(columnView->positionData); cost > 0) {
            auto* price = UIObject::Create<InspirationTokenCostView>(marketCardsContainer_, {}, {}, cost);
            SetOffset(price, ReferencePoint::Top, ReferencePoint::Bottom, columnView, {0, -3});
        }
    }
}

void MarketView::SetUp(const std::vector<MarketSlotState>& marketSlotStates) {
    for (std::size_t column = 0; column < marketArtCardViews.size(); ++column) {
        // There must be a state for every column, or at() throws. Surplus states are ignored.
        const MarketSlotState& slot = marketSlotStates.at(column);
        marketArtCardViews[column]->SetUp(slot.artCardEntity, slot.inspirationTokens);
    }
}

void MarketView::SetInteractionEnabled(bool enabled) {
    for (const MarketArtCardView* columnView : marketArtCardViews) {
        // This group is separate from the card's own switch, which MarketArtCardView::SetUp turns
        // off for an empty slot. Enabling the row therefore does not make an empty column
        // tappable.
        columnView->varnelGroup->interactable = enabled;
    }
}
