#pragma once

#include "GameModel/Domain/Player.h"
#include "GameModel/State/GameState/PaintingState.h"

#include <span>

class GameDependencies;

/// Puts a number on each option of a computer player; higher is better. The numbers only compare
/// within one turn.
class AIMoveEvaluator {
public:
    struct Preference {
        float value;
        float weight;
    };

    /// The weighted mean. The weights must not add up to zero.
    static float CombinePreferences(std::span<const Preference> preferences);

    AIMoveEvaluator(const GameDependencies& gameDependencies, PlayerId controlledPlayerId);

    /// A guess: how well the card suits the Scoring Cards that still have room, and the tokens it
    /// wins or loses.
    float EvaluateTakeArtCard(const ArtCardEntity& takenArtCard, int spentInspirationTokens,
                              int earnedInspirationTokens) const;

    /// Exactly the points that completing the painting would add.
    float EvaluateCreatePainting(const PaintingState& painting) const;

private:
    const GameDependencies& game_;
    PlayerId playerId_;
};
