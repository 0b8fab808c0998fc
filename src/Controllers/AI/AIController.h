#pragma once

#include "Controllers/AI/AIMoveDecision.h"
#include "GameModel/Domain/Player.h"
#include "KorvelUtilities/BGEngine/Model/AIDifficulty.h"

#include <functional>
#include <memory>
#include <vector>

class AIDecisionMaker;
class GameDependencies;

/// The computer player of one seat. It moves through the same actions as a person. A turn has two
/// halves, so that the thinking can leave the main thread:
///
///     auto decide = ai.PrepareTurn();     // main thread
///     auto decisions = decide();          // any thread
///     ai.PerformDecisions(decisions);     // main thread
class AIController {
public:
    using AIDifficulty = KorvelUtilities::BGEngine::AIDifficulty;
    using Decisions = std::vector<AIMoveDecision>;

    /// Decides a whole turn, its end included. It touches nothing of the running game and may outlive
    /// both the game and the controller. Only one job of a seat may run at a time.
    using TurnJob = std::function<Decisions()>;

    static std::unique_ptr<AIController> Create(std::shared_ptr<GameDependencies> gameDependencies,
                                                const PlayerId& controlledPlayerId, AIDifficulty aiDifficulty);

    AIController(std::shared_ptr<GameDependencies> gameDependencies, const PlayerId& controlledPlayerId,
                 AIDifficulty aiDifficulty);
    virtual ~AIController() = default;

    const PlayerId& controlledPlayerId() const { return controlledPlayerId_; }

    /// Takes a snapshot of the game. The player must be on turn and must not have acted yet.
    virtual TurnJob PrepareTurn();

    void PerformDecisions(const Decisions& decisions);

    /// Decides and performs on the calling thread.
    void TakeTurn();

protected:
    const GameDependencies& game() const { return *game_; }

private:
    void PerformDecision(const AIMoveDecision& decision);
    void CreatePainting(const AIMoveDecision& decision);

    std::shared_ptr<GameDependencies> game_;
    PlayerId controlledPlayerId_;
    std::shared_ptr<AIDecisionMaker> decisionMaker_;
};
