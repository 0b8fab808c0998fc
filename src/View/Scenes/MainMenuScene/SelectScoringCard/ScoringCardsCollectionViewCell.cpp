/*
 * Shows a scoring card scaled to the cell, under a button that takes the taps for it.
 */
#include "View/Scenes/MainMenuScene/SelectScoringCard/ScoringCardsCollectionViewCell.h"

#include "GameModel/Domain/Library/Library.h"

void ScoringCardsCollectionViewCell::Initialize() {
    UICollectionViewCell::Initialize();
    cardView = UIObject::Create<ScoringCardView>(this, {}, ScoringCardView::defaultSize);
    // Scaled by height alone, so the card fills the width only if the cell has its proportions. A
    // cell half as high gives 0.5.
    cardView->node().SetScale(height() / cardView->height());
    cardView->varnelGroup->interactable = false;

    overlayButton = UIObject::CreateWithComponent<BasicButton>(this, "Overlay Button");
    overlayButton->SetStyle(UIButtonStyle::DarkOverlay);
    AnchorToStretchInParent(overlayButton);
}

void ScoringCardsCollectionViewCell::SetUp(const std::optional<ScoringCardId>& cardId, bool isPresentChoice) {
    if (cardId) {
        cardView->SetUp(Library::ScoringCard::WithId(*cardId), ScoringCardStyle::Normal);
    } else {
        cardView->SetUpAsRandom();
    }
    cardView->HighlightCard(isPresentChoice);
    // Without its overlay the present choice has nothing to tap.
    overlayButton->SetActive(!isPresentChoice);
}
