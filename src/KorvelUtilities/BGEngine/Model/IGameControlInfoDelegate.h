#pragma once

#include "KorvelUtilities/BGEngine/Model/GameTypes.h"
#include "KorvelUtilities/BGEngine/Model/PlayerId.h"

namespace KorvelUtilities::BGEngine {

/// What the engine asks the game in order to know who may act.
class IGameControlInfoDelegate {
public:
    virtual ~IGameControlInfoDelegate() = default;

    virtual PlayerId PlayerOnTurn(const GameDependencies& game) const = 0;
    virtual bool HasAbandonedGame(const GameDependencies& game, const PlayerId& playerId) const = 0;
    virtual bool ArePlayersCurrentlyInSimultaneousPlay(const GameDependencies& game) const = 0;
    virtual bool HasPlayerCompletedHisSimultaneousTurn(const GameDependencies& game,
                                                       const PlayerId& playerId) const = 0;
};

} // namespace KorvelUtilities::BGEngine
