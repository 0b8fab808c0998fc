/*
 * Connects saving, reloading and progress reports to the rules, with the running game passed in
 * wherever its state matters.
 */
#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/APIUserRecords.h"
#include "KorvelUtilities/BGEngine/Model/GameTypes.h"
#include "KorvelUtilities/BGEngine/Model/PlayerId.h"

namespace KorvelUtilities::BGEngine {

/// How the engine reaches the rules of a local game.
class ILocalGameMechanismDelegate {
public:
    virtual ~ILocalGameMechanismDelegate() = default;

    virtual bool HasGameEnded(const GameDependencies& game) const = 0;
    virtual Json::JsonTree GameStateJson(const GameDependencies& game) const = 0;
    // Must accept what `GameStateJson` returns, since a reload feeds back the tree kept by the
    // last save.
    virtual void LoadJsonIntoGameState(GameDependencies& game, const Json::JsonTree& gameStateJson) const = 0;

    // Takes no game, so this progress cannot depend on how far the game had got.
    virtual Server::APIProgressIncrementData CollectProgressDataForAbandonedGame() const = 0;
    virtual Server::APIProgressIncrementData CollectProgressDataForCompletedGame(const GameDependencies& game,
                                                                                 const PlayerId& playerId) const = 0;
};

} // namespace KorvelUtilities::BGEngine
