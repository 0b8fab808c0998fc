#pragma once

#include "Controllers/AI/AIMoveDecision.h"
#include "Controllers/AI/AIMoveEvaluator.h"
#include "Controllers/AI/AIUtils.h"
#include "KorvelUtilities/BGEngine/Model/AIDifficulty.h"
#include "KorvelUtilities/Decisions/RandomDecisionMaker.h"

#include <memory>
#include <vector>

struct GameState;

/// Chooses a computer player's move: a card from the market while the hand has room, otherwise a
/// painting. The stronger the player, the more surely it takes the option it values most.
/// It reads states through rules of its own, so it shares nothing with the running game.
class AIDecisionMaker {
public:
    AIDecisionMaker(const PlayerId& controlledPlayerId, KorvelUtilities::BGEngine::AIDifficulty aiDifficulty);

    /// The chosen action, then the end of the turn.
    std::vector<AIMoveDecision> MakeDecisions(std::shared_ptr<const GameState> gameState);

private:
    struct Options {
        std::vector<AIMoveDecision> decisions;
        std::vector<float> values;

        void Add(const AIMoveDecision& decision, float value);
    };

    Options MarketOptions(const GameDependencies& game) const;
    Options PaintingOptions(const GameDependencies& game) const;
    std::size_t Choose(const std::vector<float>& values);

    PlayerId playerId_;
    KorvelUtilities::BGEngine::AIDifficulty difficulty_;
    AIUtils utils_;
    AIMoveEvaluator moveEvaluator_;
    KorvelUtilities::Decisions::RandomDecisionMaker randomDecisionMaker_;
};
