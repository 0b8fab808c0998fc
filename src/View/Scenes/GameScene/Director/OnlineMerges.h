#pragma once

#include "Controllers/EngineNames.h"
#include "Platform/Core/DisposeBag.h"

#include <optional>

class GameFlow;

/// Shows what the server has merged into an online game: one move is replayed, several are only redrawn. In a local
/// game it does nothing.
class OnlineMerges {
public:
    explicit OnlineMerges(GameFlow& flow);

    void StartListening();

    /// By the server's record, which the game's state may not have caught up with.
    bool hasUserTimedOut() const;
    /// Stops the turn flow. The popup's button leads to the main menu.
    void TellUserTheyTimedOut();

    /// Whether the state has moved on behind an animation that is still playing.
    bool hasWaitingMerge() const { return waiting_.size() > 0; }

private:
    void HandleMerge(const MergeInfo& merge);
    void HandleForcedMerge();
    void WaitForAnimations();
    /// `mover` is the player of the one move that has passed; none for several.
    void ShowMerge(const std::optional<PlayerId>& mover);
    void CompleteMerge(const std::optional<PlayerId>& mover);
    void ShowTimedOutPopup();
    void TellUserEverybodyLeft();

    GameFlow& flow_;
    OnlineGame* game_;
    Platform::DisposeBag waiting_;
    /// Ends once the game is over for this user.
    Platform::DisposeBag listening_;
};
