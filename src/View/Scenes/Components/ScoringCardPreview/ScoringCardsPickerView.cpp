/*
 * Stacks the card previews under a title and treats them as the only record of the picks:
 * `scoringCardIds` reads the cards back from the previews, and `SetScoringCard` changes that copy
 * and sets up every slot again.
 */
#include "View/Scenes/Components/ScoringCardPreview/ScoringCardsPickerView.h"

#include "Texts/Texts.h"

void ScoringCardsPickerView::Initialize() {
    UIView::Initialize();
    titleText = UIObject::CreateLabel(this, "Title", ThemeTextAttributes::MainMenu::scoringCardsPickerTitle(),
                                      ThemeColor::MainMenu::scoringCardsPickerTitle);
    titleText->text = Texts::Value(Texts::UI::MainMenu::scoringCards);
    SetSize(titleText, titleText->preferredWidth(), 20);

    auto* cards = UIObject::Create(this, "ScoringCards", ScoringCardPreview::defaultSize());
    for (auto*& preview : scoringCardPreviews) {
        preview = UIObject::Create<ScoringCardPreview>(cards, {}, ScoringCardPreview::defaultSize());
    }
    UILayout::StackToExpandVertically(scoringCardPreviews, cards, 10);

    // The extra 36 units hold the title, 20 high, and a gap of 16 above the cards.
    SetSize(this, cards->size() + Vec2(0, 36));
    AnchorTo(titleText, ReferencePoint::Top);
    AnchorTo(cards, ReferencePoint::Bottom);
}

void ScoringCardsPickerView::SetUp(const Picks& scoringCardIds) {
    for (std::size_t slot = 0; slot < scoringCardIds.size(); ++slot) {
        scoringCardPreviews[slot]->SetUp(scoringCardIds[slot], static_cast<int>(slot));
    }
}

void ScoringCardsPickerView::SetScoringCard(std::optional<ScoringCardId> newScoringCardId, int atIndex) {
    Picks picks = scoringCardIds();
    // Clearing comes before writing, or the new card would be cleared as well. With A, B, C, D,
    // putting B in slot 0 gives B, random, C, D. A random pick clears nothing.
    std::ranges::replace(picks, newScoringCardId, std::nullopt);
    // A bad index, also a negative one, throws here, before any preview has changed.
    picks.at(static_cast<std::size_t>(atIndex)) = std::move(newScoringCardId);
    SetUp(picks);
}

void ScoringCardsPickerView::EnableSelection(bool enable) {
    for (auto* preview : scoringCardPreviews) {
        preview->EnableSelection(enable);
    }
}

ScoringCardsPickerView::Picks ScoringCardsPickerView::scoringCardIds() const {
    Picks picks;
    std::ranges::transform(scoringCardPreviews, picks.begin(), &ScoringCardPreview::cardId);
    return picks;
}

Observable<ScoringCardPreview::Tap> ScoringCardsPickerView::cardTapped() const {
    Observable<ScoringCardPreview::Tap> taps;
    for (const auto* preview : scoringCardPreviews) {
        // The streams need no slot marker of their own, as each tap carries the index given in
        // `SetUp`.
        taps = taps.MergeWith(preview->cardTapped());
    }
    return taps;
}
