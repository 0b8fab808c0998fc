#pragma once

#include "GameModel/Domain/ArtCard/ArtCardModel.h"
#include "GameModel/Domain/ArtCard/ColorSet.h"

#include <span>

struct ArtCardEntity;
struct ScoringCardModel;

/// The computer player's rules of thumb for how much a market card, added to a hand, would help with
/// each Scoring Card. They look only at colour bands, and mostly take a badge for its Element.
class CardPreferences {
public:
    CardPreferences(const ArtCardEntity& card, std::span<const ArtCardEntity* const> hand);

    float ValueFor(const ScoringCardModel& scoringCard) const;

private:
    float ValueForComposition() const;
    float ValueForConsistency() const;
    float ValueForEmphasis() const;
    float ValueForHierarchy() const;
    float ValueForMovement() const;
    float ValueForProportion() const;
    float ValueForProximity() const;
    float ValueForRepetition() const;
    float ValueForSpace() const;
    float ValueForStyle() const;
    float ValueForSymmetry() const;
    float ValueForVariety() const;

    float ValueForCollecting(ArtCardIconElement element) const;
    float ValueForPairing(ArtCardIconElement first, ArtCardIconElement second, bool adjacent) const;
    int NumberOfNewColors(ArtCardIconElement element) const;
    bool HasSymbol(ArtCardIconElement element) const;

    const ArtCardModel& card_;
    ColorsPerElement onCard_;
    ColorsPerElement inHand_;
    ColorSet colorsInHand_;
};
