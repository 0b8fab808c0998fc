#pragma once

#include "Controllers/AI/AIController.h"
#include "Platform/Core/DisposeBag.h"
#include "Platform/Core/Ref.h"

#include <exception>
#include <map>

class GameFlow;

/// Plays the computer seats of a local game. A worker decides on a snapshot while the scene goes on drawing; the main
/// thread then performs the decisions, if the scene still runs.
class ComputerTurns : public Platform::Referable {
public:
    explicit ComputerTurns(GameFlow& flow);

    void PassControlToAIIfNeeded();

private:
    struct Outcome {
        AIController::Decisions decisions;
        std::exception_ptr failure;
    };

    void StartTurn();
    void DecideOnWorker(AIController::TurnJob decide);
    void FinishTurn(const Outcome& outcome);
    void PerformAndReplay(const AIController::Decisions& decisions);
    void GiveUp(const std::exception_ptr& failure);

    GameFlow& flow_;
    std::map<PlayerId, std::unique_ptr<AIController>> aiControllers_;
    bool isTurnUnderWay_ = false;
    Platform::DisposeBag thinking_;
};
