#pragma once

#include "Controllers/AI/AIController.h"

/// The tutorial's opponent. It opens by skipping two cards, so that there are tokens in the market to explain.
class TutorialAIController : public AIController {
public:
    /// Asked on the main thread at the start of each turn.
    using ScriptCondition = std::function<bool()>;

    static std::unique_ptr<AIController> Create(std::shared_ptr<GameDependencies> gameDependencies,
                                                const PlayerId& controlledPlayerId, AIDifficulty aiDifficulty,
                                                ScriptCondition shouldFollowScript);

    TutorialAIController(std::shared_ptr<GameDependencies> gameDependencies, const PlayerId& controlledPlayerId,
                         AIDifficulty aiDifficulty, ScriptCondition shouldFollowScript);

    TurnJob PrepareTurn() override;

private:
    ScriptCondition shouldFollowScript_;
};
