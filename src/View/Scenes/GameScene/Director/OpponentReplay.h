#pragma once

#include "GameModel/Domain/Events/GameEvent.h"
#include "KorvelUtilities/Animation/TweenChain.h"

#include <functional>
#include <vector>

class GameDependencies;
class GameFlow;

/// Shows a turn that somebody else has already played: a computer, or an opponent online.
class OpponentReplay {
public:
    explicit OpponentReplay(GameFlow& flow);

    /// Rebuilds the events of the player's last turn from what the state remembers of it.
    static std::vector<GameEvent> CalculateEventsToAnimate(const GameDependencies& rules, const PlayerId& playerId);

    /// One replay at a time. Input is locked from this call until `onComplete`.
    void AnimateOpponentMoves(const std::vector<GameEvent>& events, const PlayerId& playerId,
                              std::function<void()> onComplete);

private:
    void EnqueuePainting(const PaintingCompletedData& painting, const PlayerId& playerId) const;
    void EnqueueTake(const std::vector<GameEvent>& events, const PlayerId& playerId) const;

    GameFlow& flow_;
    KorvelUtilities::Animation::TweenChain chain_;
    Platform::DisposeBag replaying_;
};
