/*
 * Takes a computer's turn from the decision to the end of its replay. The job is prepared on the
 * main thread, run on a worker and its outcome posted back, where the decisions are performed,
 * saved and animated. isTurnUnderWay_ spans all of this and keeps a second turn from starting,
 * while thinking_ holds the flow only until FinishTurn. When the replay is over, progress moves
 * on. A failure while deciding or performing ends in GiveUp, which leaves for the main menu.
 */
#include "View/Scenes/GameScene/Director/ComputerTurns.h"

#include "Controllers/AI/TutorialAIController.h"
#include "KorvelUtilities/BGEngine/Model/LocalGame.h"
#include "KorvelUtilities/UIKit/UINavigation/Relayout.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Workers.h"
#include "View/Scenes/GameScene/Director/GameFlow.h"
#include "View/Scenes/GameScene/Gameplay/GameplayPresenter.h"
#include "View/Scenes/GameScene/Tutorial/TutorialManager.h"

namespace {

std::unique_ptr<AIController> CreateComputerPlayer(const LocalGame& game, const PlayerId& seat,
                                                   AIDifficulty difficulty) {
    if (game.info().isTutorialGame) {
        return TutorialAIController::Create(game.sharedDependencies(), seat, difficulty,
                                            TutorialManager::shouldComputerFollowScript);
    }
    return AIController::Create(game.sharedDependencies(), seat, difficulty);
}

} // namespace

ComputerTurns::ComputerTurns(GameFlow& flow) : flow_(flow) {
    thinking_.AddTo(flow);
    // For a game that isn't local the cast gives null and the map stays empty. A computer seat
    // must have a difficulty, as value() throws without one.
    if (const auto* game = dynamic_cast<const LocalGame*>(flow.game.get())) {
        for (const auto& [seat, profile] : game->info().playerProfileById) {
            if (profile.playerType == PlayerType::AI) {
                aiControllers_.emplace(seat, CreateComputerPlayer(*game, seat, profile.aiDifficulty.value()));
            }
        }
    }
}

void ComputerTurns::PassControlToAIIfNeeded() {
    // The tutorial asks at a moment of its own, which may fall into a turn that is being played or shown.
    if (flow_.isStopped() || isTurnUnderWay_ || flow_.state.hasGameEnded() || !flow_.controlInfo.isAIOnTurn()) {
        return;
    }
    // Set before the possible wait for the next frame, so that another call during that frame
    // returns at the test above.
    isTurnUnderWay_ = true;
    // The computers' turns follow each other without a pause, which a window of a new shape would otherwise wait for
    // until they are all over: the board is laid out again between two of them, as any layout is, if it may.
    if (flow_.navigator.isBoardBuiltForAnotherShape()) {
        NextFrame().Subscribe(thinking_, [this] {
            Relayout::Run([this] { return flow_.director.LayOutAgain(); });
            StartTurn();
        });
        return;
    }
    StartTurn();
}

void ComputerTurns::StartTurn() {
    // The hold starts only after the board may have been laid out again, because
    // BoardDisplay::BuildAgain refuses while the flow is held. Clearing thinking_ ends it.
    flow_.HoldWhile(thinking_);
    flow_.board.gameplay().SetWaitingForOpponentStatus();
    DecideOnWorker(aiControllers_.at(flow_.state.playerOnTurn())->PrepareTurn());
}

void ComputerTurns::DecideOnWorker(AIController::TurnJob decide) {
    Engine& engine = Engine::Current();
    // The worker runs the job and merely carries `self` along; it is tested back on the main
    // thread, since this object may have gone while the job ran. An exception travels in the
    // outcome, for FinishTurn to rethrow.
    engine.workers().Run([&engine, self = Ref(this), decide = std::move(decide)] {
        Outcome outcome;
        try {
            outcome.decisions = decide();
        } catch (...) {
            outcome.failure = std::current_exception();
        }
        engine.Post([self, outcome = std::move(outcome)] {
            if (self && !self->flow_.isStopped()) {
                self->FinishTurn(outcome);
            }
        });
    });
}

void ComputerTurns::FinishTurn(const Outcome& outcome) {
    try {
        if (outcome.failure) {
            std::rethrow_exception(outcome.failure);
        }
        PerformAndReplay(outcome.decisions);
    } catch (...) {
        GiveUp(std::current_exception());
    }
    // Reached after success and failure alike: a hold left behind would keep the board from being
    // built again.
    thinking_.Clear();
}

void ComputerTurns::PerformAndReplay(const AIController::Decisions& decisions) {
    // Read before the decisions are performed, which may pass the turn to somebody else; the
    // replay and the progress still need the player who moved.
    const PlayerId computer = flow_.state.playerOnTurn();
    GameEventRegistrar& registrar = flow_.rules.gameEventRegistrar;
    aiControllers_.at(computer)->PerformDecisions(decisions);
    flow_.saver.SaveGame();

    flow_.replay.AnimateOpponentMoves(registrar.events(), computer, [this, computer] {
        // Reset before progress moves on, because that may bring the next computer's turn, which
        // would be turned away while the flag is set.
        isTurnUnderWay_ = false;
        flow_.board.UpdatePlayerInfos();
        flow_.advance.MoveProgressForward(computer);
    });
    // The replay is handed all registered events, so these must go before the next turn adds its
    // own.
    registrar.ClearEvents();
}

void ComputerTurns::GiveUp(const std::exception_ptr& failure) {
    KVLog::LogException(failure);
    // The exception may have struck halfway through the decisions, so the game is reloaded before
    // the scene is left.
    flow_.saver.ReloadGame();
    flow_.director.GoToMainMenuInteraction(MainMenuLocation::Default);
}
