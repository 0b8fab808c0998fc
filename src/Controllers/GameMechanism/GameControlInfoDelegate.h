#pragma once

#include "Controllers/EngineNames.h"
#include "KorvelUtilities/BGEngine/Model/IGameControlInfoDelegate.h"

/// Tells the engine whose turn it is. Players never act at the same time in this game.
class GameControlInfoDelegate final : public KorvelUtilities::BGEngine::IGameControlInfoDelegate {
public:
    PlayerId PlayerOnTurn(const GameDependencies& game) const override;
    bool HasAbandonedGame(const GameDependencies& game, const PlayerId& playerId) const override;
    bool ArePlayersCurrentlyInSimultaneousPlay(const GameDependencies&) const override { return false; }
    bool HasPlayerCompletedHisSimultaneousTurn(const GameDependencies&, const PlayerId&) const override {
        return false;
    }
};
