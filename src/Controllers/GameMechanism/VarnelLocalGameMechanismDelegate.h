/*
 * Declares the adapter through which the engine's local game mechanism reaches this game's rules,
 * state format and progress counting. It holds no state besides two references, and its methods
 * are const; only LoadJsonIntoGameState changes the game passed to it.
 */
#pragma once

#include "Controllers/EngineNames.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Local/ILocalGameMechanismDelegate.h"

/// Gives the engine the rules' side of a local game.
class VarnelLocalGameMechanismDelegate final : public KorvelUtilities::BGEngine::ILocalGameMechanismDelegate {
public:
    using JsonTree = KorvelUtilities::Json::JsonTree;

    VarnelLocalGameMechanismDelegate(const GameStateFormatter& gameStateFormatter,
                                     const ProgressCollector& progressCollector)
        : gameStateFormatter_(gameStateFormatter), progressCollector_(progressCollector) {}

    bool HasGameEnded(const GameDependencies& game) const override;
    JsonTree GameStateJson(const GameDependencies& game) const override;
    void LoadJsonIntoGameState(GameDependencies& game, const JsonTree& gameStateJson) const override;
    APIProgressIncrementData CollectProgressDataForAbandonedGame() const override;
    APIProgressIncrementData CollectProgressDataForCompletedGame(const GameDependencies& game,
                                                                 const PlayerId& playerId) const override;

private:
    // Neither service is owned. The formatter and the collector must outlive this delegate and so
    // also the game mechanism that holds it.
    const GameStateFormatter& gameStateFormatter_;
    const ProgressCollector& progressCollector_;
};
