#pragma once

#include "GameModel/State/GameState/GameState.h"

#include <vector>

/// One line of the ranking.
struct PlayerScoreData {
    PlayerId playerId;
    int score = 0;
    int inspirationTokens = 0;

    bool operator==(const PlayerScoreData&) const = default;
};

struct RibbonsAndPoints {
    int ribbons = 0;
    int points = 0;

    bool operator==(const RibbonsAndPoints&) const = default;
};

/// Ribbons, points and ranking, read from the current state. A player who has left earns nothing,
/// and neither does a null Scoring Card. The maps hold the four ribbon colours and then Silver.
class IScoreCalculator {
public:
    virtual ~IScoreCalculator() = default;

    /// Summed over the completed paintings, then capped at the card's maximum.
    virtual int BadgesForScoringCard(const ScoringCardEntity* scoringCard, const PlayerId& owner) const = 0;
    virtual int SilverBadges(const PlayerId& owner) const = 0;
    virtual PerBadgeType<RibbonsAndPoints> NumberAndScorePerBadgeTypeForPlayer(const PlayerId& playerId) const = 0;
    virtual int TotalScoreForPlayer(const PlayerId& playerId) const = 0;

    /// The ribbons of one painting, completed or not; not capped.
    virtual PerBadgeType<int> NumberOfBadgesPerPaintingForPlayer(const PlayerId& playerId,
                                                                 const PaintingState& painting) const = 0;

    /// Everybody level with the leader on both score and tokens; nobody when all have left.
    virtual std::vector<PlayerScoreData> CalculateWinners() const = 0;

    /// Those still in the game first; then by score, by tokens, and the later seat first.
    virtual std::vector<PlayerScoreData> OrderPlayersByScore() const = 0;
};
