/*
 * Declares the scorer that reads from the game state, and adds three queries to those of the
 * interface: the points from one card, and the ribbons of one painting for a card or for Silver.
 * These three are not virtual, so they can be called through ScoreCalculator but not through
 * IScoreCalculator.
 */
#pragma once

#include "GameModel/Gameplay/Calculators/IScoreCalculator.h"

class GameStateController;

/// Scores from scratch on every call; nothing is cached.
class ScoreCalculator final : public IScoreCalculator {
public:
    explicit ScoreCalculator(const GameStateController& gameStateController);

    int BadgesForScoringCard(const ScoringCardEntity* scoringCard, const PlayerId& owner) const override;
    int SilverBadges(const PlayerId& owner) const override;
    PerBadgeType<RibbonsAndPoints> NumberAndScorePerBadgeTypeForPlayer(const PlayerId& playerId) const override;
    int TotalScoreForPlayer(const PlayerId& playerId) const override;
    PerBadgeType<int> NumberOfBadgesPerPaintingForPlayer(const PlayerId& playerId,
                                                         const PaintingState& painting) const override;
    std::vector<PlayerScoreData> CalculateWinners() const override;
    std::vector<PlayerScoreData> OrderPlayersByScore() const override;

    // The points that one card brings for the owner's completed paintings; 0 for a null card.
    int CardScore(const ScoringCardEntity* scoringCard, const PlayerId& owner) const;

    /// The ribbons of one painting, completed or not; not capped.
    int BadgesForPainting(const ScoringCardEntity* scoringCard, const PaintingState& painting,
                          const PlayerId& owner) const;
    int SilverBadgesForPainting(const PaintingState& painting, const PlayerId& owner) const;

private:
    // Held by reference, so the controller must outlive this object; a change in its state shows
    // in the next call.
    const GameStateController& state_;
};
