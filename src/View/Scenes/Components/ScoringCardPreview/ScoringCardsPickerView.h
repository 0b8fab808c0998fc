#pragma once

#include "GameModel/Domain/GameConstants.h"
#include "View/Scenes/Components/ScoringCardPreview/ScoringCardPreview.h"

/// The four Scoring Card slots of a game that is being set up. The view sizes itself.
class ScoringCardsPickerView : public UIView {
public:
    using Picks = std::array<std::optional<ScoringCardId>, GameConstants::numberOfScoringCards>;

    void Initialize() override;
    void SetUp(const Picks& scoringCardIds);

    /// A slot that held the card before becomes random.
    void SetScoringCard(std::optional<ScoringCardId> newScoringCardId, int atIndex);
    void EnableSelection(bool enable);

    Picks scoringCardIds() const;

    /// The taps on all four slots.
    Observable<ScoringCardPreview::Tap> cardTapped() const;

    std::array<ScoringCardPreview*, GameConstants::numberOfScoringCards> scoringCardPreviews{};
    Label* titleText = nullptr;
};
