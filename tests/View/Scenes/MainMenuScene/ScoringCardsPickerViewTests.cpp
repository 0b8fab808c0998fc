/*
 * Checks the four slots of the picker: what choosing a card does to the other slots, and which
 * taps are reported. Each test fills the slots first, then either puts a card in one and reads all
 * four back, or taps the cards' titles and collects the events.
 */
#include "View/Scenes/Components/ScoringCardPreview/ScoringCardsPickerView.h"

#include "GameModel/Domain/Library/Library.h"
#include "Support/App/TestScene.h"

#include <gtest/gtest.h>

namespace {

using Picks = ScoringCardsPickerView::Picks;

class ScoringCardsPicker : public testing::Test {
protected:
    TestScene scene;
    ScoringCardsPickerView* picker = UIObject::Create<ScoringCardsPickerView>(scene.window);
    const ScoringCardId space = Library::ScoringCard::space().id;
    const ScoringCardId style = Library::ScoringCard::style().id;
    // Left empty: an optional without a value stands for a random card.
    const std::optional<ScoringCardId> random;
};

TEST_F(ScoringCardsPicker, ACardIsNeverInTwoSlots) {
    const struct {
        std::optional<ScoringCardId> card;
        int slot;
        Picks result;
    } choices[] = {
        {style, 0, {style, random, random, random}},
        {style, 1, {space, style, random, random}},
        {random, 1, {space, random, random, random}},
        {space, 3, {random, style, random, space}},
    };
    // The slots are filled anew for each choice, so the rows do not depend on each other. In the
    // first, style moves from slot 1 to slot 0: it replaces space there and leaves slot 1 random.
    for (const auto& [card, slot, result] : choices) {
        picker->SetUp({space, style, random, random});
        picker->SetScoringCard(card, slot);
        EXPECT_EQ(picker->scoringCardIds(), result);
    }
}

TEST_F(ScoringCardsPicker, ATapNamesItsSlotAndCardWhileSelectionIsOn) {
    picker->SetUp({space, style, random, random});
    std::vector<ScoringCardPreview::Tap> taps;
    picker->cardTapped().Subscribe(scene.lifetime(), [&](const ScoringCardPreview::Tap& tap) { taps.push_back(tap); });

    scene.TapAt(scene.CenterOf(scene.FindText("Style")));
    scene.RunFor(1);
    picker->EnableSelection(false);
    // With selection off this tap must add no event, so the list still holds just the one for
    // style in slot 1.
    scene.TapAt(scene.CenterOf(scene.FindText("Space")));

    ASSERT_EQ(taps.size(), 1U);
    EXPECT_EQ(taps[0].cardId, style);
    EXPECT_EQ(taps[0].cardIndex, 1);
}

} // namespace
