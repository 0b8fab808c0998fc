/*
 * Picks the local or online mechanism by the game's dynamic type; a game of neither type makes the
 * reference cast throw, which `SaveGame` guards against and `ReloadGame` passes to its caller.
 */
#include "View/Scenes/GameScene/Director/GameSaver.h"

#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Model/LocalGame.h"
#include "KorvelUtilities/BGEngine/Model/OnlineGame.h"
#include "Platform/Core/Log.h"

void GameSaver::SaveGame() {
    Platform::RunGuarded([this] {
        const auto* localGame = dynamic_cast<const LocalGame*>(&game_);
        if (!localGame) {
            dynamic_cast<OnlineGame&>(game_).mechanism().CommitState();
            return;
        }
        // Saved before the result is reported, so a save that throws skips `FinishGame`.
        localGame->mechanism().SaveGame();
        // No turn follows the last one, so this happens once.
        if (game_.dependencies().gameStateController.hasGameEnded() && !localGame->info().isTutorialGame) {
            localGame->mechanism().FinishGame();
        }
    });
}

void GameSaver::ReloadGame() {
    if (const auto* localGame = dynamic_cast<const LocalGame*>(&game_)) {
        localGame->mechanism().ReloadGame();
    } else {
        dynamic_cast<OnlineGame&>(game_).mechanism().ReloadGame();
    }
    game_.dependencies().gameEventRegistrar.ClearEvents();
}
