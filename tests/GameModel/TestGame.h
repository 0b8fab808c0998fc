#pragma once

#include "GameModel/Domain/Library/Library.h"
#include "GameModel/GameDependencies.h"

#include <string>
#include <vector>

inline const PlayerId p0{"p0"};
inline const PlayerId p1{"p1"};
inline const PlayerId p2{"p2"};

inline PositionData Column(int column) {
    return PositionData::MarketArtCard(column, 0);
}

/// A dealt game, seated in the order p0, p1..., that a test can rig.
struct TestGame {
    /// The Scoring Cards are given by title; those left out are random.
    explicit TestGame(int numberOfPlayers, const std::vector<std::string>& scoringCards = {});

    const ArtCardEntity* Card(const std::string& title) const;
    std::vector<const ArtCardEntity*> Cards(const std::vector<std::string>& titles) const;
    PaintingState Painting(const std::string& bottom, const std::string& middle, const std::string& top) const;

    void SetHand(const PlayerId& player, const std::vector<std::string>& titles);

    /// Completes the player's next paintings with the same cards, outside of any turn.
    void GivePaintings(const PlayerId& player, const PaintingState& painting, int count = 1);

    std::vector<int> MarketTokens() const;

    std::shared_ptr<GameDependencies> rules;
    GameStateController& state = rules->gameStateController;
    UserActionPerformer& actions = rules->userActionPerformer;
    const ActionPermissibilityCalculator& permissions = rules->actionPermissibilityCalculator;
    const IScoreCalculator& scores = rules->scoreCalculator;
};
